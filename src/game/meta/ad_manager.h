#pragma once

#include <string>
#include <string_view>

#include "platform/platform.h"
#include "platform/services/adverts.h"

/// Shows rewarded adverts, and pays for one that was watched to its end.
class AdManager : public platform::Component {
public:
    static void Describe(platform::Type<AdManager>& type);

    std::string gameID;       ///< The project's id with the advert service.
    std::string reward_type;  ///< Of the latest request, by which any result is paid: "ForMe", "Energy" or "Gem".

    void show_for_Free();
    /// Pays an energy drink.
    void show_for_Energy();
    void show_for_Gems();

    /// Does nothing while no advert is ready.
    void ShowAd(std::string_view zone);
    void AdCallbackhandler(platform::AdvertResult result);
    /// Pauses the game for as long as an advert is on screen.
    platform::Routine WaitForAd();

protected:
    void OnCreate() override;

private:
    void ShowFor(std::string_view reward);
    void PayReward();
};

/// What is left of an older advert client.
class Ads : public platform::Component {
public:
    static void Describe(platform::Type<Ads>& type);

    void HandleLoaded();
};
