#pragma once

#include "shopping_steps.h"

/// A scripted player who works through the missions, buying the firepower that each asks for.
class CampaignSteps : public ShoppingSteps {
protected:
    /// From the menu to the menu. Fails the test unless each is won and paid.
    void PlayMissions(int first, int last);

private:
    void ShopFor(int mission);
    void Win(int mission);
};
