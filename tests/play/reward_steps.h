#pragma once

#include "scripted_player.h"

/// A scripted player who also comes back for the menu's rewards.
class RewardSteps : public ScriptedPlayer {
protected:
    /// Moves the game's and the server's clock on and starts the menu afresh, as after a pause between two sittings.
    void ComeBackAfter(double hours);

    /// Claims and collects the daily reward. False when its dialog does not offer one.
    bool ClaimDailyReward();
    /// Claims and collects yesterday's prize. False when the winners' dialog does not offer one. The daily reward's
    /// dialog lies over that one, so it comes first.
    bool ClaimPrize();

private:
    bool ClaimAndCollect(const std::string& claim_button, const std::string& reward_dialog);
};
