/*
 * Follows a player from the menu into a mission and back, and checks what the trip leaves in the
 * saved profile: gold, energy and the missions unlocked. Some missions are really fought or lost,
 * others are won by setting the score counters and sending the success event. The payment is read
 * after the return to the menu, so the gold has to be noted before the mission ends.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "game/meta/profile.h"
#include "game/meta/score_calculator.h"
#include "game/play/kit/events/player_event_handler.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/services/analytics.h"
#include "platform/services/notifications.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/elements/bar.h"
#include "scripted_player.h"

namespace {

using platform::CheckedStore;
using platform::Engine;
using testing::Contains;
using testing::Not;

/// From the menu into a mission and back, on a fresh profile.
class RoundTripTest : public ScriptedPlayer {
protected:
    void SetUp() override { StartGame(); }

    /// As if the missions before it had been won.
    void Unlock(int mission) {
        // Both entries are set, the last mission reached and the one selected. The menu is then
        // loaded again so that it starts from them.
        CheckedStore().SetInt(profile::kLastMission, mission);
        CheckedStore().SetInt(profile::kCurrentMission, mission);
        ASSERT_TRUE(Engine::State<platform::Scenes>().LoadNow("Demo1"));
        RunFor(1);
    }

    void WinWith(int headshot_kills, int headshots, int kills) {
        // The counters must be in place before the event, which ends the mission without a fight.
        ScoreCalculator& score = *ScoreCalculator::Find();
        score.headshot_kill_count = headshot_kills;
        score.headshot_damage_count = headshots;
        score.normal_kill_count = kills;
        platform::SendEvent(&score.Object(), "level_success");
        ASSERT_TRUE(AwaitResult());
    }

    /// Returns to the menu, and gives the events that its machines have received since it loaded.
    std::vector<std::string> EventsOnReturn() {
        // Subscribes to the machines from within the load event, since those of the new menu do
        // not exist before it and the events sent at its start would be missed afterwards.
        Engine::State<platform::Scenes>().Loaded.Subscribe(m_Listener, [this](const std::string&) {
            for (auto* machine : platform::FindComponents<platform::StateMachine>())
                machine->Received.Subscribe(m_Listener,
                                            [this](const std::string& event) { m_Events.push_back(event); });
        });
        ReturnToMenu();
        return m_Events;
    }

private:
    platform::Referable m_Listener;
    std::vector<std::string> m_Events;
};

TEST_F(RoundTripTest, ANewPlayerWinsTheFirstMissionAndIsPaid) {
    EnterMission();
    const int gold = Saved(profile::kGold);
    ASSERT_TRUE(Fight());
    const ScoreCalculator& score = *ScoreCalculator::Find();
    EXPECT_EQ(score.headshot_kill_count + score.normal_kill_count, 8);
    EXPECT_GT(score.headshot_kill_count, 0);
    // A kill by headshot brings 4 gold, a headshot 2 and a normal kill 1, on top of the 350 for
    // the mission. The fight may go differently from run to run of the code, so the sum is built
    // from its own counters.
    const int bonus = 4 * score.headshot_kill_count + 2 * score.headshot_damage_count + score.normal_kill_count;

    ReturnToMenu();
    EXPECT_EQ(Saved(profile::kGold), gold + 350 + bonus);
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 2/20");
}

TEST_F(RoundTripTest, APlayerWhoStandsStillIsKilledAndShownTheFailure) {
    EnterMission();
    const int gold = Saved(profile::kGold);
    EXPECT_FALSE(AwaitResult());
    EXPECT_TRUE(Player().Dead.Active());
    EXPECT_EQ(TextOf("txt_result"), "MISSION FAILED");

    ReturnToMenu();
    // Without a hit there is no bonus either, and the second mission stays locked.
    EXPECT_EQ(Saved(profile::kGold), gold);
    EXPECT_EQ(Saved(profile::kLastMission), 1);
}

TEST_F(RoundTripTest, TheFirstMissionCostsEnergyAndUnlocksTheSecond) {
    OpenMissions();
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 1/20");
    EnterMission();
    EXPECT_EQ(SceneName(), "level1");
    EXPECT_EQ(Saved(profile::kEnergy), 9);
    // The id of the reminder is stored in the profile, and looking it up there shows that it
    // belongs to a notice still pending.
    const int notice = platform::PlainStore().GetInt(profile::kEnergyNotificationId);
    EXPECT_EQ(Engine::State<platform::Notifications>().Pending().at(notice).Delay, 370);
    const auto& events = Engine::State<platform::Analytics>().Events();
    const auto load = std::ranges::find(events, "level_load", &platform::AnalyticsEvent::Name);
    ASSERT_NE(load, events.end());
    EXPECT_FLOAT_EQ(std::get<float>(load->Parameters.at("weapon1_power")), 61.6f);

    const int gold = Saved(profile::kGold);
    // 4 * 3 + 2 * 2 + 5 = 21 gold of bonus, and 350 for the mission make the 371 below.
    WinWith(3, 2, 5);
    EXPECT_THAT(EventsOnReturn(), Contains("show_missions"));
    EXPECT_EQ(Saved(profile::kGold), gold + 371);
    EXPECT_EQ(Saved(profile::kCurrentMission), 2);
    EXPECT_EQ(Get<platform::Bar>("bar_exp_level").Value(), 18);
}

TEST_F(RoundTripTest, LosingWithAWeakWeaponPaysOnlyTheBonusesAndAdvisesAnUpgrade) {
    Unlock(2);
    EnterMission();
    const int gold = Saved(profile::kGold);
    // Three headshots bring 6 gold, which are paid in spite of the defeat, while the mission's own
    // reward is not.
    ScoreCalculator::Find()->headshot_damage_count = 3;
    EXPECT_FALSE(AwaitResult());

    const std::vector<std::string> events = EventsOnReturn();
    EXPECT_THAT(events, Contains("show_firepower_panel"));
    EXPECT_THAT(events, Not(Contains("show_missions")));
    EXPECT_EQ(Saved(profile::kGold), gold + 6);
    EXPECT_FALSE(Engine::State<platform::Adverts>().IsShowing());

    // Playing on from the advice leads into mission 2 again, as the defeat has unlocked nothing.
    EXPECT_TRUE(platform::FindObject("Firepower_Dialog"));
    EnterMission();
    EXPECT_TRUE(platform::FindObject("Level2"));
}

TEST_F(RoundTripTest, TheLastMissionCanBePlayedAgain) {
    Unlock(20);
    const int gold = Saved(profile::kGold);
    // Each win pays the full 4600, the second as much as the first. The stored last mission goes
    // to 21 and stops there, while the menu goes on offering mission 20.
    for (const int wins : {1, 2}) {
        EnterMission();
        EXPECT_TRUE(platform::FindObject("Level20"));
        WinWith(0, 0, 0);
        ReturnToMenu();
        EXPECT_EQ(Saved(profile::kGold), gold + wins * 4600);
        EXPECT_EQ(Saved(profile::kLastMission), 21);
        EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 20/20");
    }
}

}  // namespace
