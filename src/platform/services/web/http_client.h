#pragma once

#include <memory>
#include <vector>

namespace platform {

class WebRequest;
struct WebLimits;

/// Carries requests over the network side by side, without ever waiting unless asked to.
class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void Start(std::shared_ptr<WebRequest> request, const WebLimits& limits);

    /// Moves the transfers on as far as they go at once, and ends the requests of those that are over.
    void Poll();

    /// Sleeps until a transfer can move on.
    void Wait();

    bool IsBusy() const { return !m_Transfers.empty(); }

private:
    class Transfer;

    void* m_Multi = nullptr;
    std::vector<std::unique_ptr<Transfer>> m_Transfers;
};

}  // namespace platform
