#pragma once

#include "creatures/forward.h"

namespace Vorn::Creatures {

/// Draws the creature register's references, members and spawn points as gizmos, while the register has `UseDebug` on.
class VornCreatureRegisterDebug : public platform::Component {
public:
    void OnGizmos() override { DrawRegister(false); }
    void OnSelectedGizmos() override { DrawRegister(true); }

private:
    void DrawRegister(bool is_selected_pass) const;
};

}  // namespace Vorn::Creatures
