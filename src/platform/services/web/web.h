#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"
#include "platform/scene/routine.h"

namespace platform {

class HttpClient;

/// Makes a text safe as a value in an address's query.
std::string EscapeUrl(std::string_view text);

/// Where the game's own web server is; the program sets this up as `Engine::State<GameServer>()`.
struct GameServer {
    std::string Address;   ///< Without a slash at its end.
    std::string ScoreKey;  ///< Signs score posts. Never log or show it.

    /// The address of a path ("/a/b") on this server. A whole address is left as it is.
    std::string Url(std::string_view path) const { return (path.starts_with('/') ? Address : "") + std::string(path); }
};

/// An HTTP GET, which ends with either a text or an error text.
class WebRequest {
public:
    explicit WebRequest(std::string url) : m_Url(std::move(url)) {}

    const std::string& Url() const { return m_Url; }
    bool IsDone() const { return m_IsDone; }
    bool Failed() const { return !m_Error.empty(); }
    const std::string& Text() const { return m_Text; }
    const std::string& Error() const { return m_Error; }
    /// 0 to 1.
    float Progress() const { return m_Progress; }

    // For whoever carries the request.
    void SetProgress(float progress) { m_Progress = progress; }
    void Finish(std::string text);
    void Fail(std::string error);

private:
    std::string m_Url;
    std::string m_Text;
    std::string m_Error;
    float m_Progress = 0;
    bool m_IsDone = false;
};

struct WebLimits {
    int SilentSeconds = 15;  ///< For the connection to be made, and between bytes.
    float TotalSeconds = 300;
    std::size_t MaxBytes = 32 << 20;
};

/// Carries requests over http and https while the frames go on; reached as `Engine::State<Web>()`.
class Web final : public System {
public:
    Web();
    ~Web() override;

    /// The request runs to its end even when nobody keeps it.
    std::shared_ptr<const WebRequest> Get(std::string url);

    void BeginFrame() override;

    WebLimits Limits;

    /// Makes each frame wait for the requests of the one before. With a local server, runs then repeat exactly.
    bool Lockstep = false;

    /// When set, takes every request in place of the network, and ends it at once or later.
    std::function<void(std::shared_ptr<WebRequest>)> Carrier;

private:
    std::unique_ptr<HttpClient> m_Client;
};

/// Starts a request for a whole address, or for a path ("/a/b") on the game's server:
///
///     const auto reply = platform::HttpGet("/scores?id=" + platform::EscapeUrl(id));
///     co_await platform::Completion(reply);
std::shared_ptr<const WebRequest> HttpGet(std::string_view url);

/// Waits at least a frame, and until the request is done.
Routine Completion(std::shared_ptr<const WebRequest> request);

}  // namespace platform
