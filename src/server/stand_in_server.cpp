/*
 * Answers the game's web requests over HTTP on the loopback address: bundles from a folder, the
 * time, score tables, reward claims, scores and registrations. Start opens the score file, binds a
 * port and runs the listener on its own thread; from then on each request passes through the
 * wrapper made by Route, which runs the handlers one at a time. Handlers take the time from Now,
 * which stands still until SetTime changes it. Database failures are answered with a server error
 * and noted in a log that TakeLog hands over.
 */
#include "server/stand_in_server.h"

#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <nlohmann/json.hpp>
#include <regex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/math/format.h"
#include "platform/services/bundles/bundle.h"
#include "platform/services/digest.h"
#include "platform/services/files.h"
#include "server/http_server.h"
#include "server/score_book.h"

namespace server {
namespace {

using httplib::Request;
using httplib::Response;
using nlohmann::json;

constexpr const char* kLoopback = "127.0.0.1";

constexpr int kBadRequest = 400;
constexpr int kForbidden = 403;
constexpr int kNotFound = 404;
constexpr int kServerError = 500;

void Refuse(Response& response, int status) { response.status = status; }

// By default dump throws on text that is not valid UTF-8; the replace handler puts a replacement
// character there instead, so one bad name cannot spoil the whole table. The -1 keeps the output
// on one line.
void Answer(Response& response, const json& body) {
    // A name is whatever bytes a player posted.
    response.set_content(body.dump(-1, ' ', false, json::error_handler_t::replace), "application/json");
}

json TableRow(const Standing& standing) {
    return {{"player_name", standing.PlayerName}, {"score", standing.Score}, {"player_id", standing.PlayerId}};
}

// The status is "0" while a reward waits to be claimed and "1" otherwise. An unclaimed second
// place gets reward 75, status "0" and an empty claim_time; eighth place gets reward 0, status "1"
// and play_time "8", without a claim_time.
json WinnerRow(const Standing& standing) {
    json row = TableRow(standing);
    row["id"] = standing.Id;
    row["reward"] = standing.Reward();
    row["status"] = standing.Reward() > 0 && standing.ClaimTime.empty() ? "0" : "1";
    if (standing.Reward() > 0) {
        row["claim_time"] = standing.ClaimTime;
    } else {
        // The game shows this field as the rank of a row below the winners.
        row["play_time"] = std::to_string(standing.Rank);
    }
    return row;
}

bool IsDigit(char character) { return character >= '0' && character <= '9'; }

/// A score as the game writes it: decimal digits, without sign, blanks or a leading zero, within an int.
std::optional<int> ParseScore(std::string_view text) {
    if (text.empty() || !std::ranges::all_of(text, IsDigit)) return std::nullopt;
    // A single "0" passes, while "007" does not.
    if (text.size() > 1 && text.front() == '0') return std::nullopt;
    return platform::ParseInt(text);
}

// "claimable" answers a claim that has just been granted and stored, not one that is still open.
const char* ClaimStatus(ClaimResult result) {
    if (result == ClaimResult::Granted) return "claimable";
    return result == ClaimResult::AlreadyClaimed ? "already_claimed" : "error";
}

}  // namespace

// Holds the server's whole state. The listener and connection threads use the members through
// `this`, so a Site must stay in place while it runs, and its destructor ends those threads before
// any member goes.
class StandInServer::Site {
public:
    explicit Site(StandInOptions options) : m_Options(std::move(options)) {
        // The group takes one path segment, which SendBundle reads as matches[1].
        Route("/karvelo2018/Android/([^/]+)", &Site::SendBundle);
        Route("/karvelo/time.php", &Site::SendTime);
        Route("/karvelo/scores/show.php", &Site::SendTable);
        Route("/karvelo/scores/show_last_winners.php", &Site::SendWinners);
        Route("/karvelo/scores/show_last_winners2.php", &Site::SendWinners);
        Route("/karvelo/scores/claim_last_winners.php", &Site::TakeClaim);
        Route("/karvelo/scores/today.php", &Site::SendBestScores);
        Route("/plumvale/addgems.php", &Site::TakeScore);
        Route("/plumvale/addregid.php", &Site::TakeRegistration);
    }

