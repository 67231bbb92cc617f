/*
 * Turns a web reply into JSON of a known form, or into nothing with a logged reason. `ObjectOf`
 * and `RowsOf` differ just in the test that they pass to `ReadReply`, so their callers have a
 * single kind of failure to handle.
 */
#include "game/meta/online/score_server.h"

#include <algorithm>

#include "platform/services/analytics.h"
#include "platform/services/web/web.h"

using platform::Json;

namespace score_server {
namespace {

std::optional<Json> ReadReply(const platform::WebRequest& reply, bool (*has_expected_form)(const Json&)) {
    std::optional<Json> body = reply.Failed() ? std::nullopt : Json::Parse(reply.Text());
    if (body && has_expected_form(*body)) return body;
    LogFailure(reply.Failed() ? reply.Error() : "The score server's reply is malformed.");
    return std::nullopt;
}

}  // namespace

std::string PlayerId() { return platform::Engine::State<platform::Analytics>().UserId(); }

void LogFailure(std::string_view reason) { platform::LogWarning("ERROR: " + std::string(reason)); }

std::optional<Json> ObjectOf(const platform::WebRequest& reply) {
    return ReadReply(reply, [](const Json& body) { return body.IsObject(); });
}

// An empty array passes the test, so a table without rows is a valid reply and not a failure.
std::optional<Json> RowsOf(const platform::WebRequest& reply) {
    return ReadReply(
        reply, [](const Json& body) { return body.IsArray() && std::ranges::all_of(body.Items(), &Json::IsObject); });
}

}  // namespace score_server
