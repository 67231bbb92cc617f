// The play window: the mission or challenge that is chosen, and whether it may start.

#include <algorithm>

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/progress.h"
#include "game/meta/score_calculator.h"
#include "game/play/weapon_stats.h"
#include "platform/math/date_time.h"
#include "platform/math/format.h"
#include "platform/services/analytics.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;
using platform::DateTime;

namespace {

constexpr std::string_view kDailyPistol = "daily_pistol";
constexpr std::string_view kDailyWeaponTry = "weapon_try";
constexpr int kSecondChallengeFee = 2;  ///< Gems.
// These must agree with the first missions in level_loading.cpp's kBundledLevels. A mission listed
// here sends "download_level", any other "load_level".
constexpr int kFirstMissionsOfBundles[] = {6, 11};

MenuObject DifficultyPanel() { return MenuObject::Named("difficulty_stats"); }
MenuObject MissionPanel() { return MenuObject::Named("mission_stats"); }
MenuObject NextMissionButton() { return MenuObject::Named("txt_mission_no")["next_mission_btn"]; }
MenuObject PreviousMissionButton() { return MenuObject::Named("txt_mission_no")["previous_mission_btn"]; }

// The stored number goes one past the last mission once that is won, so it is capped before use.
int HighestPlayableMission() {
    return std::min(CheckedStore().GetInt(profile::kLastMission), WeaponStats::kMissionCount);
}

/// A start that lies in the future counts too, so that setting the clock back gains nothing.
bool WasPlayedToday(std::string_view key) {
    // A missing or unreadable time counts as not played. The comparison is with the start of
    // today, not with 24 hours ago: a start at 23:50 no longer counts at 00:10.
    const auto last_start = DateTime::Parse(CheckedStore().GetString(key), DateTime::kRoundTrip);
    return last_start && *last_start >= platform::Engine::Current().GetCalendar().Now().Date();
}

// The time is stored before the event goes out, so the day's turn is used up when the download is
// requested, whatever becomes of it.
void StampAndDownloadChallenge(std::string_view key) {
    CheckedStore().SetString(key, platform::Engine::Current().GetCalendar().Now().Format(DateTime::kRoundTrip));
    menu::PlayButton().Send("download_level");
}

// This challenge can be played again on the same day: the first start is free and later ones cost
// the fee, so the play button always shows.
void ShowPistolChallengeStatus(MenuObject panel) {
    const bool has_fee = WasPlayedToday(profile::kDailyLastPlayTime);
    panel["btn_play_mission"].Show();
    panel["txt_reward_value"].SetText(has_fee ? std::to_string(kSecondChallengeFee) + " " : "FREE");
    panel["txt_reward_value/gold"].Show(has_fee);
    panel["txt_mission"].SetText("Join Daily Pistol Challenge to get 100 GEM reward.");
    panel["text_difficulty"].SetText("ENTRY FEE");
}

void ShowWeaponTryOutStatus(MenuObject panel) {
    const bool is_used_up = WasPlayedToday(profile::kDailyWeaponTryLastPlayTime);
    // One start a day: once it is used the button goes away, with no paid second try.
    panel["btn_play_mission"].Show(!is_used_up);
    panel["txt_reward_value"].SetNumber(ScoreCalculator::kTryOutReward);
    panel["txt_reward_value/gold"].Show();
    panel["txt_mission"].SetText(is_used_up ? "You already played today, come tomorrow for new weapon try!"
                                            : "Join Daily Weapon Try Challenge, Use different weapons everyday!");
    panel["text_difficulty"].SetText("REWARD");
}

// Only checks the energy. The unit is taken by ActivateCurrentMission, when the mission's own
// scene starts. An energy value that fails verification starts nothing.
void StartMissionIfRested() {
    const std::optional<int> energy = profile::VerifiedInt(profile::kEnergy);
    if (!energy) return;
    if (*energy < 1) {
        menu::PlayButton().Send("no_energy");
        // Brings a negative value back to 0.
        return CheckedStore().SetInt(profile::kEnergy, 0);
    }
    const bool opens_bundle = std::ranges::count(kFirstMissionsOfBundles, menu::SelectedMission()) > 0;
    menu::PlayButton().Send(opens_bundle ? "download_level" : "load_level");
}

void StartWeaponTryOut() {
    if (WasPlayedToday(profile::kDailyWeaponTryLastPlayTime)) return;
    StampAndDownloadChallenge(profile::kDailyWeaponTryLastPlayTime);
    // The event names the player's own first weapon, not the one that is tried.
    const std::string weapon = profile::ReadLoadout()[0];
    // The challenge has already been started here; an empty first slot only leaves out the event.
    if (menu::IsEmptySlot(weapon)) return;
    platform::Engine::State<platform::Analytics>().Send("level_weapon_try", {{"weapon_name", weapon}});
}

}  // namespace

void MenuHelper::SetMissionDefinitions() {
    const int mission = menu::SelectedMission();
    if (mission > 1) PreviousMissionButton().Show();
    const MenuObject panel = MissionPanel();
    panel["btn_play_mission"].Show();
    // The checks come before the tables are read: they count from 0, so mission 1 is row 0 and
    // mission 0 would be row -1. On a return here the panel keeps its earlier texts.
    if (mission < 1 || !CheckedStore().VerifyInt(profile::kCurrentMission)) return;

    const auto [difficulty, reward] = WeaponStats::Mission_Difficulty_Reward[mission - 1];
    DifficultyPanel()["txt_difficulty_value"].SetNumber(difficulty);
    DifficultyPanel()["txt_mission_no"].SetText("MISSION " + std::to_string(mission) + "/20");
    panel["txt_reward_value"].SetNumber(reward);
    panel["txt_mission"].SetText(WeaponStats::Mission_Definitions[mission - 1]);
    panel["text_difficulty"].SetText("REWARD");
}