    ~Site() {
        // The stop makes listen_after_bind return, without which the join would wait for ever. If
        // Start failed, no thread was begun and there is nothing to join.
        m_Http.stop();
        if (m_Listener.joinable()) m_Listener.join();
    }

    bool Start(std::string& error) {
        // The score file comes first, so that no request can reach a handler before the tables
        // exist.
        if (!m_Scores.Open(m_Options.ScoresFile)) {
            error = "Cannot open " + m_Options.ScoresFile + ": " + m_Scores.Error();
            return false;
        }
        // The system picks a free port, so the address is known only after this call; a negative
        // result means that binding failed.
        const int port = m_Http.bind_to_any_port(kLoopback);
        if (port < 0) {
            error = std::string("Cannot listen on ") + kLoopback;
            return false;
        }
        Address = std::string("http://") + kLoopback + ":" + std::to_string(port);
        // The call blocks for as long as the server listens, hence a thread of its own.
        m_Listener = std::thread([this] { m_Http.listen_after_bind(); });
        // A stop that came before the listener runs would go unnoticed.
        while (!m_Http.is_running()) std::this_thread::yield();
        return true;
    }

    std::vector<std::string> TakeLog() {
        const std::scoped_lock guard(m_LogGuard);
        // The exchange leaves an empty log behind, so an entry is handed over once.
        return std::exchange(m_Log, {});
    }

    std::string Address;
    // Atomic because SetTime may write it while a handler on a connection's thread reads it
    // without sharing a lock.
    std::atomic<platform::DateTime> Now;

private:
    /// `path` is a pattern, but for its dots, which stand for themselves.
    void Route(const char* path, void (Site::*handler)(const Request&, Response&)) {
        // Puts a backslash before each dot: "/karvelo/time.php" becomes "/karvelo/time\.php". A
        // bare dot would match any character.
        const std::string pattern = std::regex_replace(path, std::regex(R"(\.)"), R"(\.)");
        m_Http.Get(pattern, [this, handler](const Request& request, Response& response) {
            // Connections run on threads of their own, but share one ScoreBook. The lock keeps the
            // read and the update of a claim together, and keeps the database's last error in
            // place until Fail has read it.
            const std::scoped_lock one_at_a_time(m_Mutex);
            (this->*handler)(request, response);
        });
    }

    bool IsSigned(const Request& request, const std::string& values) const {
        // The digest covers the values in the order the caller joined them, then the key: player
        // "ann" with score "500" is hashed as "ann500" and the key. A parameter that was not sent
        // reads as empty text.
        return platform::SameDigest(request.get_param_value("hash"), platform::Md5(values + m_Options.ScoreKey));
    }

    /// Answers that the server failed, and notes why: the score file's last error.
    void Fail(const Request& request, Response& response) {
        Refuse(response, kServerError);
        // Taken while the handler still holds m_Mutex. TakeLog takes this lock alone, so the two
        // cannot block each other for good.
        const std::scoped_lock guard(m_LogGuard);
        m_Log.push_back("The stand-in server answers " + request.path + " with " + std::to_string(kServerError) + ": " +
                        m_Scores.Error());
    }

    void SendBundle(const Request& request, Response& response) {
        const std::string name = request.matches[1];
        // Must come before the name is joined to the folder, since it is text from the request. A
        // refused name and a file that cannot be read get the same answer.
        if (!platform::IsPlainBundleName(name)) return Refuse(response, kNotFound);
        const auto bytes = platform::ReadWholeFile(m_Options.BundleFolder + "/" + name);
        if (!bytes) return Refuse(response, kNotFound);
        response.set_content(*bytes, "application/octet-stream");
    }

    void SendTime(const Request&, Response& response) {
        response.set_content(Now.load().Format(ScoreBook::kTimePattern), "text/plain");
    }

    void SendTable(const Request& request, Response& response) {
        const auto table = m_Scores.Table(Now);
        if (!table) return Fail(request, response);
        json rows = json::array();
        for (const Standing& standing : *table) rows.push_back(TableRow(standing));
        Answer(response, rows);
    }

