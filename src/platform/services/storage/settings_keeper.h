#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// Hands the scene's keys to the checked settings. The first keeper of a run outlives scene loads; a later one
/// removes its own object.
class SettingsKeeper : public Component {
public:
    static void Describe(Type<SettingsKeeper>& type);

    std::vector<std::string> Keys;

protected:
    void OnCreate() override;
};

}  // namespace platform
