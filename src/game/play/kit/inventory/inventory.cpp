/*
 * Keeps an inventory in three lists: plain items, unit banks, and one internal bank per unit type
 * as the reserve of loose units. A give call turns to the method for that kind of type, checks cap
 * and space, adds, calls Refresh and then a hook for subclasses. Space checks read a stored sum,
 * so a change to the lists or to a count has to be followed by Refresh before the next check.
 * Start items are kept as records, which OnCreate and Reset hand out through the same give
 * methods, under the same limits.
 */
#include "game/play/kit/inventory/inventory.h"

#include <algorithm>

#include "game/play/kit/core/utility.h"
#include "platform/scene/describe.h"

using std::dynamic_pointer_cast;

void rk_ItemRecord::Describe(platform::Type<rk_ItemRecord>& type) {
    type.Fields(FIELD(Type), FIELD(ID), FIELD(Amount));
}

void rk_ItemCap::Describe(platform::Type<rk_ItemCap>& type) { type.Fields(FIELD(Type), FIELD(Cap)); }

void rk_Inventory::Describe(platform::Type<rk_Inventory>& type) {
    type.Fields(FIELD(m_ItemRecords), FIELD_AS("ItemCaps", m_ItemCapInstances), FIELD(CapsEnabled),
                FIELD(AllowOnlyListed), FIELD(SpaceEnabled), FIELD(SpaceMode), FIELD(m_TotalSpace));
    type.Methods(METHOD(Reset), METHOD(Clear));
}

void rk_Inventory::OnCreate() {
    ListenToPickups();
    GiveStartItems();
}

void rk_Inventory::ListenToPickups() {
    using namespace target_events;
    kGetInventory.Register(Object(), *this, [this] { return this; });
    kTryGiveItem.Register(Object(), *this, std::bind_front(&rk_Inventory::TryGiveItem, this));
    kTryGiveItems.Register(Object(), *this, std::bind_front(&rk_Inventory::TryGiveItems, this));
    kTryGiveUnitBank.Register(Object(), *this, std::bind_front(&rk_Inventory::TryGiveUnitBank, this));
    // TryGiveUnits is overloaded, so its bare name can't be passed to std::bind_front; the lambda
    // picks the overload by its argument types.
    kTryGiveUnits.Register(Object(), *this, [this](UnitType type, int amount) { return TryGiveUnits(type, amount); });
    kTryDeduct.Register(Object(), *this, std::bind_front(&rk_Inventory::TryDeduct, this));
    kGetItemCount.Register(Object(), *this, std::bind_front(&rk_Inventory::GetItemCount, this));
}

bool rk_Inventory::TryGiveItem(const ItemType& type, int id) {
    if (!type) {
        platform::LogError("Error (" + rk_Utility::TextOf(*this) + ") Item type was null.");
        return false;
    }
    // For loose units the id is passed on as the amount. Banks go to their own list, which the
    // later casts to Bank rely on.
    if (const auto unit = dynamic_pointer_cast<rk_UnitType>(type)) return TryGiveUnits(unit, id);
    if (const auto bank = dynamic_pointer_cast<rk_UnitBankType>(type)) return TryGiveUnitBank(bank, bank->Capacity, id);
    if (IsAtCap(type) || !HasRoomFor(type->Space)) return false;

    // Has to be asked before the item is added, since afterwards an item of the type is held in
    // any case.
    const bool held_before = HaveItem(type);
    ItemInstances.push_back(std::make_unique<rk_ItemInstance>(type, id));
    Refresh();
    OnItemReceived(type, id, held_before);
    return true;
}

bool rk_Inventory::TryGiveItems(const ItemType& type, int amount) {
    if (const auto unit = dynamic_pointer_cast<rk_UnitType>(type)) return TryGiveUnits(unit, amount);
    // Stops at the first refusal, so of 5 asked with room for 3, 3 are given and the answer is
    // still true.
    int given = 0;
    while (given < amount && TryGiveItem(type, 0)) ++given;
    return given > 0;
}

