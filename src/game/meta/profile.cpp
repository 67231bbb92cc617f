/*
 * Reads and writes the saved profile in the checked store, so that callers deal in loadouts, flags
 * and amounts. `VerifiedInt` and `VerifiedLoadout` give an empty optional for an entry that fails
 * its check, which keeps it apart from a genuine 0 or an empty slot.
 */
#include "game/meta/profile.h"

#include <algorithm>

#include "platform/math/scalar.h"
#include "platform/services/storage/checked_settings.h"

using platform::CheckedStore;

namespace profile {

Loadout ReadLoadout() {
    const std::vector<std::string>& stored = CheckedStore().GetStringArray(kEquippedWeapons);
    Loadout loadout;
    loadout.fill(std::string(kEmptySlot));
    // The smaller size bounds the copy both ways: two stored ids leave the item slots empty, and
    // of six only the first four are taken.
    std::copy_n(stored.begin(), std::min(stored.size(), loadout.size()), loadout.begin());
    return loadout;
}

std::optional<Loadout> VerifiedLoadout() {
    if (!CheckedStore().VerifyArray(kEquippedWeapons)) return std::nullopt;
    return ReadLoadout();
}

void WriteLoadout(const Loadout& loadout) {
    CheckedStore().SetStringArray(kEquippedWeapons, {loadout.begin(), loadout.end()});
}

std::string EquippedItem(int slot) {
    const std::optional<Loadout> loadout = VerifiedLoadout();
    // The items follow the two weapons, so item slot 1 is index 2 and item slot 2 is index 3.
    return loadout && (slot == 1 || slot == 2) ? (*loadout)[slot + 1] : std::string(kEmptySlot);
}

std::optional<int> VerifiedInt(std::string_view key) {
    if (!CheckedStore().VerifyInt(key)) return std::nullopt;
    return CheckedStore().GetInt(key);
}

bool Add(std::string_view key, int amount) {
    const std::optional<int> held = VerifiedInt(key);
    // The sum is formed as a double, because 2147483647 + 1 would overflow an int.
    if (held) CheckedStore().SetInt(key, platform::TruncateToInt(static_cast<double>(*held) + amount));
    return held.has_value();
}

bool IsFlagSet(std::string_view key) { return CheckedStore().GetString(key) == "yes"; }

void SetFlag(std::string_view key, bool set) { CheckedStore().SetString(key, set ? "yes" : "no"); }

int PurchasePosition(std::string_view weapon_id) {
    const std::vector<std::string>& purchased = CheckedStore().GetStringArray(kPurchasedWeapons);
    const auto found = std::ranges::find(purchased, weapon_id);
    return found == purchased.end() ? -1 : static_cast<int>(found - purchased.begin());
}

}  // namespace profile
