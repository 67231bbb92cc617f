#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/data/json.h"

namespace platform {
class WebRequest;
}

/// What the clients of the daily challenge's score server have in common.
namespace score_server {

/// By which the server knows this player.
std::string PlayerId();

void LogFailure(std::string_view reason);

// Each logs why, and gives nothing, when the request failed or its reply has another form.
std::optional<platform::Json> ObjectOf(const platform::WebRequest& reply);
/// An array of objects.
std::optional<platform::Json> RowsOf(const platform::WebRequest& reply);

}  // namespace score_server
