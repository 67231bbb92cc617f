// Crates and their loot, the energy items, and the dialog that shows a reward.

#include <algorithm>

#include "game/meta/menu/menu_helper.h"
#include "game/meta/menu/menu_scene.h"
#include "game/meta/menu/progress.h"
#include "game/meta/menu/shop.h"
#include "game/play/names.h"
#include "platform/machines/state_machine.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;
using platform::Rng;

namespace {

// Matches the fullest crates, which use one slot for money, two for consumables and one for the
// bonus.
constexpr int kRewardSlotCount = 4;

struct RewardLook {
    int Unit;  ///< The amount for a multiplier of 1.
    std::string_view Text;
    std::string_view Sprite;
};

// What RandomReward can pay: the profile entry that grows, and how the amount is shown.
struct LootKind {
    std::string_view Key;
    RewardLook Look;
};

// The order carries meaning, as rewards are drawn by index: 0 and 1 are money, 2 to 8 consumables,
// 9 to 11 crates from the least to the best. The three constants below mark these borders and must
// move with the rows.
constexpr LootKind kLootKinds[] = {
    {profile::kGem, {2, " Gems", "gems"}},
    {profile::kGold, {500, " Gold", "coin"}},
    {kGrenadeId, {1, " Grenade", "item_grenade"}},
    {kFirstAidKitId, {1, " First Aid Kit", "item_firstaidkit"}},
    {kAmmoBoxId, {1, " Ammo Box", "item_ammobox"}},
    {kAdrenalineId, {1, " Adrenalin", "item_adrenalin"}},
    {kEpicBulletId, {1, " Epic Bullet", "item_epicbullet"}},
    {menu::kEnergyDrinkId, {1, " Energy Drink", "item_energydrink"}},
    {menu::kCannedFishId, {1, " Canned Fish", "item_cannedfish"}},
    {menu::kBronzeCrateId, {1, " Bronze Crate", "item_bronzebox"}},
    {menu::kSilverCrateId, {1, " Silver Crate", "item_silverbox"}},
    {menu::kGoldCrateId, {1, " Gold Crate", "item_goldbox"}},
};
constexpr int kGemLoot = 0;
constexpr int kFirstConsumableLoot = 2;
constexpr int kFirstCrateLoot = 9;

/// By `menu::ShownReward`. The two packages have pictures of their own.
constexpr RewardLook kShownRewards[] = {
    {2, " Gems", "gems"},
    {1, " Energy Drink", "item_energydrink"},
    {1, " Gold", ""},
    {1, " Gem", ""},
    {1, " Golds", "coin"},
    {1, " X FIRST AID KIT", "item_firstaidkit"},
    {1, " X BRONZE CRATE", "item_bronzebox"},
    {1, " X GRENADE", "item_grenade"},
    {1, " X MAGNUM REVOLVER", "item_revolver"},
};

/// A slot that always pays: `Lucky` times in `OutOf` with the higher multiplier.
struct SureLoot {
    int Lucky, OutOf;
    int LuckyMultiplier, Multiplier;
};

/// A crate's last slot: of `OutOf` times, `Gems` pay gems, `Items` an item, and the rest nothing.
struct BonusLoot {
    int Gems, Items, OutOf;
    int GemMultiplier, ItemMultiplier;
    int LesserCrates;  ///< How many kinds of crate are among the items; those come singly.
};

struct CrateLoot {
    std::string_view Id;
    SureLoot Money;
    SureLoot Consumable;
    int ConsumableSlots;
    BonusLoot Bonus;
};

// In the bronze row, money comes double on 2 rolls of 12, and so does the single consumable on 2
// of 14. Its bonus die has 11 sides: 1 and 2 pay gems, 3 an item, and 4 to 11 nothing.
constexpr CrateLoot kCrateLoot[] = {
    {menu::kBronzeCrateId, {2, 12, 2, 1}, {2, 14, 2, 1}, 1, {2, 1, 11, 2, 1, 0}},
    {menu::kSilverCrateId, {2, 10, 4, 2}, {1, 10, 2, 1}, 2, {3, 2, 13, 4, 2, 1}},
    {menu::kGoldCrateId, {3, 12, 6, 3}, {3, 12, 3, 2}, 2, {3, 2, 10, 6, 3, 2}},
};

// Range leaves out its upper end, hence the 1 added: 12 sides give 1 to 12.
int RollLootDie(int sides) { return Rng().Range(1, sides + 1); }

// The kind is drawn from first_kind up to, but not including, end_of_kinds. A gold crate's money
// on a roll of 1 to 3 has multiplier 6, so it is 12 gems or 3000 gold; otherwise it is 6 gems or
// 1500 gold.
void PaySureLoot(MenuHelper& helper, const SureLoot& loot, int slot, int first_kind, int end_of_kinds) {
    const int multiplier = RollLootDie(loot.OutOf) <= loot.Lucky ? loot.LuckyMultiplier : loot.Multiplier;
    helper.RandomReward(Rng().Range(first_kind, end_of_kinds), slot, multiplier);
}

void PayBonusLoot(MenuHelper& helper, const BonusLoot& loot, int slot) {
    const int roll = RollLootDie(loot.OutOf);
    if (roll <= loot.Gems) return helper.RandomReward(kGemLoot, slot, loot.GemMultiplier);
    if (roll > loot.Gems + loot.Items) return;
    // The lesser crates lengthen the range past the consumables: with 0 it draws 2 to 8, and with
    // 2 it draws 2 to 10, adding bronze and silver.
    const int kind = Rng().Range(kFirstConsumableLoot, kFirstCrateLoot + loot.LesserCrates);
    helper.RandomReward(kind, slot, kind >= kFirstCrateLoot ? 1 : loot.ItemMultiplier);
}

// Slots count from 1 and fill in order: a bronze crate uses 1 to 3, the others 1 to 4. The last
// one may stay unused, as its bonus can be nothing.
void PayCrateLoot(MenuHelper& helper, const CrateLoot& crate) {
    int slot = 1;
    PaySureLoot(helper, crate.Money, slot++, kGemLoot, kFirstConsumableLoot);
    for (int i = 0; i < crate.ConsumableSlots; ++i) {
        PaySureLoot(helper, crate.Consumable, slot++, kFirstConsumableLoot, kFirstCrateLoot);
    }
    PayBonusLoot(helper, crate.Bonus, slot);
}

MenuObject RewardSlot(MenuObject slots, int slot) { return slots["rew" + std::to_string(slot)]; }

int RewardAmount(const RewardLook& look, int multiplier) {
    // Multiplied as double, so that a large multiplier cannot overflow int before the conversion.
    return platform::TruncateToInt(static_cast<double>(look.Unit) * multiplier);
}

void ShowInRewardSlot(MenuObject slot, const RewardLook& look, int multiplier) {
    slot.Show();
    slot["img_reward/txt_reward"].SetText(std::to_string(RewardAmount(look, multiplier)).append(look.Text));
    // Without a sprite name the slot keeps the picture that it has.
    if (!look.Sprite.empty()) slot["img_reward"].SetSprite(look.Sprite);
}

}  // namespace

