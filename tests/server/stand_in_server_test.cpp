#include "server/stand_in_server.h"

#include <dlfcn.h>
#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/services/digest.h"
#include "platform/services/files.h"
#include "platform/services/storage/database.h"
#include "platform/services/web/web.h"
#include "support/disk_faults.h"
#include "support/folders.h"

/// Set while no thread can be started, as when the process has used up all that it may have.
std::atomic<bool> g_ThreadsRunOut = false;

/// Stands in for the system's own, which it calls unless threads have run out.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*run)(void*),
                              void* argument) noexcept {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    // RTLD_NEXT finds the next definition after this one, which is the system's; a plain lookup by
    // name could find this function again. It is looked up once and kept.
    static const auto system_create = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    // EAGAIN is how the real function reports a lack of resources, so the caller takes its usual
    // path for that failure.
    return g_ThreadsRunOut ? EAGAIN : system_create(thread, attributes, run, argument);
}

namespace {

/// While it lives, no thread can be started.
class NoNewThreads {
public:
    NoNewThreads() { g_ThreadsRunOut = true; }
    ~NoNewThreads() { g_ThreadsRunOut = false; }
    // A copy's destructor would clear the flag while the original still needs it.
    NoNewThreads(const NoNewThreads&) = delete;
    NoNewThreads& operator=(const NoNewThreads&) = delete;
};

using nlohmann::json;
using platform::DateTime;
using platform::EscapeUrl;

/// A client of the stand-in that speaks only when told to, and waits `patience` for each reply.
class RawConnection {
public:
    RawConnection(int port, std::chrono::milliseconds patience) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(static_cast<uint16_t>(port));
        // A timeval holds whole seconds and the remainder in microseconds: a patience of 500 ms
        // becomes 0 seconds and 500000 microseconds.
        const auto seconds = std::chrono::floor<std::chrono::seconds>(patience);
        const timeval wait{.tv_sec = seconds.count(), .tv_usec = std::chrono::microseconds(patience - seconds).count()};
        // With this limit a recv that waits in vain returns -1 with EAGAIN, which IsClosedByServer
        // reads as a connection still open.
        setsockopt(m_Socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        EXPECT_EQ(connect(m_Socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }

    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() { close(m_Socket); }

    // Without MSG_NOSIGNAL, writing to a connection that the server has closed would raise SIGPIPE
    // and end the whole test program.
    void Send(std::string_view bytes) { send(m_Socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Whether the server ends or breaks off the connection, perhaps after a reply, before the patience runs out.
    bool IsClosedByServer() {
        constexpr int kLongestReply = 64;
        char bytes[1024];
        for (int reply = 0; reply < kLongestReply; ++reply) {
            const ssize_t count = recv(m_Socket, bytes, sizeof bytes, 0);
            // Any other error, such as a reset, means that the server broke the connection off.
            if (count < 0) return errno != EAGAIN;
            // Zero bytes mark an orderly end of the stream.
            if (count == 0) return true;
            // The patience starts afresh with each read, so the limit on reads keeps an endless
            // sender from holding up the test.
            m_Received.append(bytes, count);
        }
        return false;
    }

    /// What the server has sent so far.
    const std::string& Received() const { return m_Received; }

private:
    int m_Socket = socket(AF_INET, SOCK_STREAM, 0);
    std::string m_Received;
};

class StandInServerTest : public testing::Test {
protected:
    // Half a minute before midnight on the last day of February, so that the next day is also the
    // next month.
    StandInServerTest() { Start(DateTime(2030, 2, 28, 23, 59, 30)); }

    void Start(DateTime now) { EXPECT_EQ(TryStart(now), ""); }

    /// Why the server did not start; empty when it did.
    std::string TryStart(DateTime now) {
        // Destroys the server that was there before the new one is made, so two never share the
        // score file.
        m_Server.emplace(server::StandInOptions{m_Folder.Path() + "/bundles", ScoresPath(), "key"});
        // Set before the start, so that no request is answered by another clock.
        m_Server->SetTime(now);
        std::string error;
        return m_Server->Start(error) ? "" : error;
    }

    std::string ScoresPath() const { return m_Folder.Path() + "/scores.db"; }

    std::set<std::string> FolderContents() const { return NamesIn(m_Folder.Path()); }

    httplib::Response Get(const std::string& path) {
        httplib::Client client(m_Server->Address());
        // Paths go out exactly as written; otherwise the client might change the percent signs
        // that some tests send on purpose.
        client.set_url_encode(false);
        const httplib::Result result = client.Get(path);
        // When no reply comes, the blank response matches none of the statuses or texts that the
        // tests expect.
        return result ? *result : httplib::Response();
    }

    json Scores(const std::string& page) { return json::parse(Get("/karvelo/scores/" + page).body); }

    // Signs the user, the score and the key, in that order: for u1 with 7 it hashes "u17key". The
    // name is left out, so it can change without a new signature.
    int Post(const std::string& user, const std::string& score, const std::string& name = "name",
             const std::string& key = "key") {
        return Get("/plumvale/addgems.php?name=" + EscapeUrl(name) + "&fbid=" + EscapeUrl(user) +
                   "&pic=&score=" + EscapeUrl(score) + "&hash=" + platform::Md5(user + score + key))
            .status;
    }

    int Port() const { return std::stoi(m_Server->Address().substr(m_Server->Address().rfind(':') + 1)); }

    /// Five players, of whom u2, u1 and u3 win; then midnight passes and the server is started anew.
    void PlayADay() {
        // u1 and u3 tie at 7, which leaves their order to the server's rule for equal scores.
        for (const auto& [user, score] : {std::pair{"u1", "7"}, {"u2", "9"}, {"u3", "7"}, {"u4", "2"}, {"u5", "1"}})
            ASSERT_EQ(Post(user, score), 200);
        Start(DateTime(2030, 3, 1, 8, 0, 0));
    }

    std::string Claim(const json& row, const std::string& user, int reward) {
        return Scores("claim_last_winners.php?id=" + row["id"].dump() + "&fbid=" + user +
                      "&reward=" + std::to_string(reward))["status"];
    }

    static json Column(const json& rows, const char* key) {
        json column = json::array();
        // A row without the key adds a null, so the column keeps one entry for each row and the
        // gap shows in the comparison.
        for (const json& row : rows) column.push_back(row.value(key, json()));
        return column;
    }

    // Declared before the server and therefore destroyed after it, so the folder outlasts the
    // server that uses it.
    TemporaryFolder m_Folder;
    std::optional<server::StandInServer> m_Server;
};

TEST_F(StandInServerTest, TellsTheTime) { EXPECT_EQ(Get("/karvelo/time.php").body, "2030-02-28 23:59:30"); }

TEST_F(StandInServerTest, ServesBundlesAndNothingBesideThem) {
    const std::string secret = m_Folder.Write("secret", "hidden");
    m_Folder.Write("bundles/scene_market", "bytes");
    EXPECT_EQ(Get("/karvelo2018/Android/scene_market").body, "bytes");
    // A step up written plainly and percent-encoded, a full path, the parent, the folder itself
    // and a missing name. Each gets the same 404, which does not tell whether the file exists.
    for (const std::string& name : std::vector<std::string>{"../secret", "%2e%2e%2fsecret", secret, "..", "", "absent"})
        EXPECT_EQ(Get("/karvelo2018/Android/" + name).status, 404) << name;
}

TEST_F(StandInServerTest, KeepsEachPlayersBestOfTheDay) {
    EXPECT_EQ(Scores("today.php?fbid=u1"), json::parse(R"([{"daily_best": 0, "todays_best": 0}])"));
    Post("u1", "3");
    Post("u2", "12");
    Post("u1", "7");
    // A lower score leaves the best at 7, but the new name is still taken over.
    Post("u1", "5", "renamed");
    EXPECT_EQ(Scores("show.php"), json::parse(R"([{"player_id": "u2", "player_name": "name", "score": 12},
                                                  {"player_id": "u1", "player_name": "renamed", "score": 7}])"));
    EXPECT_EQ(Scores("today.php?fbid=u1"), json::parse(R"([{"daily_best": 7, "todays_best": 12}])"));
    EXPECT_EQ(Scores("show_last_winners.php"), json::array());

    // The clock alone ends the day, without a restart: the board is empty from midnight on.
    m_Server->SetTime(DateTime(2030, 3, 1));
    EXPECT_EQ(Scores("show.php"), json::array());
}

TEST_F(StandInServerTest, RefusesPostsThatAreUnsignedOrMakeNoSense) {
    EXPECT_EQ(Post("u1", "7", "name", "guess"), 403);
    EXPECT_EQ(Get("/plumvale/addgems.php?fbid=u1&score=7").status, 403);
    // Properly signed but without a player, so it passes the signature check and is refused as
    // senseless with 400, not 403.
    EXPECT_EQ(Post("", "7"), 400);
    EXPECT_EQ(Scores("show.php"), json::array());

    EXPECT_EQ(Get("/plumvale/addregid.php?regid=r1&hash=" + platform::Md5("r1key")).status, 200);
    // The hash belongs to r1, so it must not serve for r2.
    EXPECT_EQ(Get("/plumvale/addregid.php?regid=r2&hash=" + platform::Md5("r1key")).status, 403);
}

TEST_F(StandInServerTest, AScoreIsPlainDecimalDigitsWithinAnInt) {
    // Each signed as sent, so that only the score's own form can refuse it.
    for (const char* score : {"+7", " 7", "7 ", "050", "00", "-0", "-1", "0x7", "7.0", "1e3", "2147483648",
                              "99999999999", "", "many", "7a", "\xd9\xa3"})
        EXPECT_EQ(Post("u1", score), 400) << '"' << score << '"';
    EXPECT_EQ(Scores("show.php"), json::array());

    // The game writes its count of broken bottles, which is 0 when none broke.
    for (const auto& [user, score] : {std::pair{"u1", "0"}, {"u2", "7"}, {"u3", "2147483647"}})
        EXPECT_EQ(Post(user, score), 200) << score;
    // Highest first, with both ends of the accepted range kept unchanged.
    EXPECT_EQ(Column(Scores("show.php"), "score"), json({2147483647, 7, 0}));
}

TEST_F(StandInServerTest, SilentConnectionsHoldUpNobodyAndAreSoonClosed) {
    // Longer than the server bears a silent client, and short enough that a request stuck behind silent ones fails
    // here rather than waits.
    constexpr std::chrono::seconds kPatience{4};
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int count = 0; count < 4; ++count) silent.push_back(std::make_unique<RawConnection>(Port(), kPatience));
    RawConnection slow(Port(), kPatience);
    // The blank line that ends a request's headers is left out, so the server goes on waiting for
    // the rest.
    slow.Send("GET /karvelo/time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n");

    httplib::Client client(m_Server->Address());
    // A second less than the patience, so that a blocked request fails by its own timeout with an
    // error to print.
    client.set_connection_timeout(kPatience - std::chrono::seconds(1));
    client.set_read_timeout(kPatience - std::chrono::seconds(1));
    const httplib::Result time = client.Get("/karvelo/time.php");
    ASSERT_TRUE(time) << httplib::to_string(time.error());
    EXPECT_EQ(time->body, "2030-02-28 23:59:30");

    // The silent connections were opened before the request and have been idle since, so their
    // time with the server runs at once, not one after another.
    for (const auto& connection : silent) EXPECT_TRUE(connection->IsClosedByServer());
    EXPECT_TRUE(slow.IsClosedByServer());
}

TEST_F(StandInServerTest, AClientThatTricklesItsRequestIsClosedThoughNeverSilent) {
    // A byte each half second, so that the client is never idle for long, and never the end of the request.
    constexpr auto kPause = std::chrono::milliseconds(500);
    // Sixteen bytes at half a second each make about eight seconds at most, and they do not even
    // complete the request's first line.
    constexpr int kMostBytes = 16;
    const std::string endless =
        "GET /karvelo/time.php HTTP/1.1\r\nHost: 127.0.0.1\r\nX-Padding: " + std::string(64, 'x');
    // The pause doubles as the patience: each check for a close waits that long and so sets the
    // pace of the bytes.
    RawConnection trickling(Port(), kPause);
    bool is_closed = false;
    for (int sent = 0; sent < kMostBytes && !is_closed; ++sent) {
        trickling.Send(endless.substr(sent, 1));
        is_closed = trickling.IsClosedByServer();
    }
    EXPECT_TRUE(is_closed);
    EXPECT_EQ(trickling.Received(), "");
}

TEST_F(StandInServerTest, AConnectionThatGetsNoThreadIsClosedAndTheServerGoesOn) {
    {
        // Begins once the fixture's server is running, so the shortage meets the new connection
        // and not the start.
        const NoNewThreads none;
        RawConnection unheard(Port(), std::chrono::seconds(4));
        // A complete request, so that the lack of a reply cannot be put down to waiting for more
        // of it.
        unheard.Send("GET /karvelo/time.php HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n");
        EXPECT_TRUE(unheard.IsClosedByServer());
        EXPECT_EQ(unheard.Received(), "");
    }
    // Threads can be started again here, and the same server must answer without a restart.
    EXPECT_EQ(Get("/karvelo/time.php").body, "2030-02-28 23:59:30");
}

TEST_F(StandInServerTest, ADamagedScoreFileIsMovedAsideAndPlayGoesOn) {
    const std::string damaged(4096, 'x');
    // Stopped first, so that the file is not replaced under an open database.
    m_Server.reset();
    const std::string path = m_Folder.Write("scores.db", damaged);
    Start(DateTime(2030, 3, 1));
    EXPECT_EQ(Post("u1", "7"), 200);
    // The bytes are kept whole under a new name, so nothing of the old file is lost.
    EXPECT_EQ(platform::ReadWholeFile(path + ".damaged-1"), damaged);
}

TEST_F(StandInServerTest, OneFaultOnOpeningTheScoreFileIsTriedAgainAndTheScoresKept) {
    // Rises with each fault: the first round finds 7 and posts 8, the second finds 8. A round that
    // lost its score would show in the next.
    int score = 7;
    ASSERT_EQ(Post("u1", std::to_string(score)), 200);
    for (const OpeningFault& fault : OpeningFaults(ScoresPath())) {
        m_Server.reset();
        const auto failing = fault.Begin(1);
        EXPECT_EQ(TryStart(DateTime(2030, 2, 28, 23, 59, 40)), "") << fault.Name;
        // Exactly one failure proves both that the fault struck and that the start got past it.
        EXPECT_EQ(failing->Failed(), 1) << fault.Name;
        EXPECT_EQ(Column(Scores("show.php"), "score"), json({score})) << fault.Name;
        EXPECT_EQ(Post("u1", std::to_string(++score)), 200) << fault.Name;
    }
    m_Server.reset();
    // No log and no file moved aside may remain, since a passing fault is not damage.
    EXPECT_EQ(FolderContents(), std::set<std::string>{"scores.db"});
}

TEST_F(StandInServerTest, AScoreFileWithAnOpeningFaultThatLastsOrComesAndGoesIsReportedAndLeftAsItIs) {
    ASSERT_EQ(Post("u1", "7"), 200);
    m_Server.reset();
    // Read after the server is gone, when the file is at rest, to compare with after each fault.
    const auto bytes = platform::ReadWholeFile(ScoresPath());
    for (const OpeningFault& fault : AllOpeningFaults(ScoresPath())) {
        {
            const auto failing = fault.Begin(DiskFault::kEveryTime);
            const std::string error = TryStart(DateTime(2030, 2, 28, 23, 59, 40));
            const std::string lasting = "Cannot open " + ScoresPath() + ": " + fault.LastingError;
            // A fault that strikes now and then may let the open through, and then it is as though there were none.
            if (!fault.MayPass || !error.empty()) {
                EXPECT_EQ(error, lasting) << fault.Name;
            }
            EXPECT_GE(failing->Failed(), 1) << fault.Name;
            // The server goes while the fault still lasts, so that its closing is part of what
            // must leave the file alone.
            m_Server.reset();
        }
        EXPECT_EQ(FolderContents(), std::set<std::string>{"scores.db"}) << fault.Name;
        // Compared inside EXPECT_TRUE so that a failure does not print the whole file.
        EXPECT_TRUE(platform::ReadWholeFile(ScoresPath()) == bytes) << fault.Name;
    }
    Start(DateTime(2030, 2, 28, 23, 59, 40));
    EXPECT_EQ(Column(Scores("show.php"), "score"), json({7}));
}

TEST_F(StandInServerTest, AScoreLogThatOpensForReadingOnlyFailsTheStartAndIsTriedAgain) {
    ASSERT_EQ(Post("u1", "7"), 200);
    m_Server.reset();
    // As a server leaves the folder that dies after a commit: the commit lies in the log.
    const auto bytes = platform::ReadWholeFile(ScoresPath());
    std::optional<std::string> log;
    {
        platform::Database database;
        ASSERT_TRUE(database.Open(ScoresPath()) && database.Run("UPDATE scores SET score = 8")) << database.Error();
        // Read while the database is open, because closing the last connection would fold the log
        // into the file and delete it.
        log = platform::ReadWholeFile(ScoresPath() + "-wal");
    }
    // Puts the file from before the update beside the log from after it: the file says 7, and the
    // log holds the commit that makes it 8.
    ASSERT_TRUE(bytes && log && platform::WriteWholeFile(ScoresPath(), *bytes) &&
                platform::WriteWholeFile(ScoresPath() + "-wal", *log));
    {
        const FailingOpens failing(ScoresPath() + "-wal", DiskFault::kEveryTime);
        EXPECT_EQ(TryStart(DateTime(2030, 2, 28, 23, 59, 40)),
                  "Cannot open " + ScoresPath() + ": attempt to write a readonly database");
        // Two or more failed opens show that the start tried again before it gave up.
        EXPECT_GE(failing.Failed(), 2);
        m_Server.reset();
    }
    EXPECT_EQ(FolderContents(), std::set<std::string>({"scores.db", "scores.db-wal"}));
    EXPECT_TRUE(platform::ReadWholeFile(ScoresPath()) == bytes);
    // The commit lives only in this log, so losing it would lose the score of 8.
    EXPECT_TRUE(platform::ReadWholeFile(ScoresPath() + "-wal") == log);
    {
        const FailingOpens failing(ScoresPath() + "-wal", 1);
        EXPECT_EQ(TryStart(DateTime(2030, 2, 28, 23, 59, 40)), "");
        EXPECT_EQ(failing.Failed(), 1);
    }
    // The 8 can come only from the log, so the second attempt has read it.
    EXPECT_EQ(Column(Scores("show.php"), "score"), json({8}));
    // A successful post shows that the database is open for writing too, not just for reading.
    EXPECT_EQ(Post("u1", "9"), 200);
    EXPECT_EQ(Column(Scores("show.php"), "score"), json({9}));
}

TEST_F(StandInServerTest, EachFailureToKeepAScoreIsAnsweredAndLoggedWithItsReason) {
    const std::pair<FailingWrites::Kind, std::string> faults[] = {
        {FailingWrites::Kind::Error, "disk I/O error"},
        {FailingWrites::Kind::DiskFull, "database or disk is full"},
        {FailingWrites::Kind::SyncError, "disk I/O error"}};
    int score = 0;
    for (const auto& [kind, reason] : faults) {
        Start(DateTime(2030, 3, 1));  // A log of its own, which the first post begins and syncs.
        // Each post changes what the file holds, since one that changes nothing writes nothing.
        const std::string registration = "r" + std::to_string(++score);
        {
            const FailingWrites failing(ScoresPath() + "-wal", kind, FailingWrites::kEveryTime);
            EXPECT_EQ(Post("u1", std::to_string(score)), 500) << reason;
            EXPECT_EQ(
                Get("/plumvale/addregid.php?regid=" + registration + "&hash=" + platform::Md5(registration + "key"))
                    .status,
                500)
                << reason;
        }
        const std::string ending = " with 500: " + reason;
        // Taking the log also empties it, so the check after the next post sees just what that
        // post adds.
        EXPECT_EQ(m_Server->TakeLog(),
                  std::vector<std::string>({"The stand-in server answers /plumvale/addgems.php" + ending,
                                            "The stand-in server answers /plumvale/addregid.php" + ending}));
        // The very score that failed is accepted once the disk works, by the same server.
        EXPECT_EQ(Post("u1", std::to_string(score)), 200) << reason;
        EXPECT_EQ(m_Server->TakeLog(), std::vector<std::string>()) << reason;
    }
}

TEST_F(StandInServerTest, AFirstStartOnAFullDiskLeavesNoScoreFileBehind) {
    m_Server.reset();
    // The fixture's own start has already made this file, and a first start needs it gone.
    std::filesystem::remove(ScoresPath());
    {
        const FullDisk full;
        EXPECT_THAT(TryStart(DateTime(2030, 3, 1)), testing::StartsWith("Cannot open " + ScoresPath() + ": "));
        m_Server.reset();
    }
    // Even an empty file would be wrong here, as the next start would find it in place of a clean
    // folder.
    EXPECT_EQ(FolderContents(), std::set<std::string>{});
    Start(DateTime(2030, 3, 1));
    EXPECT_EQ(Post("u1", "7"), 200);
}

TEST_F(StandInServerTest, ANameIsPlainText) {
    // Mixes characters with a meaning in HTML, URLs, SQL and JSON with one outside ASCII; the name
    // has to come back unchanged through all of them.
    const std::string name = "<b>\"O'Neil\"</b> & a=b+ü'); DROP TABLE scores; --";
    Post("u1", "2", name);
    // The byte 0xff cannot occur in UTF-8, which JSON requires, so it comes back as the
    // replacement character U+FFFD.
    Post("u2", "1", "not UTF-8: \xff");
    EXPECT_EQ(Column(Scores("show.php"), "player_name"), json({name, "not UTF-8: \uFFFD"}));
}

TEST_F(StandInServerTest, YesterdaysBestThreeWinAndTheAskerSeesTheirOwnRank) {
    PlayADay();
    const json rows = Scores("show_last_winners2.php?fbid=u5");
    // Three winners and then the asker, although u4 came between. Of the two with 7 points, u1
    // posted first and ranks first.
    EXPECT_EQ(Column(rows, "player_id"), json({"u2", "u1", "u3", "u5"}));
    EXPECT_EQ(Column(rows, "reward"), json({100, 75, 50, 0}));
    EXPECT_EQ(Column(rows, "status"), json({"0", "0", "0", "1"}));
    // For the asker's row this field carries the rank: u5 came fifth.
    EXPECT_EQ(rows[3]["play_time"], "5");
    EXPECT_EQ(Scores("show_last_winners.php").size(), 3u);
}

TEST_F(StandInServerTest, ARewardGoesOnceToItsWinner) {
    PlayADay();
    const json rows = Scores("show_last_winners2.php?fbid=u4");
    // Row 1 is u1's, with a reward of 75. The wrong player, the wrong amount and a row without a
    // prize are refused in turn, and none of these attempts uses up the reward.
    EXPECT_EQ(Claim(rows[1], "u2", 75), "error");
    EXPECT_EQ(Claim(rows[1], "u1", 100), "error");
    EXPECT_EQ(Claim(rows[3], "u4", 0), "error");
    EXPECT_EQ(Claim(rows[1], "u1", 75), "claimable");
    EXPECT_EQ(Claim(rows[1], "u1", 75), "already_claimed");

    const json after = Scores("show_last_winners.php");
    EXPECT_EQ(Column(after, "status"), json({"0", "1", "0"}));
    // The claim is stamped with the server's clock, which PlayADay left at eight in the morning.
    EXPECT_EQ(Column(after, "claim_time"), json({"", "2030-03-01 08:00:00", ""}));

    m_Server->SetTime(DateTime(2030, 3, 2));
    // u2 never claimed, so the refusal is due to the date alone: a prize can be had only on the
    // day after the contest.
    EXPECT_EQ(Claim(rows[0], "u2", 100), "error");
}

}  // namespace
