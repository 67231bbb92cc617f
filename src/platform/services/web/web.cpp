/*
 * Turns addresses into shared requests and gives each one either to a Carrier, which stands in for
 * the network, or to an HTTP client made at first need. BeginFrame moves the client's transfers
 * on. Code that awaits Completion then finds the text or the error in the request it holds.
 */
#include "platform/services/web/web.h"

#include <curl/curl.h>

#include "platform/services/web/http_client.h"

namespace platform {

std::string EscapeUrl(std::string_view text) {
    if (text.empty()) return "";  // To libcurl a length of 0 means "up to the terminator".
    const std::unique_ptr<char, void (*)(void*)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

void WebRequest::Finish(std::string text) {
    m_Text = std::move(text);
    m_Progress = 1;
    m_IsDone = true;
}

void WebRequest::Fail(std::string error) {
    m_Error = std::move(error);
    m_IsDone = true;
}

Web::Web() = default;

Web::~Web() = default;

std::shared_ptr<const WebRequest> Web::Get(std::string url) {
    auto request = std::make_shared<WebRequest>(std::move(url));
    if (Carrier) {
        Carrier(request);
        return request;
    }
    if (!m_Client) m_Client = std::make_unique<HttpClient>();
    m_Client->Start(request, Limits);
    return request;
}

void Web::BeginFrame() {
    if (!m_Client || !m_Client->IsBusy()) return;
    m_Client->Poll();
    while (Lockstep && m_Client->IsBusy()) {
        m_Client->Wait();
        m_Client->Poll();
    }
}

std::shared_ptr<const WebRequest> HttpGet(std::string_view url) {
    return Engine::State<Web>().Get(Engine::State<GameServer>().Url(url));
}

Routine Completion(std::shared_ptr<const WebRequest> request) {
    // The frame comes before the first test, so even a request that a Carrier ended inside Get
    // lets its waiter go on only a frame later.
    do {
        co_await NextFrame();
    } while (!request->IsDone());
}

}  // namespace platform