bool rk_Inventory::TryGiveUnitBank(const BankType& type, int units_loaded, int id) {
    if (!type) {
        platform::LogError("Error (" + rk_Utility::TextOf(*this) + ") 'unitBankType' was null.");
        return false;
    }
    if (IsAtCap(type)) return false;
    if (SpaceEnabled && SpaceMode == Mode::Weight && !type->Unit) {
        platform::LogError("Error (rk_Inventory) UnitBank item type " + type->Name() +
                           " can't be added because its unit type has not been set.");
        return false;
    }

    auto bank = std::make_unique<Bank>(type, id);
    bank->Count = units_loaded;
    // Clamped before the space test, so only units that stay are charged: 15 loaded into a
    // capacity of 10, with a bank space of 2 and a unit space of 0.5, need 2 + 0.5 * 10 = 7 by
    // weight and 2 by volume.
    bank->ClampToCapacity();
    if (!HasRoomFor(type->Space + UnitSpaceIn(*bank) * bank->Count)) return false;

    const bool held_before = HaveItem(type);
    m_UnitBankInstances.push_back(std::move(bank));
    Refresh();
    OnItemReceived(type, id, held_before);
    return true;
}

bool rk_Inventory::TryGiveUnits(const UnitType& type, int amount) {
    // A cap of 0 is refused before GetInternalUnitBank is called, as that would add an empty
    // reserve for a type that may not be held.
    if (!type || GetItemCap(type) == 0 || !TryGiveUnits(GetInternalUnitBank(type), amount)) return false;
    OnLooseUnitsReceived(type);
    return true;
}

bool rk_Inventory::TryGiveUnits(Bank& bank, int amount) {
    if (SpaceEnabled && UnitSpaceIn(bank) > 0) {
        // Cuts the amount to the whole units that fit: 5 of space left at 2 a unit gives 2. If
        // that comes to 0, the bank refuses it.
        amount = std::min(amount, platform::FloorToInt(RemainingSpace() / UnitSpaceIn(bank)));
    }
    if (!bank.TryGiveUnits(amount)) return false;
    Refresh();
    return true;
}

bool rk_Inventory::TryRemoveItem(const ItemType& type, int id) {
    const rk_ItemInstance* item = GetItem(type, id);
    if (!item) return false;
    // Matched by address, so others of the same type and id stay. The item sits in one of the two
    // lists, and the erase on the other finds nothing.
    const auto is_item = [item](const auto& each) { return each.get() == item; };
    std::erase_if(ItemInstances, is_item);
    std::erase_if(m_UnitBankInstances, is_item);
    Refresh();
    OnItemRemoved();
    return true;
}

bool rk_Inventory::TryRemoveItems(const ItemType& type, int amount) {
    if (const auto unit = dynamic_pointer_cast<rk_UnitType>(type)) return TryRemoveUnits(unit, amount);
    int removed = 0;
    while (removed < amount && TryRemoveItem(type, 0)) ++removed;
    return removed > 0;
}

bool rk_Inventory::TryRemoveUnits(const UnitType& type, int amount) {
    if (!type || !GetInternalUnitBank(type).TryRemoveUnits(amount)) return false;
    Refresh();
    return true;
}

bool rk_Inventory::TryReload(const ItemType& type, int id, int amount) {
    return TryReload(dynamic_cast<Bank*>(GetItem(type, id)), amount);
}

bool rk_Inventory::TryReload(Bank* bank, int amount) {
    if (!bank || bank->IsInternal() || bank->ID == kUnidentified) {
        platform::LogWarning("Warning (" + rk_Utility::TextOf(*this) +
                             ") 'TryReloadUnitBank' could not identify a target item. If you are trying to add units "
                             "to the main inventory please instead use 'TryGiveUnits'.");
        return false;
    }
    const int in_reserve = GetUnitCount(bank->UnitType);
    const int loaded_before = bank->Count;
    // The bank takes what fits and the reserve pays just that: with 4 of 10 loaded and 20 in
    // reserve, the count goes to 10 and 10 - 4 = 6 leave the reserve. Space needs no check, since
    // the units are held already.
    if (!bank->TryGiveUnits(amount == kUnlimited ? in_reserve : std::min(amount, in_reserve))) return false;
    return TryRemoveUnits(bank->UnitType, bank->Count - loaded_before);
}

