#pragma once

#include <memory>
#include <vector>

#include "game/play/kit/events/target_event.h"
#include "game/play/kit/inventory/item_instance.h"

/// Some items of one kind. For a bank, `Amount` is the units loaded into it.
struct rk_ItemRecord {
    static void Describe(platform::Type<rk_ItemRecord>& type);

    std::shared_ptr<rk_ItemType> Type;
    int ID = 0;
    int Amount = 1;
};

struct rk_ItemCap {
    static void Describe(platform::Type<rk_ItemCap>& type);

    std::shared_ptr<rk_ItemType> Type;
    int Cap = 1;
};

/// A store of plain items, unit banks and loose units, with optional caps by type and an optional limit of space.
/// An id below 1 means the first item of a type. A pointer to an item is good until that item is removed.
class rk_Inventory : public platform::Component {
public:
    using ItemType = std::shared_ptr<rk_ItemType>;
    using UnitType = std::shared_ptr<rk_UnitType>;
    using BankType = std::shared_ptr<rk_UnitBankType>;
    using Bank = rk_UnitBankInstance;

    /// By `Weight` the units inside a bank take space too; by `Volume` only loose ones do.
    enum class Mode { Weight, Volume };

    static constexpr int kUnlimited = -1;
    static constexpr int kUnidentified = -1;

    static void Describe(platform::Type<rk_Inventory>& type);

    bool CapsEnabled = false;
    bool AllowOnlyListed = false;  ///< With caps on, a type without a cap may not be held at all.
    bool SpaceEnabled = false;
    Mode SpaceMode = Mode::Weight;
    std::vector<std::unique_ptr<rk_ItemInstance>> ItemInstances;

    const std::vector<rk_ItemCap>& ItemCapInstances() const { return m_ItemCapInstances; }
    const std::vector<std::unique_ptr<Bank>>& UnitBankInstances() const { return m_UnitBankInstances; }
    const std::vector<std::unique_ptr<Bank>>& InternalUnitBanks() const { return m_InternalUnitBanks; }

    /// A bank arrives full. For a unit type, `id` is the amount.
    virtual bool TryGiveItem(const ItemType& type, int id);
    virtual bool TryGiveItems(const ItemType& type, int amount);
    virtual bool TryGiveUnitBank(const BankType& type, int units_loaded, int id);
    virtual bool TryGiveUnits(const UnitType& type, int amount);
    virtual bool TryGiveUnits(Bank& bank, int amount);

    virtual bool TryRemoveItem(const ItemType& type, int id);
    virtual bool TryRemoveItems(const ItemType& type, int amount);
    virtual bool TryRemoveUnitBank(const BankType& type, int id) { return TryRemoveItem(type, id); }
    virtual bool TryRemoveUnitBanks(const BankType& type, int amount) { return TryRemoveItems(type, amount); }
    virtual bool TryRemoveUnits(const UnitType& type, int amount);

    /// Moves units from the reserve into a bank; by default as many as it holds.
    virtual bool TryReload(const ItemType& type, int id, int amount = kUnlimited);
    virtual bool TryReload(Bank* bank, int amount = kUnlimited);
    /// Uses up units of a bank.
    virtual bool TryDeduct(const BankType& type, int id, int amount);

    virtual rk_ItemInstance* GetItem(const ItemType& type, int id = 0) const;
    virtual bool HaveItem(const ItemType& type, int id = 0) const { return GetItem(type, id) != nullptr; }
    /// The reserve of that unit type, made on first use.
    virtual Bank& GetInternalUnitBank(const UnitType& type);

    /// For a unit type, its reserve.
    virtual int GetItemCount(const ItemType& type) const;
    virtual int GetUnitCount(const UnitType& type) const;
    // These ignore caps and space.
    virtual void SetItemCount(const ItemType& type, int amount);
    virtual void SetUnitCount(const UnitType& type, int amount);
    virtual void SetUnitCount(Bank& bank, int amount);
    // These obey them, and answer whether the count came out as asked.
    virtual bool TrySetUnitCount(const UnitType& type, int amount);
    virtual bool TrySetUnitCount(Bank& bank, int amount);

    virtual int GetItemCap(const ItemType& type) const;
    /// With `clamp`, what is held beyond the cap is removed.
    virtual void SetItemCap(const ItemType& type, int cap, bool clamp = false);

    float TotalSpace() const { return std::max<float>(kUnlimited, m_TotalSpace); }
    virtual void SetTotalSpace(float space) { m_TotalSpace = space; }
    float UsedSpace() const { return m_UsedSpace; }
    /// Infinite when the total is unlimited.
    float RemainingSpace() const;

    /// Makes what is held now the start items.
    virtual void SaveInitialState();
    /// Back to the start items.
    virtual void Reset();
    virtual void Clear();
    /// Adds up the used space afresh.
    virtual void Refresh();

protected:
    void OnCreate() override;
    void OnStart() override { Refresh(); }

    virtual void OnItemReceived(const ItemType& /*type*/, int /*id*/, bool /*held_before*/) {}
    virtual void OnLooseUnitsReceived(const UnitType& /*type*/) {}
    virtual void OnItemRemoved() {}

private:
    void ListenToPickups();
    void GiveStartItems();
    bool IsAtCap(const ItemType& type) const;
    bool HasRoomFor(float space) const { return !SpaceEnabled || space <= RemainingSpace(); }
    /// What one unit in this bank takes.
    float UnitSpaceIn(const Bank& bank) const;
    template <class Action>
    void WithoutLimits(Action action);

    std::vector<rk_ItemRecord> m_ItemRecords;
    std::vector<rk_ItemCap> m_ItemCapInstances;
    std::vector<std::unique_ptr<Bank>> m_UnitBankInstances;
    std::vector<std::unique_ptr<Bank>> m_InternalUnitBanks;
    float m_TotalSpace = 100;
    float m_UsedSpace = 0;
};

// What a pickup can ask of whoever touches it.
namespace target_events {

inline constexpr rk_TargetEvent<rk_Inventory*()> kGetInventory("GetInventory");
inline constexpr rk_TargetEvent<bool(rk_Inventory::ItemType, int id)> kTryGiveItem("TryGiveItem");
inline constexpr rk_TargetEvent<bool(rk_Inventory::ItemType, int amount)> kTryGiveItems("TryGiveItems");
inline constexpr rk_TargetEvent<bool(rk_Inventory::BankType, int loaded, int id)> kTryGiveUnitBank("TryGiveUnitBank");
inline constexpr rk_TargetEvent<bool(rk_Inventory::UnitType, int amount)> kTryGiveUnits("TryGiveUnits");
inline constexpr rk_TargetEvent<bool(rk_Inventory::BankType, int id, int amount)> kTryDeduct("TryDeduct");
inline constexpr rk_TargetEvent<int(rk_Inventory::ItemType)> kGetItemCount("GetItemCount");

}  // namespace target_events
