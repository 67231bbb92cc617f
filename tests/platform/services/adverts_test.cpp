/*
 * Plays adverts through the engine's shared Adverts state and checks which result each callback
 * gets, when the panel goes away and what it blocks meanwhile. The fixture passes an owner object
 * with its callback and collects the results in order of arrival, so one assertion covers both
 * their number and their order. A test has to call Initialize before an advert can start, and it
 * moves time on itself to bring one to its end.
 */
#include "platform/services/adverts.h"

#include <gmock/gmock.h>

#include "support/interface_test.h"

namespace {

using platform::AdvertResult;
using platform::Engine;
using testing::ElementsAre;
using testing::IsEmpty;

class AdvertsTest : public InterfaceTest {
protected:
    void Show() {
        m_Adverts.Show("", *m_Owner, [this](AdvertResult result) { m_Results.push_back(result); });
    }

    platform::Adverts& m_Adverts = Engine::State<platform::Adverts>();
    std::unique_ptr<platform::Referable> m_Owner = std::make_unique<platform::Referable>();
    std::vector<AdvertResult> m_Results;
};

TEST_F(AdvertsTest, AnAdvertThatIsNotReadyFails) {
    // Three of the four calls fail: the first comes before Initialize, the second finds nothing in
    // stock, and the fourth meets the advert that the third has started and that is still showing.
    Show();
    m_Adverts.Initialize("1234567", true);
    m_Adverts.IsInStock = false;
    Show();
    m_Adverts.IsInStock = true;
    Show();
    Show();
    EXPECT_THAT(m_Results, ElementsAre(AdvertResult::Failed, AdvertResult::Failed, AdvertResult::Failed));
    EXPECT_TRUE(m_Adverts.IsShowing());
}

TEST_F(AdvertsTest, AnAdvertRunsToItsEndInAPausedGameAndAcrossScenes) {
    m_Adverts.Initialize("1234567", true);
    platform::SetTimeScale(0);
    Show();
    Load("[]");
    RunFor(platform::Adverts::kLength - 0.1f);
    EXPECT_THAT(m_Results, IsEmpty());
    EXPECT_TRUE(platform::FindObject("Advert"));

    RunFor(1);
    EXPECT_THAT(m_Results, ElementsAre(AdvertResult::Finished));
    EXPECT_FALSE(platform::FindObject("Advert"));
    EXPECT_TRUE(m_Adverts.IsReady());
}

TEST_F(AdvertsTest, ThePanelCoversTheGameUntilItIsSkipped) {
    Load(
        R"({"name": "Menu", "components": {"Canvas": {}}, "children": [{"name": "Play", "components": {"Button": {}}}]})");
    m_Adverts.Initialize("1234567", true);
    Show();
    RunFor(1.5f);
    EXPECT_EQ(TextOf("Advert/Countdown"), "Ends in 4 s");
    EXPECT_FALSE(CanReach("Play"));

    Click("Advert/Skip");
    EXPECT_TRUE(CanReach("Play"));
    // Waits out a full advert after the skip, so that a late Finished would appear as a second
    // result.
    RunFor(platform::Adverts::kLength);
    EXPECT_THAT(m_Results, ElementsAre(AdvertResult::Skipped));
}

TEST_F(AdvertsTest, AResultDoesNotOutliveItsOwner) {
    m_Adverts.Initialize("1234567", true);
    Show();
    // With the owner gone, End still closes the advert but the callback is dropped.
    m_Owner.reset();
    m_Adverts.End(AdvertResult::Finished);
    EXPECT_THAT(m_Results, IsEmpty());
    EXPECT_FALSE(m_Adverts.IsShowing());
}

}  // namespace