bool rk_Inventory::TryDeduct(const BankType& type, int id, int amount) {
    auto* bank = static_cast<Bank*>(GetItem(type, id));
    if (!bank || !bank->TryRemoveUnits(amount)) return false;
    Refresh();
    // Comes last, because the removal destroys the bank that the pointer refers to.
    if (bank->Count == 0 && type->RemoveWhenDepleted) TryRemoveUnitBank(type, id);
    return true;
}

rk_ItemInstance* rk_Inventory::GetItem(const ItemType& type, int id) const {
    const auto find_in = [&](const auto& items) -> rk_ItemInstance* {
        for (const auto& item : items) {
            if (item->Type == type && (id < 1 || item->ID == id)) return item.get();
        }
        return nullptr;
    };
    rk_ItemInstance* bank = find_in(m_UnitBankInstances);
    return bank ? bank : find_in(ItemInstances);
}

// Reserves have a null Type and are found by UnitType. The capacity is set anew at each call, so a
// changed cap takes effect at the next one; units already above it are not cut here.
rk_UnitBankInstance& rk_Inventory::GetInternalUnitBank(const UnitType& type) {
    auto found = std::ranges::find(m_InternalUnitBanks, type, &Bank::UnitType);
    Bank& reserve =
        found == m_InternalUnitBanks.end() ? *m_InternalUnitBanks.emplace_back(std::make_unique<Bank>(type)) : **found;
    reserve.SetCapacity(GetItemCap(type));
    return reserve;
}

int rk_Inventory::GetItemCount(const ItemType& type) const {
    if (const auto unit = dynamic_pointer_cast<rk_UnitType>(type)) return GetUnitCount(unit);
    return static_cast<int>(std::ranges::count(ItemInstances, type, &rk_ItemInstance::Type) +
                            std::ranges::count(m_UnitBankInstances, type, &rk_ItemInstance::Type));
}

int rk_Inventory::GetUnitCount(const UnitType& type) const {
    const auto reserve = std::ranges::find(m_InternalUnitBanks, type, &Bank::UnitType);
    return reserve == m_InternalUnitBanks.end() ? 0 : (*reserve)->Count;
}

template <class Action>
void rk_Inventory::WithoutLimits(Action action) {
    // The old values are put back rather than true, so switches that were off stay off and nested
    // calls work. With caps off, GetItemCap also passes over AllowOnlyListed.
    const bool caps = std::exchange(CapsEnabled, false);
    const bool space = std::exchange(SpaceEnabled, false);
    action();
    CapsEnabled = caps;
    SpaceEnabled = space;
}

void rk_Inventory::SetItemCount(const ItemType& type, int amount) {
    if (const auto unit = dynamic_pointer_cast<rk_UnitType>(type)) return SetUnitCount(unit, amount);
    const int missing = amount - GetItemCount(type);
    WithoutLimits([&] { missing > 0 ? TryGiveItems(type, missing) : TryRemoveItems(type, -missing); });
}

void rk_Inventory::SetUnitCount(const UnitType& type, int amount) {
    WithoutLimits([&] { TrySetUnitCount(type, amount); });
}

void rk_Inventory::SetUnitCount(Bank& bank, int amount) {
    bank.Count = amount;
    bank.ClampToCapacity();
    Refresh();
}

bool rk_Inventory::TrySetUnitCount(const UnitType& type, int amount) {
    const int missing = amount - GetUnitCount(type);
    missing > 0 ? TryGiveUnits(type, missing) : TryRemoveUnits(type, -missing);
    // Compared afresh, because a partial give also answers true: from 5 to 20 under a cap of 12
    // the reserve ends at 12 and the answer is false.
    return GetUnitCount(type) == amount;
}

