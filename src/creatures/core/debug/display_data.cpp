/*
 * Lists the display flags for the type table and switches all creatures between their own flags
 * and the shared ones.
 */
#include "creatures/core/debug/display_data.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void DisplayFlags::Describe(platform::Type<DisplayFlags>& type) {
    type.Fields(FIELD(ShowOptions), FIELD(ShowHelp), FIELD(ShowDebug), FIELD(ShowInfo), FIELD(ShowEssentials),
                FIELD(ShowEnvironment), FIELD(ShowStatus), FIELD(ShowMissions), FIELD(ShowInteraction),
                FIELD(ShowBehaviour));
    type.Fields(FIELD(FoldoutEssentials), FIELD(FoldoutEssentialsHome), FIELD(FoldoutEssentialsBehaviours),
                FIELD(FoldoutEssentialsMotion), FIELD(FoldoutEssentialsBodyParts), FIELD(FoldoutEssentialsSystem),
                FIELD(FoldoutBehaviours), FIELD(FoldoutMissions), FIELD(FoldoutStatus), FIELD(FoldoutStatusVital),
                FIELD(FoldoutStatusCharacter), FIELD(FoldoutStatusSensory), FIELD(FoldoutStatusInfos),
                FIELD(FoldoutStatusBasics), FIELD(FoldoutStatusAdvanced), FIELD(FoldoutStatusInfluence),
                FIELD(FoldoutStatusMemory), FIELD(FoldoutStatusDynamicInfluences), FIELD(FoldoutStatusInventory),
                FIELD(FoldoutInteraction), FIELD(FoldoutEnvironment));
}

// The list is only inherited here, so a flag added to `DisplayFlags` needs an entry there alone.
void DisplayData::Describe(platform::Type<DisplayData>& type) { type.Extends<DisplayFlags>(); }

void DisplayData::SetUseGlobalAll(bool use) const {
    // Copies only the `DisplayFlags` part, so the other shared settings keep their values. With
    // `ShowHelp` true here and false in the shared flags, switching off makes the shared one true
    // as well.
    if (!use) SetLocalToGlobal();
    GlobalDisplayData::Current().UseGlobalAll = use;
}

}  // namespace Vorn::Creatures::inline Objects
