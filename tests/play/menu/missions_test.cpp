// Choosing and starting what is played, the level bundles, the way back, and the adverts.

#include "game/meta/ad_manager.h"
#include "game/meta/level_bundle_manager.h"
#include "platform/services/notifications.h"
#include "platform/ui/elements/bar.h"
#include "play/menu/menu_test.h"

namespace {

using platform::AdvertResult;
using platform::AnalyticsEvent;
using platform::CheckedStore;
using platform::DateTime;
using platform::Engine;
using testing::ElementsAre;
using testing::HasSubstr;

// Drives the menu up to the start of a level and looks at the scenes loaded, the events sent and
// the profile afterwards. `Helper` is the menu's helper, while `LevelHelper` is looked up by its
// object in the loaded level.
class MenuMissionTest : public MenuTest {
protected:
    static platform::Adverts& Adverts() { return Engine::State<platform::Adverts>(); }
    /// The one in a level.
    MenuHelper& LevelHelper() { return Get<MenuHelper>("WeaponStats"); }

    // Reads the delays of the pending notices, so a test can check both how many there are and
    // when they are due.
    static std::vector<int> NoticeDelays() {
        std::vector<int> delays;
        for (const auto& [id, notice] : Engine::State<platform::Notifications>().Pending())
            delays.push_back(notice.Delay);
        return delays;
    }
    // The clock is set before the menu opens, so its cards are judged by the new date.
    void ChooseChallenge(std::string_view card, DateTime now) {
        GetEngine().GetCalendar().Set(now);
        OpenMenu();
        Click("tab_play");
        Click(card);
    }
    /// The player reads why, and is back at the play window.
    void ExpectFailedDownload(const std::string& reason) {
        // The logged error and the dialog must give the same reason. Taking the error also clears
        // the log for the next attempt.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(reason)));
        EXPECT_THAT(TextOf("txt_error"), HasSubstr(reason));
        Click("Download_Error_Dialog/Dialog/btn_close");
        EXPECT_TRUE(CanReach("btn_play_mission"));
    }
};

TEST_F(MenuMissionTest, TheArrowsStayWithinTheUnlockedMissions) {
    ChooseMission(1);
    EXPECT_FALSE(IsShown("next_mission_btn") || IsShown("previous_mission_btn"));
    // The buttons are hidden, so the methods are called directly to show that they keep to the
    // limits by themselves.
    Helper().nextMission();
    Helper().previousMission();
    EXPECT_EQ(Held("Current_Mission"), 1);

    ChooseMission(3);
    EXPECT_FALSE(IsShown("next_mission_btn"));
    Click("previous_mission_btn");
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 2/20");
    EXPECT_EQ(TextOf("txt_difficulty_value"), "70");
    EXPECT_EQ(TextOf("txt_reward_value"), "425");
    Click("previous_mission_btn");
    EXPECT_FALSE(IsShown("previous_mission_btn"));
    Click("next_mission_btn");
    Click("next_mission_btn");
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 3/20");
    EXPECT_FALSE(IsShown("next_mission_btn"));
}

TEST_F(MenuMissionTest, AMissionKeepsItsSetPieceSpendsEnergyAndUnlocksTheNext) {
    CheckedStore().SetStringArray("EquippedWeapons", {"1Pistol", "0", "i_grenade", "0"});
    Give("i_grenade", 3);
    ChooseMission(2);
    Play();
    ASSERT_EQ(SceneName(), "level1");
    // A copy, because the power is taken out of it below.
    auto sent = SentEvents().back();
    // The power is compared with a tolerance and removed, so the remaining parameters can be
    // compared exactly.
    EXPECT_NEAR(std::get<float>(sent.Parameters.extract("weapon1_power").mapped()), 61.6f, 1e-4f);
    EXPECT_EQ(sent, (AnalyticsEvent{"level_load",
                                    {{"level_no", 2},
                                     {"weapon1", "1Pistol"},
                                     {"weapon2", "0"},
                                     {"weapon2_power", 0.0f},
                                     {"item1", "i_grenade"},
                                     {"item2", "0"}}}));
    // Loading the level costs nothing yet. The energy is taken when the level activates its
    // mission, which leaves 9 below.
    EXPECT_EQ(Held("Energy"), 10);

    LevelHelper().ActivateCurrentMission();
    LevelHelper().ActivateItemImages();
    Step();
    // Activating mission 2 removes the other set piece instead of just hiding it.
    EXPECT_EQ(Find("Levels").Children().size(), 1u);
    EXPECT_TRUE(IsShown("Level2") && IsShown("img_grenade"));
    // The second item slot holds "0", so its button goes away altogether.
    EXPECT_FALSE(IsShown("img_ammobox") || IsShown("Button-Item2"));
    EXPECT_EQ(TextOf("Button-Item1/count"), "X 3");
    EXPECT_EQ(Held("Energy"), 9);
    // The notice is due when the energy is full again, at 370 seconds a point: one missing point
    // gives 370, and ten give 3700 further down.
    EXPECT_THAT(NoticeDelays(), ElementsAre(370));

    // The activation takes this last point, so all ten are missing.
    Give("Energy", 1);
    LevelHelper().ActivateCurrentMission();
    EXPECT_THAT(NoticeDelays(), ElementsAre(3700));

    // The top bar is the menu's alone: here a negative energy stays as it is.
    Give("Energy", -1);
    LevelHelper().SetCoins();
    EXPECT_EQ(Held("Energy"), -1);

    // Moves on to mission 3 and has the next menu open the play window. The request is used up by
    // that, so the menu after it opens without the window.
    LevelHelper().SetNextMissionParameters();
    OpenMenu();
    EXPECT_TRUE(IsShown("Play_Window"));
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 3/20");
    OpenMenu();
    EXPECT_FALSE(IsShown("Play_Window"));
}

TEST_F(MenuMissionTest, TheLastMissionStaysSelectedOnceItIsWon) {
    ChooseMission(20);
    // Winning mission 20 moves both numbers to 21, although there is no such mission. The
    // definitions still show the reward of 4600, and a later menu brings the selection back to 20.
    Helper().SetNextMissionParameters();
    EXPECT_EQ(Held("Current_Mission"), 21);
    EXPECT_EQ(Held("Last_Mission"), 21);
    Helper().SetMissionDefinitions();
    EXPECT_EQ(TextOf("txt_reward_value"), "4600");

    OpenMenu();
    Helper().nextMission();
    EXPECT_EQ(Held("Current_Mission"), 20);
    EXPECT_EQ(TextOf("txt_mission_no"), "MISSION 20/20");
}

TEST_F(MenuMissionTest, ALevelLoadReportsTheMissionAsTheProfileHoldsItPastTheLast) {
    ChooseMission(20);
    // No menu is opened after this, so the 21 is still in the profile when the level loads. The
    // event reports it as it stands, while the scene is that of mission 20.
    Helper().SetNextMissionParameters();
    Helper().LoadLevel();
    Step(8);
    ASSERT_EQ(SceneName(), "level1");
    const AnalyticsEvent& sent = SentEvents().back();
    EXPECT_EQ(sent.Name, "level_load");
    EXPECT_EQ(sent.Parameters.at("level_no"), AnalyticsEvent::Parameter(21));
}

TEST_F(MenuMissionTest, ALossWithAWeakWeaponBringsTheHint) {
    Helper().SetMissionFailStatus(1);
    OpenMenu();
    EXPECT_FALSE(IsShown("Firepower_Dialog")) << "the pistol's 61.6 is enough for the first mission's 50";

    Helper().PurchaseWeapon("8Ak47", 2);
    CheckedStore().SetStringArray("EquippedWeapons", {"8Ak47", "1Pistol", "0", "0"});
    // Mission 2 asks for 70, more than mission 1, and now the loss brings the hint.
    Give("Current_Mission", 2);
    OpenMenu();
    Click("Firepower_Dialog/Dialog/btn_upgrade");
    EXPECT_TRUE(IsShown("WeaponSelect_Window"));

    // The same loadout and mission without a loss bring no hint.
    Helper().SetMissionFailStatus(0);
    OpenMenu();
    EXPECT_FALSE(IsShown("Firepower_Dialog"));
}

TEST_F(MenuMissionTest, ThePistolChallengeIsFreeOnceADay) {
    // A date that cannot be read counts as no earlier game, so the first round is free.
    CheckedStore().SetString("daily_last_play_time", "not a date");
    // The rows are played in this order, and each depends on the date of the one before. A second
    // game on the 14th costs 2 gems, the first on the 15th is free, and going back to the 10th
    // does not earn another free one.
    const std::pair<DateTime, int> games[] = {{DateTime(2019, 3, 14, 23, 58), 0},
                                              {DateTime(2019, 3, 14, 23, 59), 2},
                                              {DateTime(2019, 3, 15, 0, 1), 0},
                                              {DateTime(2019, 3, 10), 2}};
    for (const auto& [now, fee] : games) {
        ChooseChallenge("btn_daily_pistol", now);
        EXPECT_EQ(TextOf("txt_reward_value"), fee ? "2 " : "FREE");
        if (fee) {
            EXPECT_EQ(SpriteOf("txt_reward_value/gold"), "gems");
        }
        EXPECT_EQ(IsShown("txt_reward_value/gold"), fee > 0);
        Play();
        EXPECT_EQ(SceneName(), "level_challenge");
        EXPECT_EQ(SentEvents().back(), (AnalyticsEvent{"level_challenge", {{"entry_fee", fee}}}));
    }
    // A restart loads the scene again without a fee. Two paid games out of four leave 10 - 2 - 2 =
    // 6 gems.
    LevelHelper().Restart_Level_Challenge();
    Step(4);
    EXPECT_THAT(m_LoadedScenes, ElementsAre("level_challenge", "level_challenge"));
    EXPECT_EQ(Held("Gem"), 6);

    // One gem is short of the fee, so playing leads to the offer of an advert, which pays 2 and
    // makes it 3.
    Give("Gem", 1);
    ChooseChallenge("btn_daily_pistol", DateTime(2019, 3, 10, 8));
    Play();
    Click("gem_advert");
    Adverts().End(AdvertResult::Finished);
    EXPECT_EQ(TextOf("txt_gem"), "3");
    EXPECT_EQ(TextOf("rew1/img_reward/txt_reward"), "2 Gems");
}

TEST_F(MenuMissionTest, TheIconBesideTheValueIsTheFeesGemOrTheRewardsCoin) {
    // A game one hour earlier on the same day makes this one cost gems.
    CheckedStore().SetString("daily_last_play_time", DateTime(2019, 3, 14, 8).Format(DateTime::kRoundTrip));
    ChooseChallenge("btn_daily_pistol", DateTime(2019, 3, 14, 9));
    EXPECT_EQ(SpriteOf("txt_reward_value/gold"), "gems");
    // The order changes the icon in both directions, so one left over from the card before would
    // be noticed.
    const std::pair<std::string_view, std::string_view> cards[] = {
        {"btn_weapon_try", "coin"}, {"btn_daily_pistol", "gems"}, {"btn_missions", "coin"}};
    for (const auto& [card, sprite] : cards) {
        Click(card);
        EXPECT_EQ(SpriteOf("txt_reward_value/gold"), sprite) << card;
        EXPECT_TRUE(IsShown("txt_reward_value/gold")) << card;
    }
}

TEST_F(MenuMissionTest, TheDaysWeaponIsTriedOnceADay) {
    // The stored day equals today's, yet the weapon is still offered. After the game an odd value
    // there does not offer it again.
    platform::PlainStore().SetInt("dayofmonth", 17);
    ChooseChallenge("btn_weapon_try", DateTime(2019, 3, 17, 9));
    EXPECT_EQ(TextOf("txt_only_weapon"), "TODAY's WEAPON : M4A1 RIFLE");
    EXPECT_EQ(TextOf("txt_weapon1_power"), "2033");
    EXPECT_FALSE(IsShown("weapon1_upgrade_btn"));
    Play();
    EXPECT_EQ(SceneName(), "level_weapon_try");
    EXPECT_THAT(SentEvents(), ElementsAre(AnalyticsEvent{"level_weapon_try", {{"weapon_name", "1Pistol"}}}));

    platform::PlainStore().SetInt("dayofmonth", -3);
    ChooseChallenge("btn_weapon_try", DateTime(2019, 3, 17, 23));
    EXPECT_FALSE(IsShown("btn_play_mission"));
    // The missions card has to bring back the play button that the used-up card had hidden.
    Click("btn_missions");
    EXPECT_TRUE(CanReach("btn_play_mission"));
}

TEST_F(MenuMissionTest, WithoutEnergyAnAdvertPaysADrink) {
    Give("Energy", 0);
    ChooseMission(1);
    Play();
    ASSERT_TRUE(IsShown("No_Energy_Dialog"));
    EXPECT_FALSE(IsShown("energy_energydrink"));

    Click("energy_advert");
    // A skipped advert pays nothing and does not start the wait for the next one.
    Click("Advert/Skip");
    EXPECT_EQ(Held("i_energydrink"), 0);
    EXPECT_EQ(CheckedStore().GetFloat("last_ad_show_time"), 0);

    Click("energy_advert");
    // This time the advert runs to its end on its own, in quarter-second frames.
    ASSERT_TRUE(RunUntil([&] { return IsShown("Video_Reward_Dialog"); }, 10, 0.25f));
    EXPECT_EQ(Held("i_energydrink"), 1);
    EXPECT_EQ(TextOf("rew1/img_reward/txt_reward"), "1 Energy Drink");
    Click("Video_Reward_Dialog/Dialog/btn_close");
    Click("energy_energydrink");
    EXPECT_EQ(Held("Energy"), 1);
    // One drink brings the energy to 1, so nine points are missing: 9 * 370 = 3330.
    EXPECT_THAT(NoticeDelays(), ElementsAre(3330));
    Play();
    EXPECT_EQ(SceneName(), "level1");
}

TEST_F(MenuMissionTest, TheFreeAdvertComesAfterTheThirdMissionAndEvery230Seconds) {
    // Moves the game clock on by 1000 seconds, so an advert 500 seconds ago still has a positive
    // time.
    Step(1, 1000);
    // In turn: too few missions, a lost mission, one second too early, a stored time ahead of the
    // clock, and one second past the wait. Only the last row is offered an advert.
    const std::tuple<int, int, float, bool> returns[] = {
        {3, 0, 500, false}, {4, 1, 500, false}, {4, 0, 229, false}, {4, 0, -500, false}, {4, 0, 231, true}};
    for (const auto& [last_mission, fail_status, since_advert, is_offered] : returns) {
        Give("Last_Mission", last_mission);
        Helper().SetMissionFailStatus(fail_status);
        CheckedStore().SetFloat("last_ad_show_time", platform::GameTime() - since_advert);
        OpenMenu();
        EXPECT_EQ(Adverts().IsShowing(), is_offered) << last_mission << " " << since_advert;
    }
    Adverts().End(AdvertResult::Finished);
    EXPECT_EQ(CheckedStore().GetFloat("last_ad_show_time"), platform::GameTime());
    // The free advert restarts the wait but shows no reward.
    EXPECT_FALSE(IsShown("Video_Reward_Dialog"));
}

TEST_F(MenuMissionTest, AnAdvertPausesOnRequestAndPaysWithoutTheMenu) {
    Load(R"({ "name": "QuilloAds", "components": { "AdManager": {} } })");
    auto& client = Get<AdManager>("QuilloAds");
    // A scale other than 1 shows that the pause gives back the former value and does not just
    // reset it.
    platform::SetTimeScale(0.5f);
    client.show_for_Gems();
    client.StartRoutine(client.WaitForAd());
    Step(3);
    EXPECT_EQ(platform::TimeScale(), 0);
    Adverts().End(AdvertResult::Finished);
    Step();
    EXPECT_EQ(platform::TimeScale(), 0.5f);
    // The gems are paid although no menu is open: 10 + 2 = 12.
    EXPECT_EQ(Held("Gem"), 12);

    client.show_for_Gems();
    // Loading the menu destroys the client while its advert is still running.
    OpenMenu();
    Adverts().End(AdvertResult::Finished);
    EXPECT_EQ(Held("Gem"), 12) << "the client that asked is gone";
}

TEST_F(MenuMissionTest, EachMissionIsPlayedInItsScene) {
    // Picks the missions at the edges of the scene ranges, and 16 and 19 within the last bundle.
    // Mission 20 goes back to the first scene.
    const std::pair<int, std::string> missions[] = {{5, "level1"},        {10, "level6"},       {11, "level_market"},
                                                    {16, "level_market"}, {19, "level_market"}, {20, "level1"}};
    for (const auto& [mission, scene] : missions) {
        OpenMenu();
        ChooseMission(mission);
        Play();
        EXPECT_THAT(m_LoadedScenes, ElementsAre(scene)) << mission;
    }
    // The manifest and the two bundles are each fetched once, however many missions use them.
    EXPECT_THAT(m_Fetched, ElementsAre("Android", "scene_level6", "scene_market"));
    // Missions 11, 16 and 19 each took a reference to this bundle.
    EXPECT_EQ(LevelBundleManager::ReferenceCount("scene_market"), 3);
}

TEST_F(MenuMissionTest, AShortLoadoutStartsItsMissionWithoutTheEvent) {
    // The event reads two weapons and two items. With one entry it is left out, but the level must
    // still load.
    CheckedStore().SetStringArray("EquippedWeapons", {"1Pistol"});
    ChooseMission(1);
    Play();
    EXPECT_THAT(m_LoadedScenes, ElementsAre("level1"));
    EXPECT_THAT(SentEvents(), testing::IsEmpty());
}

TEST_F(MenuMissionTest, ABundleIsDownloadedOnceAndThenComesFromTheCache) {
    // The run gets a folder for its cache, and the restart drops what the fixture had set up, so
    // the menu is started again.
    Restart(TemporaryFolder());
    StartRun();
    // Holding the request back keeps the download dialog open long enough to look at it.
    m_SlowBundle = "scene_level6";
    ChooseMission(6);
    Play();
    ASSERT_TRUE(m_SlowRequest);
    m_SlowRequest->SetProgress(0.5f);
    Step();
    EXPECT_TRUE(IsShown("Downloading_Dialog") && !IsShown("canvas_level_load"));
    // Half of the transfer shows as 55.50 percent, and the bar is filled to the same share.
    EXPECT_EQ(TextOf("Background/GameObject"), "55.50");
    EXPECT_FLOAT_EQ(Get<platform::Bar>("download_progress").Fill(), 0.555f);

    m_SlowRequest->Finish(m_HostedFiles["scene_level6"]);
    Step();
    EXPECT_TRUE(IsShown("canvas_level_load") && !IsShown("Downloading_Dialog"));
    Step(8);
    EXPECT_THAT(m_LoadedScenes, ElementsAre("level6"));

    OpenMenu();
    ChooseMission(7);
    // Within one run even the manifest is not asked for again.
    Play();
    EXPECT_EQ(SceneName(), "level6");
    EXPECT_THAT(m_Fetched, ElementsAre("Android", "scene_level6"));

    // The same folder is used again, so only the manifest is fetched anew and the bundle comes
    // from the cache. The list of fetched names goes on from the earlier run.
    Restart(TemporaryFolder());
    StartRun();
    ChooseMission(6);
    Play();
    EXPECT_EQ(SceneName(), "level6");
    EXPECT_THAT(m_Fetched, ElementsAre("Android", "scene_level6", "Android"));
}

TEST_F(MenuMissionTest, AFailedDownloadWorksOnRetry) {
    // Empties the host and keeps the files for later, so even the manifest is answered with a 404.
    const auto files = std::exchange(m_HostedFiles, {});
    ChooseMission(6);
    Play();
    ExpectFailedDownload(
        "Failed downloading bundle Android from http://host/karvelo2018/Android/Android: 404 Not Found");
    // An answer arrives this time but cannot be read as a bundle, which must be reported and not
    // cached.
    m_HostedFiles["Android"] = "<html>";
    Play();
    ExpectFailedDownload("Android is not a valid level bundle.");

    m_HostedFiles = files;
    // A readable bundle under the wrong name: its bytes do not have the hash that the manifest
    // lists for this one.
    m_HostedFiles["scene_level6"] = files.at("scene_market");
    Play();
    ExpectFailedDownload("does not match");

    m_HostedFiles = files;
    Play();
    EXPECT_THAT(m_LoadedScenes, ElementsAre("level6"));
    // The failed attempts must not have left further managers behind.
    EXPECT_EQ(platform::FindObjectsNamed("LevelBundleManager").size(), 1u);
}

TEST_F(MenuMissionTest, ALevelWaitsForItsDependenciesAndLoadsOnce) {
    Host("shared", {});
    // Replaces the manifest entries made at the start, so that these bundles have dependencies or
    // other content.
    Host("scene_level6", {"level6"}, {"shared"});
    Host("scene_market", {"level_market"}, {"../secret"});
    Host("scene_challenge", {"another"});

    // The request for the bundle itself stays open, so the failure below can only come from the
    // name of its dependency. That name is not asked of the host.
    m_SlowBundle = "scene_market";
    ChooseMission(11);
    Play();
    ExpectFailedDownload("../secret");
    EXPECT_THAT(m_Fetched, ElementsAre("Android", "scene_market"));
    // This bundle downloads well but holds another scene, so the error names the scene that was
    // wanted.
    Click("btn_daily_pistol");
    Play();
    ExpectFailedDownload("level_challenge");

    // The level's own bundle is answered at once and only the dependency is held back, so the menu
    // must stay until that arrives.
    m_SlowBundle = "shared";
    ChooseMission(6);
    Play();
    EXPECT_EQ(SceneName(), "Demo1");
    m_SlowRequest->Finish(m_HostedFiles["shared"]);
    Step(8);
    // Two finished downloads must still lead to a single load.
    EXPECT_THAT(m_LoadedScenes, ElementsAre("level6"));
}

}  // namespace