bool rk_Inventory::TrySetUnitCount(Bank& bank, int amount) {
    if (amount > bank.Count) {
        TryGiveUnits(bank, amount - bank.Count);
    } else {
        SetUnitCount(bank, amount);
    }
    return bank.Count == amount;
}

int rk_Inventory::GetItemCap(const ItemType& type) const {
    if (!CapsEnabled) return kUnlimited;
    const auto listed = std::ranges::find(m_ItemCapInstances, type, &rk_ItemCap::Type);
    if (listed != m_ItemCapInstances.end()) return listed->Cap;
    return AllowOnlyListed ? 0 : kUnlimited;
}

void rk_Inventory::SetItemCap(const ItemType& type, int cap, bool clamp) {
    const auto listed = std::ranges::find(m_ItemCapInstances, type, &rk_ItemCap::Type);
    (listed == m_ItemCapInstances.end() ? m_ItemCapInstances.emplace_back() : *listed) = {type, cap};
    // Holding 5 with a cap of 3 removes 2; holding 2 gives -1, which removes nothing. Unlimited is
    // left out because 5 - (-1) = 6 would remove everything.
    if (clamp && cap != kUnlimited) TryRemoveItems(type, GetItemCount(type) - cap);
}

bool rk_Inventory::IsAtCap(const ItemType& type) const {
    const int cap = GetItemCap(type);
    // Without the first test, -1 would count as reached whatever the number held.
    return cap != kUnlimited && GetItemCount(type) >= cap;
}

float rk_Inventory::RemainingSpace() const {
    return TotalSpace() == kUnlimited ? platform::kInfinity : std::max(0.0f, TotalSpace() - m_UsedSpace);
}

float rk_Inventory::UnitSpaceIn(const Bank& bank) const {
    return bank.UnitType && (bank.IsInternal() || SpaceMode == Mode::Weight) ? bank.UnitType->Space : 0;
}

void rk_Inventory::Refresh() {
    float used = 0;
    for (const auto& item : ItemInstances) used += item->Type->Space;
    for (const auto& bank : m_UnitBankInstances) used += bank->Type->Space + UnitSpaceIn(*bank) * bank->Count;
    for (const auto& reserve : m_InternalUnitBanks) used += UnitSpaceIn(*reserve) * reserve->Count;
    m_UsedSpace = std::max(0.0f, used);
}

void rk_Inventory::SaveInitialState() {
    m_ItemRecords.clear();
    for (const auto& item : ItemInstances) m_ItemRecords.push_back({item->Type, item->ID, 1});
    for (const auto& bank : m_UnitBankInstances) m_ItemRecords.push_back({bank->Type, bank->ID, bank->Count});
    // Stored with the unit type and id 0, so GiveStartItems hands it to TryGiveItems, which gives
    // the amount as loose units.
    for (const auto& reserve : m_InternalUnitBanks) m_ItemRecords.push_back({reserve->UnitType, 0, reserve->Count});
}

void rk_Inventory::GiveStartItems() {
    for (const rk_ItemRecord& record : m_ItemRecords) {
        if (const auto bank = dynamic_pointer_cast<rk_UnitBankType>(record.Type)) {
            TryGiveUnitBank(bank, record.Amount, record.ID);
        } else if (record.ID != 0) {
            TryGiveItem(record.Type, record.ID);
        } else {
            TryGiveItems(record.Type, record.Amount);
        }
    }
}

void rk_Inventory::Reset() {
    // Emptied first, or the things still held would count against the caps and the space of the
    // start items.
    Clear();
    GiveStartItems();
}

void rk_Inventory::Clear() {
    ItemInstances.clear();
    m_UnitBankInstances.clear();
    m_InternalUnitBanks.clear();
    Refresh();
    // Called once for the whole clearing, after the lists are empty. Caps and start records are
    // kept.
    OnItemRemoved();
}
