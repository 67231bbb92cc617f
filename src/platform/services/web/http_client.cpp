/*
 * Runs web requests side by side on one curl multi handle. Start wraps a request in a Transfer,
 * which joins the handle at once; Poll moves the transfers on, records each result as its Outcome,
 * then ends and drops those that have one. Wait only sleeps until there is activity or the time is
 * up, so Poll has to follow it.
 */
#include "platform/services/web/http_client.h"

#include <curl/curl.h>

#include <algorithm>
#include <optional>

#include "platform/services/web/web.h"

namespace platform {
namespace {

constexpr long kFirstErrorStatus = 400;
constexpr long kMaxRedirects = 5;
constexpr int kLongestWaitMilliseconds = 100;

// At least 1, since curl takes a timeout of 0 for no limit: 2.5 seconds give 2500, and 0.0004 give
// 1 instead of 0.
long Milliseconds(float seconds) { return std::max(1L, static_cast<long>(seconds * 1000)); }

}  // namespace

/// One request on its way.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, std::shared_ptr<WebRequest> request, const WebLimits& limits)
        : m_Multi(multi), m_Request(std::move(request)), m_MaxBytes(limits.MaxBytes) {
        curl_easy_setopt(m_Easy, CURLOPT_URL, m_Request->Url().c_str());
        curl_easy_setopt(m_Easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(m_Easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_MAXREDIRS, kMaxRedirects);
        curl_easy_setopt(m_Easy, CURLOPT_TIMEOUT_MS, Milliseconds(limits.TotalSeconds));
        curl_easy_setopt(m_Easy, CURLOPT_CONNECTTIMEOUT, long{limits.SilentSeconds});
        curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_TIME, long{limits.SilentSeconds});
        // Below one byte a second for SilentSeconds, curl gives the transfer up.
        curl_easy_setopt(m_Easy, CURLOPT_LOW_SPEED_LIMIT, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(m_Easy, CURLOPT_QUICK_EXIT, 1L);  // Never wait for a name look-up that has timed out.
        curl_easy_setopt(m_Easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(m_Easy, CURLOPT_WRITEDATA, this);
        if (m_Request->Url().starts_with("http://127.0.0.1:")) curl_easy_setopt(m_Easy, CURLOPT_PROXY, "");
        // The next Poll finds this outcome and fails the request, so Start itself reports nothing.
        if (curl_multi_add_handle(m_Multi, m_Easy) != CURLM_OK) Outcome = CURLE_FAILED_INIT;
    }

    ~Transfer() {
        curl_multi_remove_handle(m_Multi, m_Easy);
        curl_easy_cleanup(m_Easy);
    }

    bool Owns(const CURL* easy) const { return easy == m_Easy; }

    void EndRequest() {
        long status = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_RESPONSE_CODE, &status);
        // The order picks the most telling reason. An error status comes first, even if its body
        // was too large; the size comes before Outcome, because stopping an oversized reply shows
        // up there as a mere write error.
        if (status >= kFirstErrorStatus) return m_Request->Fail("HTTP status " + std::to_string(status));
        if (m_IsOversized) return m_Request->Fail("The reply is larger than " + std::to_string(m_MaxBytes) + " bytes");
        if (Outcome != CURLE_OK) return m_Request->Fail(curl_easy_strerror(*Outcome));
        m_Request->Finish(std::move(m_Body));
    }

    // Empty while the transfer is under way.
    std::optional<CURLcode> Outcome;

private:
    static size_t Receive(char* bytes, size_t, size_t count, void* transfer) {
        return static_cast<Transfer*>(transfer)->Append({bytes, count}) ? count : CURL_WRITEFUNC_ERROR;
    }

    bool Append(std::string_view bytes) {
        // Checked before the bytes are added, so the body never outgrows the limit. With a limit
        // of 10 and 8 bytes held, 2 more fit and 3 end the transfer.
        m_IsOversized = m_Body.size() + bytes.size() > m_MaxBytes;
        if (m_IsOversized) return false;
        m_Body += bytes;

        curl_off_t announced = 0;
        curl_easy_getinfo(m_Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
        // Curl gives -1 when the server has not told the length; progress then stays untouched.
        if (announced > 0) m_Request->SetProgress(static_cast<float>(m_Body.size()) / static_cast<float>(announced));
        return true;
    }

    CURLM* m_Multi;
    CURL* m_Easy = curl_easy_init();
    std::shared_ptr<WebRequest> m_Request;
    size_t m_MaxBytes;
    std::string m_Body;
    bool m_IsOversized = false;
};

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    m_Multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // Each transfer takes its handle out of m_Multi as it goes, so all must go before the multi
    // handle does.
    m_Transfers.clear();
    curl_multi_cleanup(m_Multi);
    curl_global_cleanup();
}

void HttpClient::Start(std::shared_ptr<WebRequest> request, const WebLimits& limits) {
    m_Transfers.push_back(std::make_unique<Transfer>(m_Multi, std::move(request), limits));
}

void HttpClient::Poll() {
    int ignored = 0;
    curl_multi_perform(m_Multi, &ignored);
    // The messages are read to the end before a transfer is destroyed, because removing a handle
    // makes its message invalid.
    while (const CURLMsg* message = curl_multi_info_read(m_Multi, &ignored)) {
        for (const auto& transfer : m_Transfers) {
            if (transfer->Owns(message->easy_handle)) transfer->Outcome = message->data.result;
        }
    }

    for (const auto& transfer : m_Transfers) {
        if (transfer->Outcome) transfer->EndRequest();
    }
    std::erase_if(m_Transfers, [](const auto& transfer) { return transfer->Outcome.has_value(); });
}

void HttpClient::Wait() { curl_multi_poll(m_Multi, nullptr, 0, kLongestWaitMilliseconds, nullptr); }

}  // namespace platform
