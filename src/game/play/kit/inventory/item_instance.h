#pragma once

#include "game/play/kit/inventory/item_type.h"

/// One item in an inventory.
class rk_ItemInstance {
public:
    rk_ItemInstance(std::shared_ptr<rk_ItemType> type, int id) : Type(std::move(type)), ID(id) {}
    virtual ~rk_ItemInstance() = default;

    std::shared_ptr<rk_ItemType> Type;
    int ID;  ///< 0 for an item that is not told from others of its type.
};

/// A container of units: a weapon's magazine or, without a type, an inventory's reserve of loose units.
class rk_UnitBankInstance : public rk_ItemInstance {
public:
    static constexpr int kUnlimited = -1;

    rk_UnitBankInstance(const std::shared_ptr<rk_UnitBankType>& type, int id)
        : rk_ItemInstance(type, id), UnitType(type->Unit) {}
    explicit rk_UnitBankInstance(std::shared_ptr<rk_UnitType> unit_type)
        : rk_ItemInstance(nullptr, 0), UnitType(std::move(unit_type)) {}

    std::shared_ptr<rk_UnitType> UnitType;
    int Count = 0;

    bool IsInternal() const { return !Type; }
    const rk_UnitBankType* BankType() const { return static_cast<const rk_UnitBankType*>(Type.get()); }

    /// The type's, for a bank that has one.
    int Capacity() const { return Type ? BankType()->Capacity : m_Capacity; }
    void SetCapacity(int capacity);
    bool IsFull() const { return Capacity() != kUnlimited && Count >= Capacity(); }

    // Each moves as many of the units as it can.
    bool TryGiveUnits(int amount);
    bool TryRemoveUnits(int amount);
    /// Gives the number of units that were cut off.
    int ClampToCapacity();

private:
    int m_Capacity = kUnlimited;
};
