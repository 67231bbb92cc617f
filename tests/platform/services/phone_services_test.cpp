/*
 * Tests the services a phone game leans on: the ids that analytics reports, scheduled
 * notifications, and a reward clock read from a web service. Tests about what lasts between runs
 * restart the engine on the same folder and compare the values before and after. The clock tests
 * put a scripted carrier in place of the network, record each URL asked for and step the engine
 * until the component has either set its clock or given up.
 */
#include <gmock/gmock.h>

#include "platform/scene/describe.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/web/web.h"
#include "platform/services/world_clock_rewards.h"
#include "support/scene_test.h"

namespace {

using platform::DateTime;
using platform::Engine;
using testing::HasSubstr;
using testing::IsEmpty;

using AnalyticsTest = SceneTest;

TEST_F(AnalyticsTest, TheUserIdLastsAndEachRunHasItsOwnId) {
    Restart(TemporaryFolder());
    const std::string user = Engine::State<platform::Analytics>().UserId();
    const std::string run = Engine::State<platform::Analytics>().SessionId();
    EXPECT_FALSE(user.empty());
    EXPECT_GE(run.size(), 7u);

    Restart(TemporaryFolder());
    // The calendar moves on before this run's ids are first read; the user id must not change with
    // it.
    GetEngine().GetCalendar().Advance(60);
    EXPECT_EQ(Engine::State<platform::Analytics>().UserId(), user);
    EXPECT_NE(Engine::State<platform::Analytics>().SessionId(), run);
}

using NotificationsTest = SceneTest;

TEST_F(NotificationsTest, OnlyWhatIsStillPendingIsDeliveredAndOnlyOnce) {
    auto& notifications = Engine::State<platform::Notifications>();
    // Of these only "kept" may arrive: a second Schedule with the same id replaces the first,
    // Cancel removes id 2, and delays of zero or less deliver nothing. Cancelling the unknown id
    // 99 does no harm.
    notifications.Schedule(1, 1, "Title", "replaced");
    notifications.Schedule(1, 2, "Title", "kept");
    notifications.Schedule(2, 1, "Title", "cancelled");
    notifications.Schedule(3, 0, "Title", "due at once");
    notifications.Schedule(4, -370, "Title", "due in the past");
    notifications.Cancel(2);
    notifications.Cancel(99);

    // At 1.9 s the delays of 1 s have passed but the one of 2 s has not; at 2.9 s it has.
    RunFor(1.9f);
    EXPECT_EQ(CountLogged("Title"), 0);
    RunFor(1);
    EXPECT_EQ(CountLogged("Title"), 1);
    EXPECT_EQ(CountLogged("kept"), 1);
}

TEST_F(NotificationsTest, AnIdIsNotGivenAgainInALaterRun) {
    Restart(TemporaryFolder());
    const int first = Engine::State<platform::Notifications>().NewId();
    Restart(TemporaryFolder());
    EXPECT_NE(Engine::State<platform::Notifications>().NewId(), first);
}

class ClockedReward : public platform::WorldClockRewards {
public:
    static void Describe(platform::Type<ClockedReward>& type) { type.Extends<WorldClockRewards>(); }

protected:
    void OnStart() override { StartRoutine(ReadClock()); }
};

class WorldClockTest : public SceneTest {
protected:
    /// The clock service gives these replies in turn, and fails from then on.
    ClockedReward& Start(const std::string& fields, std::vector<std::string> replies) {
        Engine::State<platform::GameServer>().Address = "http://game";
        // The replies are captured by value, since the carrier is called long after this method
        // has returned.
        Engine::State<platform::Web>().Carrier = [this, replies](std::shared_ptr<platform::WebRequest> request) {
            // The URL is recorded first, so the size is the number of this request: the first
            // request makes it 1 and gets reply 0.
            m_Urls.push_back(request->Url());
            m_Urls.size() <= replies.size() ? request->Finish(replies[m_Urls.size() - 1]) : request->Fail("refused");
        };
        Register<ClockedReward>();
        Load(R"({"name": "Reward", "components": {"ClockedReward": )" + fields + "}}");
        ClockedReward& reward = Get<ClockedReward>("Reward");
        // Either flag ends the wait, so the caller has to check which one was set.
        EXPECT_TRUE(RunUntil([&] { return reward.isInitialized || reward.isErrorConnect; }));
        return reward;
    }

    std::vector<std::string> m_Urls;
};

TEST_F(WorldClockTest, TheLastRetrySetsAClockThatRunsInUnscaledTime) {
    // The first try and two retries get an empty reply, a page and a date in another format. The
    // third retry parses, in spite of its trailing newline. The path alone is completed with the
    // server's address.
    const ClockedReward& reward = Start(R"({"ClockUrl": "/time", "ClockFormat": "dd.MM.yyyy HH:mm"})",
                                        {"", "<html>", "2031-03-04 05:06:00", "04.03.2031 05:06\n"});
    EXPECT_THAT(m_Urls, testing::AllOf(testing::SizeIs(4), testing::Each("http://game/time")));
    EXPECT_FALSE(reward.isErrorConnect);
    EXPECT_EQ(reward.now, DateTime(2031, 3, 4, 5, 6));

    platform::SetTimeScale(0);
    // 600 steps of 1/60 s make 10 s, which the clock must gain although the time scale is 0.
    Step(600);
    EXPECT_NEAR((reward.now - DateTime(2031, 3, 4, 5, 6)).TotalSeconds(), 10, 1e-3);
}

TEST_F(WorldClockTest, GivesUpAfterThreeRetries) {
    const ClockedReward& reward = Start(R"({"ClockUrl": "http://clock/now"})", {});
    // Further steps show that no fifth request follows the first try and its three retries.
    Step(10);
    EXPECT_THAT(m_Urls, testing::AllOf(testing::SizeIs(4), testing::Each("http://clock/now")));
    EXPECT_FALSE(reward.isInitialized);
    EXPECT_THAT(reward.ClockError, HasSubstr("refused"));
}

TEST_F(WorldClockTest, TakesTheDevicesClockWhenSwitchedOff) {
    const ClockedReward& reward = Start(R"({"UsesWorldClock": false})", {});
    EXPECT_THAT(m_Urls, IsEmpty());
    EXPECT_NEAR((reward.now - GetEngine().GetCalendar().Now()).TotalSeconds(), 0, 0.02);
}

}  // namespace
