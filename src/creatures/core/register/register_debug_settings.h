#pragma once

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// What the register's gizmos show.
class CreatureRegisterDebugObject : public VornDataObject {
public:
    static void Describe(platform::Type<CreatureRegisterDebugObject>& type);

    bool UseDrawSelected = false;  ///< Only while the drawing component's object is selected.
    Color ColorReferences = Color::Red();
    Color ColorClones = Color::Blue();
    Color ColorSpawnPoints = Color::Cyan();
    bool ShowReferenceGizmos = true;
    bool ShowCloneGizmos = true;
    bool ShowSpawnPointGizmos = true;
    bool ShowReferenceGizmosText = true;
    bool ShowCloneGizmosText = true;
    bool ShowSpawnPointGizmosText = true;
};

}  // namespace Vorn::Creatures::inline Objects