    /// Yesterday's winners, and below them the row of the player who asks.
    void SendWinners(const Request& request, Response& response) {
        // The same day that Claim looks in, so the ids sent here are the ones it will find until
        // the date changes.
        const auto table = m_Scores.Table(Now.load().AddDays(-1));
        if (!table) return Fail(request, response);
        const std::string player_id = request.get_param_value("fbid");
        json rows = json::array();
        for (const Standing& standing : *table) {
            // A player has one row a day, so a winner who asks is not listed twice. The rows keep
            // their rank order, which puts the asker's row last when it is below the winners.
            if (standing.Reward() > 0 || standing.PlayerId == player_id) rows.push_back(WinnerRow(standing));
        }
        Answer(response, rows);
    }

    void SendBestScores(const Request& request, Response& response) {
        const auto table = m_Scores.Table(Now);
        if (!table) return Fail(request, response);
        const auto own = std::ranges::find(*table, request.get_param_value("fbid"), &Standing::PlayerId);
        // A player without a score today gets 0, as does the day's best while the table is empty.
        // The table is sorted best first, so its front holds that best.
        const json best = {{"daily_best", own == table->end() ? 0 : own->Score},
                           {"todays_best", table->empty() ? 0 : table->front().Score}};
        Answer(response, json::array({best}));
    }

    void TakeClaim(const Request& request, Response& response) {
        // A missing or unreadable number becomes 0. A reward of 0 is refused by Claim, so such a
        // request gets the status "error" rather than an HTTP error.
        const int id = platform::ParseInt(request.get_param_value("id")).value_or(0);
        const int reward = platform::ParseInt(request.get_param_value("reward")).value_or(0);
        const auto result = m_Scores.Claim(id, request.get_param_value("fbid"), reward, Now);
        if (!result) return Fail(request, response);
        Answer(response, {{"status", ClaimStatus(*result)}});
    }

    void TakeScore(const Request& request, Response& response) {
        const std::string player_id = request.get_param_value("fbid");
        const std::string score_text = request.get_param_value("score");
        // The signature is checked on the text as it was sent, before parsing, so an unsigned
        // request gets 403 even when its score is malformed too.
        if (!IsSigned(request, player_id + score_text)) return Refuse(response, kForbidden);
        const auto score = ParseScore(score_text);
        // Also guards the dereference of the score below.
        if (player_id.empty() || !score) return Refuse(response, kBadRequest);
        // Success sets no content: the client gets the library's default status, 200, and an empty
        // body.
        if (!m_Scores.Post(player_id, request.get_param_value("name"), *score, Now)) Fail(request, response);
    }

    void TakeRegistration(const Request& request, Response& response) {
        const std::string registration_id = request.get_param_value("regid");
        if (!IsSigned(request, registration_id)) return Refuse(response, kForbidden);
        if (registration_id.empty()) return Refuse(response, kBadRequest);
        // Register accepts an id it already has, so a client may repeat this request without harm.
        if (!m_Scores.Register(registration_id)) Fail(request, response);
    }

    const StandInOptions m_Options;
    std::mutex m_Mutex;
    ScoreBook m_Scores;
    // Apart from m_Mutex, so that TakeLog need not wait for a handler that is busy with a file or
    // the database.
    std::mutex m_LogGuard;
    std::vector<std::string> m_Log;
    HttpServer m_Http;
    std::thread m_Listener;
};

StandInServer::StandInServer(StandInOptions options) : m_Site(std::make_unique<Site>(std::move(options))) {}

// Defined here because deleting the Site needs its full type, which this file alone defines.
StandInServer::~StandInServer() = default;

bool StandInServer::Start(std::string& error) { return m_Site->Start(error); }

// Empty until Start has bound a port.
const std::string& StandInServer::Address() const { return m_Site->Address; }

// Takes effect for handlers that read the time afterwards; moving it past midnight changes which
// day counts as today and which day's rewards can be claimed.
void StandInServer::SetTime(platform::DateTime now) { m_Site->Now = now; }

std::vector<std::string> StandInServer::TakeLog() { return m_Site->TakeLog(); }

}  // namespace server
