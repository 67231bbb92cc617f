/*
 * Counts units into and out of a bank, keeping the count between 0 and the capacity, where -1
 * means no upper limit.
 */
#include "game/play/kit/inventory/item_instance.h"

#include <algorithm>

void rk_UnitBankInstance::SetCapacity(int capacity) { m_Capacity = std::max(kUnlimited, capacity); }

bool rk_UnitBankInstance::TryGiveUnits(int amount) {
    if ((Type && !BankType()->Reloadable) || IsFull() || amount <= 0) return false;
    // Added as double, since a large amount could overflow an int before the clamp cuts it down.
    Count = platform::TruncateToInt(static_cast<double>(Count) + amount);
    ClampToCapacity();
    return true;
}

bool rk_UnitBankInstance::TryRemoveUnits(int amount) {
    if (Count <= 0 || amount <= 0) return false;
    Count = std::max(0, Count - amount);
    return true;
}

int rk_UnitBankInstance::ClampToCapacity() {
    const int before = Count;
    if (Capacity() != kUnlimited) Count = std::min(Count, Capacity());
    Count = std::max(0, Count);
    return std::max(0, before - Count);
}
