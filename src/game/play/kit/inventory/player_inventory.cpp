/*
 * Ties an inventory to the player's weapons: a weapon names its item through an rk_ItemIdentifier,
 * and ItemOf turns that into the item held, if there is one. The hooks for received items and
 * loose units decide whether to switch weapon and start SetWeapon with a one-based index, while
 * CanStart_SetWeapon accepts a weapon only if its item is held. Depleting and refilling work on
 * the bank of the current weapon through TryDeduct and TryReload. The event handler and the weapon
 * handler may be missing, so both are tested before use.
 */
#include "game/play/kit/inventory/player_inventory.h"

#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/weapons/weapon.h"
#include "game/play/kit/weapons/weapon_handler.h"
#include "platform/scene/describe.h"

namespace {

const rk_ItemIdentifier* IdentifierOfWeapon(const rk_Weapon* weapon) {
    return weapon ? weapon->Object().GetComponent<rk_ItemIdentifier>() : nullptr;
}

rk_Inventory::BankType BankTypeOfWeapon(const rk_Weapon* weapon) {
    const rk_ItemIdentifier* identifier = IdentifierOfWeapon(weapon);
    return identifier ? std::dynamic_pointer_cast<rk_UnitBankType>(identifier->Type) : nullptr;
}

}  // namespace

void rk_PlayerInventory::Describe(platform::Type<rk_PlayerInventory>& type) {
    type.Extends<rk_Inventory>();
    type.Fields(FIELD(Always), FIELD(IfUnarmed), FIELD(IfOutOfAmmo), FIELD(IfNotPresent), FIELD(FirstTimeOnly),
                FIELD(ResetOnRespawn));
    type.Methods(METHOD(CanStart_SetWeapon), METHOD(OnStop_SetWeapon), METHOD(OnAttempt_DepleteAmmo),
                 METHOD(OnAttempt_RefillCurrentWeapon), METHOD(OnAttempt_AddItem), METHOD(OnAttempt_RemoveItem),
                 METHOD(OnMessage_GetItemCount));
    type.Properties(PROPERTY(OnValue_CurrentWeaponAmmoCount), GETTER(OnValue_CurrentWeaponMaxAmmoCount),
                    GETTER(OnValue_CurrentWeaponClipCount), GETTER(OnValue_CurrentAmmoIcon));
}

void rk_PlayerInventory::OnEnable() {
    if (Player()) Player()->Register(this);
}

void rk_PlayerInventory::OnDisable() {
    if (Player()) Player()->Unregister(this);
}

void rk_PlayerInventory::Reset() {
    if (ResetOnRespawn) rk_Inventory::Reset();
}

rk_PlayerEventHandler* rk_PlayerInventory::Player() const { return m_Player.On(Object()); }

std::span<const Ref<rk_Weapon>> rk_PlayerInventory::Weapons() const {
    const rk_WeaponHandler* handler = m_WeaponHandler.On(Object());
    return handler ? handler->Weapons() : std::span<const Ref<rk_Weapon>>();
}

const rk_Weapon* rk_PlayerInventory::CurrentWeapon() const {
    const rk_WeaponHandler* handler = m_WeaponHandler.On(Object());
    return handler ? handler->CurrentWeapon() : nullptr;
}

const rk_ItemIdentifier* rk_PlayerInventory::RequireIdentifier(const rk_Weapon* weapon) const {
    const rk_ItemIdentifier* identifier = IdentifierOfWeapon(weapon);
    // A null weapon gives null without an error, since there may be no weapon in hand.
    if (weapon && !identifier) {
        platform::LogError("Error (" + rk_Utility::TextOf(*this) + ") Weapon '" + weapon->Object().Name() +
                           "' lacks an rk_ItemIdentifier component.");
    }
    return identifier;
}

rk_ItemInstance* rk_PlayerInventory::ItemOf(const rk_Weapon* weapon) const {
    const rk_ItemIdentifier* identifier = IdentifierOfWeapon(weapon);
    return identifier ? GetItem(identifier->Type, identifier->ID) : nullptr;
}

rk_UnitBankInstance* rk_PlayerInventory::CurrentWeaponBank() const {
    return dynamic_cast<Bank*>(ItemOf(CurrentWeapon()));
}

std::vector<rk_Inventory::BankType> rk_PlayerInventory::ThrownWeaponBankTypes() const {
    std::vector<BankType> types;
    for (const rk_Weapon* weapon : Weapons()) {
        const BankType type = BankTypeOfWeapon(weapon);
        if (type && weapon->AnimationType == rk_Weapon::Type::Thrown) types.push_back(type);
    }
    return types;
}

std::vector<rk_UnitBankInstance*> rk_PlayerInventory::ThrownWeaponBanks() const {
    std::vector<Bank*> banks;
    for (const BankType& type : ThrownWeaponBankTypes()) {
        // The cast holds because the give methods put items of a bank type in the list of banks.
        if (rk_ItemInstance* bank = GetItem(type)) banks.push_back(static_cast<Bank*>(bank));
    }
    return banks;
}

bool rk_PlayerInventory::NeedsAnotherWeapon() const {
    const rk_Weapon* held = CurrentWeapon();
    if (!held) return IfUnarmed;
    // Looks at the units loaded, not the reserve, so an empty weapon qualifies even with loose
    // units left. A weapon without a bank reads as 0, which is why melee is left out.
    return IfOutOfAmmo && held->AnimationType != rk_Weapon::Type::Melee && OnValue_CurrentWeaponAmmoCount() == 0;
}

