/*
 * Holds each claim on a prize until its web reply is done, then pays the gems if the server's
 * answer permits. `Await` queues a claim, `Interact` goes through the queue, and `Settle` reads
 * the status, adds the gems to the profile and only then updates the menu.
 */
#include "game/meta/online/prize_claims.h"

#include <utility>

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/online/score_server.h"
#include "game/meta/profile.h"
#include "platform/services/web/web.h"

namespace {

void ShowClaimedPrize(MenuObject claimant, int gems) {
    claimant.Send("success");
    claimant.Send("active");
    MenuHelper* helper = MenuHelper::Find();
    if (helper) helper->SetCoins();
    const MenuObject dialog = menu::Dialog("Purchase_Reward_Dialog");
    dialog.Show();
    dialog["Dialog/txt_title/txt_purchase_success"].SetText("Reward Claim Success");
    if (helper) helper->GiveReward(static_cast<int>(menu::ShownReward::GemPackage), 1, gems);
}

}  // namespace

void PrizeClaims::Await(std::shared_ptr<const platform::WebRequest> reply, int gems, SceneObject& claimant) {
    m_Pending.push_back({std::move(reply), gems, &claimant});
}

void PrizeClaims::Interact() {
    // Emptying the member first lets the loop put unfinished claims back without changing the list
    // that it walks.
    for (Claim& claim : std::exchange(m_Pending, {})) {
        if (claim.Reply->IsDone()) {
            Settle(claim);
        } else {
            m_Pending.push_back(std::move(claim));
        }
    }
}

void PrizeClaims::Settle(const Claim& claim) {
    const auto answer = score_server::ObjectOf(*claim.Reply);
    if (!answer) return;
    const std::string status = (*answer)["status"].Text();
    if (status == "already_claimed") return platform::Log("already_claimed");
    if (status == "error") return platform::Log("error in claim");
    if (status != "claimable") return;
    platform::Log("Claimable");
    // The display depends on the payment: when the gem entry fails its check, nothing is added and
    // no success is shown.
    if (profile::Add(profile::kGem, claim.Gems)) ShowClaimedPrize(MenuObject(claim.Claimant), claim.Gems);
}
