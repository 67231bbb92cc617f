/*
 * Requests rewarded adverts and credits the player when one has been watched. Each button method
 * records the wanted reward in `reward_type` and then asks for an advert; the result arrives later
 * through a callback, which reads that field to decide what to pay. Amounts are kept in the
 * checked store, and the menu shows a reward only after it has been credited.
 */
#include "game/meta/ad_manager.h"

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/shop.h"
#include "game/meta/profile.h"
#include "platform/scene/describe.h"
#include "platform/services/storage/checked_settings.h"

using platform::AdvertResult;
using platform::CheckedStore;

namespace {

constexpr std::string_view kDefaultAdvertZone = "rewardedVideo";
constexpr std::string_view kAdvertForNothing = "ForMe";
constexpr std::string_view kAdvertForEnergy = "Energy";
constexpr std::string_view kAdvertForGems = "Gem";
constexpr int kGemsPerAdvert = 2;

platform::Adverts& AdvertService() { return platform::Engine::State<platform::Adverts>(); }

// The coin display is refreshed only if a menu helper exists, but the reward is shown either way.
// Call it after the store has been updated.
void ShowAdvertReward(menu::ShownReward reward) {
    if (MenuHelper* helper = MenuHelper::Find()) helper->SetCoins();
    menu::ShowReward(reward, 1, 1);
}

}  // namespace

void AdManager::Describe(platform::Type<AdManager>& type) {
    type.Fields(FIELD(gameID), FIELD(reward_type));
    type.Methods(METHOD(show_for_Free), METHOD(show_for_Energy), METHOD(show_for_Gems), METHOD(ShowAd),
                 METHOD(WaitForAd));
}

void AdManager::OnCreate() { AdvertService().Initialize(gameID, /*test_mode=*/true); }

void AdManager::show_for_Free() { ShowFor(kAdvertForNothing); }

void AdManager::show_for_Energy() { ShowFor(kAdvertForEnergy); }

void AdManager::show_for_Gems() {
    platform::Log("reklam_click");
    platform::Log(gameID);
    ShowFor(kAdvertForGems);
}

// The reward has to be set before the advert is shown, as the callback knows it only from this
// field. It stays set even if no advert was ready.
void AdManager::ShowFor(std::string_view reward) {
    reward_type = reward;
    ShowAd(kDefaultAdvertZone);
}

void AdManager::ShowAd(std::string_view zone) {
    const std::string placement(zone == kDefaultAdvertZone ? "" : zone);
    if (!AdvertService().IsReady(placement)) return;
    AdvertService().Show(placement, *this, [this](AdvertResult result) { AdCallbackhandler(result); });
}

// Any result other than failed or skipped counts as watched. The time of the advert is saved
// before paying, so it is recorded for "ForMe" as well, which pays nothing.
void AdManager::AdCallbackhandler(AdvertResult result) {
    if (result == AdvertResult::Failed) return platform::Log("I swear this has never happened to me before");
    if (result == AdvertResult::Skipped) return platform::Log("Ad skipped. Son, I am dissapointed in you");
    platform::Log("Ad Finished. Rewarding player...");
    CheckedStore().SetFloat(profile::kLastAdShowTime, platform::GameTime());
    PayReward();
}

void AdManager::PayReward() {
    if (reward_type == kAdvertForEnergy && CheckedStore().VerifyInt(profile::kEnergy)) {
        // It is the energy that has to pass its check, not the count of drinks.
        const double drinks = CheckedStore().GetInt(menu::kEnergyDrinkId);
        // Adds one drink, so 4 become 5.
        CheckedStore().SetInt(menu::kEnergyDrinkId, platform::TruncateToInt(drinks + 1));
        ShowAdvertReward(menu::ShownReward::EnergyDrink);
    } else if (reward_type == kAdvertForGems && profile::Add(profile::kGem, kGemsPerAdvert)) {
        ShowAdvertReward(menu::ShownReward::GemPairs);
    }
}

platform::Routine AdManager::WaitForAd() {
    // Remembers the current scale so that the end restores it, whatever it was, instead of
    // assuming 1.
    const float time_scale = platform::TimeScale();
    platform::SetTimeScale(0);
    // Waits one frame before the first check, which gives the advert time to come up; otherwise
    // the loop could end at once.
    co_await platform::NextFrame();
    while (AdvertService().IsShowing()) co_await platform::NextFrame();
    platform::SetTimeScale(time_scale);
}

void Ads::Describe(platform::Type<Ads>& type) { type.Methods(METHOD(HandleLoaded)); }

void Ads::HandleLoaded() { platform::LogWarning("yuklendi"); }