template <class Predicate>
void rk_PlayerInventory::WieldFirst(Predicate suits) {
    int index = 0;
    for (const rk_Weapon* weapon : Weapons()) {
        // Raised before the test, so skipped weapons count too and the index is one-based, as
        // CanStart_SetWeapon expects. A refused start moves on to the next weapon.
        ++index;
        if (Player() && suits(weapon) && Player()->SetWeapon.TryStart(index)) return;
    }
}

void rk_PlayerInventory::OnItemReceived(const ItemType& type, int id, bool held_before) {
    // Runs before the early return, so an item received while the component is disabled still
    // counts as owned before.
    const bool is_first_time = m_PreviouslyOwnedItems.insert(type).second;
    const bool is_new = FirstTimeOnly ? is_first_time : IfNotPresent && !held_before;
    if (!IsActiveAndEnabled() || !(Always || NeedsAnotherWeapon() || is_new)) return;
    // Both sides look up a held item. If id 7 arrives behind another of its type, a weapon with id
    // 0 stands for the earlier one and does not match.
    WieldFirst([&](const rk_Weapon* weapon) { return ItemOf(weapon) == GetItem(type, id); });
}

void rk_PlayerInventory::OnLooseUnitsReceived(const UnitType& type) {
    if (!IsActiveAndEnabled() || !Player()) return;
    if (const Bank* bank = CurrentWeaponBank(); bank && bank->UnitType == type) {
        // Reloads only when the held weapon is empty; with units still loaded, the new ones just
        // stay in the reserve.
        if (bank->Count == 0) Player()->AutoReload.Try();
        return;
    }
    if (!Always && !NeedsAnotherWeapon()) return;
    WieldFirst([&](const rk_Weapon* weapon) {
        const BankType bank_type = BankTypeOfWeapon(weapon);
        return bank_type && bank_type->Unit == type;
    });
}

void rk_PlayerInventory::UnwieldMissingWeapon() {
    // A weapon without an identifier is left in hand, as its item can't be looked up.
    if (Player() && IdentifierOfWeapon(CurrentWeapon()) && !ItemOf(CurrentWeapon())) Player()->Unwield.Send();
}

bool rk_PlayerInventory::CanStart_SetWeapon() {
    if (!Player()) return false;
    const int index = Player()->SetWeapon.Argument();
    if (index == 0) return true;
    if (index < 1 || index > std::ssize(Weapons())) return false;
    return RequireIdentifier(Weapons()[index - 1]) && ItemOf(Weapons()[index - 1]);
}

bool rk_PlayerInventory::OnAttempt_DepleteAmmo() {
    const rk_Weapon* weapon = CurrentWeapon();
    const rk_ItemIdentifier* identifier = RequireIdentifier(weapon);
    if (!identifier) return false;
    if (weapon->AnimationType == rk_Weapon::Type::Melee) return true;
    // A throw takes its unit from the bank, so the bank is filled from the reserve first. The
    // result is ignored, because a full bank refuses: with 1 of 1 loaded and 4 in reserve, the
    // first throw leaves 0 and 4, and the next loads 1 and leaves 0 and 3.
    if (weapon->AnimationType == rk_Weapon::Type::Thrown) TryReload(identifier->Type, identifier->ID);
    return TryDeduct(BankTypeOfWeapon(weapon), identifier->ID, 1);
}

bool rk_PlayerInventory::OnAttempt_RefillCurrentWeapon() {
    const rk_ItemIdentifier* identifier = RequireIdentifier(CurrentWeapon());
    return identifier && TryReload(identifier->Type, identifier->ID);
}

bool rk_PlayerInventory::OnAttempt_AddItem(const platform::Value& record) {
    const auto* items = record.Peek<rk_ItemRecord>();
    // For a bank type Amount is the number of banks here, unlike in the start records, where it is
    // the units loaded into one.
    return items && TryGiveItems(items->Type, items->Amount);
}

bool rk_PlayerInventory::OnAttempt_RemoveItem(const platform::Value& record) {
    const auto* items = record.Peek<rk_ItemRecord>();
    return items && TryRemoveItems(items->Type, items->Amount);
}

int rk_PlayerInventory::OnMessage_GetItemCount(const std::string& type_name) {
    for (const auto& item : ItemInstances) {
        if (item->Type->Name() == type_name) return GetItemCount(item->Type);
    }
    for (const auto& bank : UnitBankInstances()) {
        if (bank->Type->Name() == type_name) return GetItemCount(bank->Type);
    }
    for (const auto& reserve : InternalUnitBanks()) {
        // A reserve has no Type, so its unit type gives the name.
        if (reserve->UnitType->Name() == type_name) return reserve->Count;
    }
    return 0;
}

int rk_PlayerInventory::OnValue_CurrentWeaponAmmoCount() const {
    const Bank* bank = CurrentWeaponBank();
    return bank ? bank->Count : 0;
}

void rk_PlayerInventory::SetOnValue_CurrentWeaponAmmoCount(int count) {
    // Clamped to the bank's capacity; the reserve is not touched.
    if (Bank* bank = CurrentWeaponBank()) SetUnitCount(*bank, count);
}

int rk_PlayerInventory::OnValue_CurrentWeaponMaxAmmoCount() const {
    const Bank* bank = CurrentWeaponBank();
    return bank ? bank->Capacity() : 0;
}

int rk_PlayerInventory::OnValue_CurrentWeaponClipCount() const {
    const Bank* bank = CurrentWeaponBank();
    // Counts loose units, not magazines: 30 in reserve for a bank of 10 gives 30, not 3.
    return bank ? GetUnitCount(bank->UnitType) : 0;
}

std::shared_ptr<platform::Texture> rk_PlayerInventory::OnValue_CurrentAmmoIcon() const {
    const Bank* bank = CurrentWeaponBank();
    return bank && bank->UnitType ? bank->UnitType->Icon : nullptr;
}