// An energy item is consumed at once. A crate only gets its preview's "open_box" event; its loot
// is paid by OpenMilitaryCrate.
void MenuHelper::UseEquippedItem(std::string_view item_id) {
    if (item_id == menu::kEnergyDrinkId || item_id == menu::kCannedFishId) ConsumeEnergyItem(item_id);
    if (menu::IsCrate(item_id)) menu::Previews()[item_id].Send("open_box");
}

void MenuHelper::ConsumeEnergyItem(std::string_view item_id) {
    if (CheckedStore().GetInt(item_id) < 1) return;
    const std::optional<int> energy = profile::VerifiedInt(profile::kEnergy);
    // The drink or fish is taken only if the energy can be verified, and energy is given only if
    // the item was really taken.
    if (energy && profile::Add(item_id, -1)) {
        // A drink has no upper limit, and fish gives exactly a full bar even to someone who had more.
        const int after_drink = platform::TruncateToInt(std::max(*energy, 0) + 1.0);
        menu::StoreEnergy(item_id == menu::kCannedFishId ? menu::kFullEnergy : after_drink);
    }
    SetCoins();
    platform::SendEvent(platform::GlobalVariables().Get<SceneObject*>(menu::kActiveWeaponObject),
                        platform::kClickEvent);
    SetItemCounts();
}

void MenuHelper::OpenMilitaryCrate(std::string_view crate_id) {
    const CrateLoot* crate = std::ranges::find(kCrateLoot, crate_id, &CrateLoot::Id);
    if (crate != std::end(kCrateLoot)) PayCrateLoot(*this, *crate);
    // The count goes down by one and stops at 0: 3 becomes 2, and 0 stays 0.
    if (const auto count = profile::VerifiedInt(crate_id)) CheckedStore().SetInt(crate_id, std::max(*count, 1) - 1);
    SetItemCounts();
}

// Shows one reward in its slot and pays it into the profile. The slot appears even if random_no is
// out of range, in which case nothing is paid.
void MenuHelper::RandomReward(int random_no, int slot, int katsayi) {
    const MenuObject shown = RewardSlot(MenuObject::Named("content_reward"), slot);
    shown.Show();
    if (random_no < 0 || random_no >= std::ssize(kLootKinds)) return;

    const auto& [key, look] = kLootKinds[random_no];
    ShowInRewardSlot(shown, look, katsayi);
    // The same calculation as for the text, so the player gets exactly the amount shown.
    profile::Add(key, RewardAmount(look, katsayi));
    // Only gems and gold, the first two rows, change the balance on display.
    if (random_no < kFirstConsumableLoot) SetCoins();
}

// Shows a reward without paying it. Its numbers index kShownRewards, not the loot table: 1 is an
// energy drink here but gold in RandomReward.
void MenuHelper::GiveReward(int random_no, int slot, int katsayi) {
    const MenuObject slots = MenuObject::Named("Video_Reward_Dialog")["Dialog/txt_title/scroll_reward/content_reward"];
    // Clears slots left over from an earlier showing: for slot 2 it hides 4 and then 3. A slot
    // below 1 hides none.
    for (int later = kRewardSlotCount; slot >= 1 && later > slot; --later) RewardSlot(slots, later).Hide();
    if (random_no < 0 || random_no >= std::ssize(kShownRewards)) return;

    const RewardLook& look = kShownRewards[random_no];
    // The two packages are the rows without a sprite. They go to a panel of their own, where
    // showing one hides the other.
    if (!look.Sprite.empty()) return ShowInRewardSlot(RewardSlot(slots, slot), look, katsayi);
    const MenuObject packages = MenuObject::Named("pp_content_reward_packages");
    const bool is_gold = random_no == static_cast<int>(menu::ShownReward::GoldPackage);
    ShowInRewardSlot(packages[is_gold ? "gold1" : "gem1"], look, katsayi);
    packages[is_gold ? "gem1" : "gold1"].Hide();
}

void MenuHelper::CheckEnergyDrinkExits() {
    const std::optional<int> drinks = profile::VerifiedInt(menu::kEnergyDrinkId);
    // A count that fails verification leaves the button as it was.
    if (drinks) MenuObject::Named("content_reward_energyy")["energy_energydrink"].Show(*drinks > 0);
}
