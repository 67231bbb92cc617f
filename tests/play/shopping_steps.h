#pragma once

#include "reward_steps.h"

/// A scripted player who also spends gold in the menu's shops. Each step fails the test unless the listed price is
/// paid and the goods arrive.
class ShoppingSteps : public RewardSteps {
protected:
    /// And makes it the first weapon of the loadout.
    void BuyWeapon(const std::string& weapon);
    /// Level by level, up to that one.
    void Upgrade(const std::string& weapon, std::string_view kind, int level);
    /// Buys until that many are owned, and puts them into item slot 1 or 2.
    void StockUp(const std::string& item, int count, int slot);

private:
    void Choose(std::string_view tab, const std::string& id);
    void Pay(int price, std::initializer_list<std::string_view> buttons);
    void EquipChosen(int slot);
};
