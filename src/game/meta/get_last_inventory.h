#pragma once

#include <string>
#include <vector>

#include "platform/platform.h"

/// Makes the saved profile when the menu starts for the first time, and names a player who has no name.
class GetLastInventory : public platform::Component {
public:
    static void Describe(platform::Type<GetLastInventory>& type);

    /// Writes the values that a new player starts with. A loadout that has been damaged leads here too, so currency,
    /// goods and progress that pass their check are kept.
    static void CreateProfile();

    std::vector<std::string> EquippedWeapons;  ///< As read at the start.

protected:
    void OnStart() override;
};
