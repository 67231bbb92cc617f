#pragma once

// Which sections of a creature's settings an inspector shows and unfolds. No running creature depends on them.

#include "creatures/forward.h"

namespace Vorn::Creatures::inline Objects {

/// The flags that exist both for each creature and for all of them.
struct DisplayFlags {
    static void Describe(platform::Type<DisplayFlags>& type);

    bool ShowOptions = false;
    bool ShowHelp = false;
    bool ShowDebug = false;
    bool ShowInfo = false;
    bool ShowEssentials = false;
    bool ShowEnvironment = false;
    bool ShowStatus = false;
    bool ShowMissions = false;
    bool ShowInteraction = false;
    bool ShowBehaviour = false;

    bool FoldoutEssentials = true;
    bool FoldoutEssentialsHome = true;
    bool FoldoutEssentialsBehaviours = true;
    bool FoldoutEssentialsMotion = true;
    bool FoldoutEssentialsBodyParts = true;
    bool FoldoutEssentialsSystem = true;
    bool FoldoutBehaviours = true;
    bool FoldoutMissions = true;
    bool FoldoutStatus = true;
    bool FoldoutStatusVital = true;
    bool FoldoutStatusCharacter = true;
    bool FoldoutStatusSensory = true;
    bool FoldoutStatusInfos = true;
    bool FoldoutStatusBasics = true;
    bool FoldoutStatusAdvanced = true;
    bool FoldoutStatusInfluence = true;
    bool FoldoutStatusMemory = true;
    bool FoldoutStatusDynamicInfluences = true;
    bool FoldoutStatusInventory = true;
    bool FoldoutInteraction = true;
    bool FoldoutEnvironment = true;
};

/// The flags that all creatures share.
struct GlobalDisplayData : DisplayFlags {
    static GlobalDisplayData& Current() { return platform::Engine::State<GlobalDisplayData>(); }

    bool UseGlobalAll = false;

    bool ShowHelpDescription = false;
    bool ShowHelpTarget = false;
    bool ShowHelpBehaviour = false;
    bool ShowStatusAdvanced = false;
    bool ShowMissionsOutpost = false;
    bool ShowMissionsEscort = false;
    bool ShowMissionsPatrol = false;
    bool ShowBehaviourMove = false;
    bool ShowBehaviourAudio = false;
    bool ShowBehaviourInluences = false;
    bool ShowBehaviourEffect = false;
    bool ShowBehaviourLink = false;
    bool ShowBeta = false;

    bool FoldoutWizard = true;
    bool FoldoutMissionOutpost = true;
    bool FoldoutMissionEscort = true;
    bool FoldoutMissionPatrol = true;
    bool FoldoutMemory = true;
};

/// One creature's flags, which scene data sets as its own fields.
class DisplayData : protected DisplayFlags {
public:
    static void Describe(platform::Type<DisplayData>& type);

    DisplayData() {
        FoldoutEssentialsHome = false;
        FoldoutEssentialsBehaviours = false;
        FoldoutEssentialsMotion = false;
        FoldoutEssentialsBodyParts = false;
        FoldoutEssentialsSystem = false;
    }

    static bool UseGlobalAll() { return GlobalDisplayData::Current().UseGlobalAll; }
    static bool UseGlobal() { return UseGlobalAll(); }
    /// Switching it off leaves this creature's flags in the shared ones, not the other way round.
    void SetUseGlobalAll(bool use) const;

    /// The ones to read and write: the shared ones while those are in use.
    DisplayFlags& Flags() { return UseGlobal() ? Shared() : *this; }

    void SetLocalToGlobal() const { Shared() = *this; }
    void SetGlobalToLocal() { DisplayFlags::operator=(Shared()); }

private:
    friend class platform::Type<DisplayData>;  // The type table reads the flags through the base.

    static DisplayFlags& Shared() { return GlobalDisplayData::Current(); }
};

}  // namespace Vorn::Creatures::inline Objects
