#pragma once

#include <set>
#include <string>

#include "game/play/kit/core/utility.h"
#include "game/play/kit/inventory/inventory.h"

class rk_PlayerEventHandler;
class rk_Weapon;
class rk_WeaponHandler;

/// The player's inventory. Each weapon's identifier names its bank: firing depletes it and reloading refills it.
class rk_PlayerInventory : public rk_Inventory {
public:
    static void Describe(platform::Type<rk_PlayerInventory>& type);

    // When a weapon that arrives is wielded at once.
    bool Always = false;
    bool IfUnarmed = true;
    bool IfOutOfAmmo = true;
    bool IfNotPresent = true;
    bool FirstTimeOnly = true;

    bool ResetOnRespawn = true;

    /// Null without a weapon, or for one that has no bank.
    Bank* CurrentWeaponBank() const;
    std::vector<BankType> ThrownWeaponBankTypes() const;
    std::vector<Bank*> ThrownWeaponBanks() const;

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnItemReceived(const ItemType& type, int id, bool held_before) override;
    void OnLooseUnitsReceived(const UnitType& type) override;
    void OnItemRemoved() override { UnwieldMissingWeapon(); }

private:
    bool CanStart_SetWeapon();
    void OnStop_SetWeapon() { UnwieldMissingWeapon(); }
    bool OnAttempt_DepleteAmmo();
    bool OnAttempt_RefillCurrentWeapon();
    bool OnAttempt_AddItem(const platform::Value& record);
    bool OnAttempt_RemoveItem(const platform::Value& record);
    int OnMessage_GetItemCount(const std::string& type_name);
    int OnValue_CurrentWeaponAmmoCount() const;
    void SetOnValue_CurrentWeaponAmmoCount(int count);
    int OnValue_CurrentWeaponMaxAmmoCount() const;
    int OnValue_CurrentWeaponClipCount() const;
    std::shared_ptr<platform::Texture> OnValue_CurrentAmmoIcon() const;

    rk_PlayerEventHandler* Player() const;
    std::span<const Ref<rk_Weapon>> Weapons() const;
    const rk_Weapon* CurrentWeapon() const;
    /// Reports a weapon that has none.
    const rk_ItemIdentifier* RequireIdentifier(const rk_Weapon* weapon) const;
    rk_ItemInstance* ItemOf(const rk_Weapon* weapon) const;
    bool NeedsAnotherWeapon() const;
    template <class Predicate>
    void WieldFirst(Predicate suits);
    void UnwieldMissingWeapon();

    std::set<ItemType> m_PreviouslyOwnedItems;
    rk_Cached<rk_PlayerEventHandler> m_Player;
    rk_Cached<rk_WeaponHandler> m_WeaponHandler;
};

/// The name under which older scenes know it.
class rk_FPInventory : public rk_PlayerInventory {};