// Moves the selection to the highest playable mission before the panel is filled, which also
// brings a number past the last mission back into range.
void MenuHelper::SetMissionDefinionsOnLoad() {
    CheckedStore().SetInt(profile::kCurrentMission, HighestPlayableMission());
    SetMissionDefinitions();
}

// With 7 as the highest playable mission, going on from 5 selects 6 and keeps the next button,
// going on from 6 selects 7 and hides it, and from 7 the selection stays.
void MenuHelper::nextMission() {
    const int mission = menu::SelectedMission() + 1;
    if (mission <= HighestPlayableMission()) {
        // Stored first, because SetMissionDefinitions takes the mission from the stored selection
        // and not from an argument.
        CheckedStore().SetInt(profile::kCurrentMission, mission);
        SetMissionDefinitions();
    }
    NextMissionButton().Show(mission < HighestPlayableMission());
    PreviousMissionButton().Show();
}

void MenuHelper::previousMission() {
    // The floor of 1 makes a selection of 0 or less come out as 0, which is not stored. From 2 it
    // gives 1, which is stored, and the previous button hides.
    const int mission = std::max(menu::SelectedMission(), 1) - 1;
    if (mission > 0) {
        CheckedStore().SetInt(profile::kCurrentMission, mission);
        SetMissionDefinitions();
    }
    PreviousMissionButton().Show(mission > 1);
    NextMissionButton().Show();
}

// A name other than the two known ones leaves the title and the mission panel alone, but still
// sets the difficulty to 0.
void MenuHelper::SetChallengeDefinitions(std::string_view challenge) {
    const MenuObject title = DifficultyPanel()["txt_mission_no"];
    if (challenge == kDailyPistol) title.SetText("DAILY PISTOL CHALLENGE");
    if (challenge == kDailyWeaponTry) title.SetText("DAILY WEAPON TRYOUT");
    DifficultyPanel()["txt_difficulty_value"].SetNumber(0);
    CheckDailyChallengeStatus(challenge);
}

void MenuHelper::CheckDailyChallengeStatus(std::string_view challenge) {
    if (challenge == kDailyPistol) ShowPistolChallengeStatus(MissionPanel());
    if (challenge == kDailyWeaponTry) ShowWeaponTryOutStatus(MissionPanel());
}

void MenuHelper::SetPlayMenuWeaponUpgradeStatus(std::string_view level_kind) {
    const WeaponStats* stats = WeaponStats::Find();
    const bool is_try_out = level_kind == kWeaponTryOutScene;
    // A try-out needs a weapon for today; without one the panel keeps what it showed.
    if (!stats || (is_try_out && !WeaponStats::TryOutWeapon())) return;

    const MenuObject panel = MenuObject::Named("mission_definitions")["difficulty_stats"];
    const profile::Loadout loadout = menu::LoadoutFor(level_kind);
    if (is_try_out) panel["txt_only_weapon"].SetText("TODAY's WEAPON : " + stats->GetWeaponShortName(loadout[0]));

    for (const int slot : {0, 1}) {
        // Slots count from 0 but the panel's names from 1: slot 0 fills "txt_weapon1_name" and
        // "txt_weapon1_power".
        const std::string weapon = "weapon" + std::to_string(slot + 1);
        const MenuObject name = panel["txt_" + weapon + "_name"];
        const MenuObject power = panel["txt_" + weapon + "_power"];
        const bool is_filled = !menu::IsEmptySlot(loadout[slot]);
        name.Show(is_filled);
        power.Show(is_filled);
        // Hidden throughout a try-out, even for a filled slot.
        panel[weapon + "_upgrade_btn"].Show(is_filled && !is_try_out);
        if (!is_filled) continue;
        name.SetText(stats->GetWeaponShortName(loadout[slot]));
        const float firepower = CalculateWeaponcurrentPower(loadout[slot], is_try_out ? "weapon_try" : "normal");
        power.SetText(platform::FormatFixed(firepower, 0));
    }
}

// Checks whether the chosen play may start and answers with an event to the play button. It loads
// no scene itself; LevelDownloadorGetFromCache starts the download for the same choice.
void MenuHelper::LevelLoadEnergyCheck() {
    switch (menu::ChosenPlay()) {
        case menu::PlayChoice::Mission: return StartMissionIfRested();
        case menu::PlayChoice::PistolChallenge: return StartPistolChallenge();
        case menu::PlayChoice::WeaponTryOut: return StartWeaponTryOut();
        case menu::PlayChoice::None: return;
    }
}

void MenuHelper::StartPistolChallenge() {
    // The fee is settled before the new time is stored. Stamping first would make even the day's
    // first start look like a second one.
    const int fee = WasPlayedToday(profile::kDailyLastPlayTime) ? kSecondChallengeFee : 0;
    // This call also takes the gems. A refusal returns before the stamp, so the stored time stays
    // as it was.
    if (fee > 0 && !CheckisGemEnough(fee)) return menu::PlayButton().Send("no_gem");
    StampAndDownloadChallenge(profile::kDailyLastPlayTime);
    if (fee > 0) SetCoins();
    platform::Engine::State<platform::Analytics>().Send("level_challenge", {{"entry_fee", fee}});
}

// Pays as well as checks: of 3 gems a need of 2 leaves 1 and gives true, while a single gem stays
// untouched and gives false. A gem count that fails verification gives false too.
bool MenuHelper::CheckisGemEnough(int needed) {
    const std::optional<int> gems = profile::VerifiedInt(profile::kGem);
    return gems && *gems >= needed && profile::Add(profile::kGem, -needed);
}

void MenuHelper::SetLevelType(int level_type) { CheckedStore().SetInt(profile::kLevelType, level_type); }
