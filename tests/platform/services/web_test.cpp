/*
 * Checks web requests end to end over a loopback TCP socket that the test serves itself, from the
 * same thread that runs the frames. The fixture points the game server's address at its own port.
 * `Receive` then starts a request and takes in its head, `Send` and `HangUp` play the reply, and
 * `StepUntil` runs frames in between so that the request can move on. The JSON and digest tests at
 * the end need no connection.
 */
#include "platform/services/web/web.h"

#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/scene/data/json.h"
#include "platform/services/digest.h"
#include "support/scene_test.h"

namespace {

using platform::Engine;
using platform::HttpGet;
using platform::Web;
using testing::HasSubstr;

/// The far end of one connection, played by hand between frames. A frame that waited for it would wait for ever.
class WebTest : public SceneTest {
protected:
    WebTest() {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(m_Listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        // Port 0 in the bound address lets the system pick a free port, so the real number has to
        // be read back before it can go into the server's address.
        getsockname(m_Listener, reinterpret_cast<sockaddr*>(&address), &size);
        Engine::State<platform::GameServer>().Address = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    }

    ~WebTest() override {
        HangUp();
        close(m_Listener);
    }

    /// Starts a request and steps until its head has arrived here.
    std::shared_ptr<const platform::WebRequest> Receive(std::string_view path) {
        // Until this call the port is bound but not listening, and a connection to it is refused.
        // Later calls on the same listener do no harm.
        listen(m_Listener, 1);
        const auto request = HttpGet(path);
        // The listener does not block, so `accept` gives -1 while no connection waits, and another
        // frame runs. The old `m_Peer` is overwritten here, so a test that receives twice hangs up
        // in between.
        StepUntil([&] { return (m_Peer = accept(m_Listener, nullptr, nullptr)) >= 0; });
        m_Head.clear();
        StepUntil([&] {
            // An accepted socket does not inherit the listener's non-blocking mode on Linux, hence
            // the flag. The head may come in pieces over several frames; the blank line marks its
            // end.
            for (char byte; recv(m_Peer, &byte, 1, MSG_DONTWAIT) == 1;) m_Head += byte;
            return m_Head.ends_with("\r\n\r\n");
        });
        return request;
    }

    // Without `MSG_NOSIGNAL`, writing to a connection that the client has closed would end the
    // whole test process with SIGPIPE.
    void Send(std::string_view bytes) { send(m_Peer, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    void HangUp() {
        // Leaving -1 behind makes a second call do nothing, as when the destructor follows a test
        // that has already hung up.
        if (m_Peer >= 0) close(std::exchange(m_Peer, -1));
    }

    void StepUntil(const std::function<bool()>& condition) {
        constexpr int kPatience = 30'000;
        for (int frame = 0; frame < kPatience; ++frame) {
            if (condition()) return;
            Step();
            usleep(1000);
        }
        // Reached after 30,000 sleeps of a millisecond, so no sooner than 30 seconds. `FAIL`
        // returns from this function only; the calling test goes on.
        FAIL() << "Nothing more happens";
    }

    std::string ErrorOf(const std::shared_ptr<const platform::WebRequest>& request) {
        StepUntil([&] { return request->IsDone(); });
        EXPECT_EQ(request->Text(), "");
        return request->Error();
    }

    std::string m_Head;

private:
    int m_Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    int m_Peer = -1;
};

TEST_F(WebTest, AReplyArrivesOverSeveralFramesWithProgress) {
    // The ü is two bytes in UTF-8 and so becomes %C3%BC, while ~ stays as it is.
    const auto request = Receive("/scores?name=" + platform::EscapeUrl("a b&ü+/~") + "&pic=" + platform::EscapeUrl(""));
    EXPECT_THAT(m_Head, testing::StartsWith("GET /scores?name=a%20b%26%C3%BC%2B%2F~&pic= HTTP/1.1"));

    Send("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nhalf");
    StepUntil([&] { return request->Progress() > 0; });
    EXPECT_EQ(request->Progress(), 0.5f);
    EXPECT_FALSE(request->IsDone());

    // These four bytes complete the declared eight, so the request ends although the connection
    // stays open.
    Send("done");
    StepUntil([&] { return request->IsDone(); });
    EXPECT_EQ(request->Text(), "halfdone");
    EXPECT_FALSE(request->Failed());
}

TEST_F(WebTest, BadRepliesEndInAnErrorText) {
    // The body "eleven bytes" has 12 characters and no declared length, so this limit can only be
    // passed as the body comes in.
    Engine::State<Web>().Limits.MaxBytes = 10;
    const std::pair<const char*, const char*> replies[] = {
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 2\r\n\r\nno", "404"},
        {"HTTP/1.1 500 Oops\r\nContent-Length: 0\r\n\r\n", "500"},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nshort", "partial"},
        {"HTTP/1.1 200 OK\r\n\r\neleven bytes", "larger than 10 bytes"},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/passwd\r\nContent-Length: 0\r\n\r\n", "Unsupported protocol"},
        {"", "returned nothing"},
    };
    for (const auto& [bytes, error] : replies) {
        const auto request = Receive("/");
        Send(bytes);
        // Closing is what ends the replies that are cut short: "short" brings 5 of its 9 bytes,
        // and the last case sends nothing at all.
        HangUp();
        EXPECT_THAT(ErrorOf(request), HasSubstr(error));
    }
}

TEST_F(WebTest, APageInPlaceOfJsonEndsInTheReadersErrorText) {
    const auto request = Receive("/");
    Send("HTTP/1.1 200 OK\r\nContent-Length: 6\r\n\r\n<html>");
    StepUntil([&] { return request->IsDone(); });
    std::string error;
    EXPECT_FALSE(platform::Json::Parse(request->Text(), &error));
    EXPECT_NE(error, "");
}

TEST_F(WebTest, RequestsThatGetNoReplyEndInAnErrorText) {
    // This has to come before the first `Receive`, which starts listening and would let the
    // connection through.
    EXPECT_THAT(ErrorOf(HttpGet("/nobody-listens")), HasSubstr("connect"));
    EXPECT_THAT(ErrorOf(HttpGet("file:///etc/passwd")), HasSubstr("Unsupported protocol"));

    Engine::State<Web>().Limits.SilentSeconds = 1;
    // The connection is accepted and left open without a reply, so only the limit of one silent
    // second can end the request.
    EXPECT_THAT(ErrorOf(Receive("/stalls")), HasSubstr("Timeout"));
}

TEST(JsonReaderTest, AValueReadsAsTextWhetherItIsAStringOrANumber) {
    const auto rows =
        platform::Json::Parse(R"([{"player_name": "Ann \u00fc", "score": 12, "id": "12", "big": 12345678901},
                                               {"reward": 0.5, "status": -3, "none": null, "yes": true}])");
    ASSERT_TRUE(rows);
    const platform::Json& first = (*rows)[0];
    EXPECT_EQ(first["player_name"].Text(), "Ann \u00fc");
    EXPECT_EQ(first["score"].Text(), "12");
    EXPECT_EQ(first["id"].Text(), first["score"].Text());
    // 12345678901 does not fit in 32 bits, so this also guards against a narrower number type.
    EXPECT_EQ(first["big"].Text(), "12345678901");
    EXPECT_EQ((*rows)[1]["reward"].Text(), "0.5");
    EXPECT_EQ((*rows)[1]["status"].Text(), "-3");
    EXPECT_EQ((*rows)[1]["none"].Text(), "");
    EXPECT_EQ((*rows)[1]["yes"].Text(), "true");
    EXPECT_EQ((*rows)[1]["absent"].Text(), "");
    // There are two rows, so index 2 is past the end and gives a null value that can be asked
    // further.
    EXPECT_TRUE((*rows)[2]["score"].IsNull());
    EXPECT_EQ((*rows)[0][0].Text(), "");
    // Members keep the order in which they were written; sorted by name, "big" would come first.
    EXPECT_EQ(first.Members().front().Key, "player_name");
}

TEST(DigestTest, MatchesThePublishedVectors) {
    EXPECT_EQ(platform::Md5("a"), "0cc175b9c0f1b6a831c399e269772661");
    EXPECT_EQ(platform::Sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
