#pragma once

#include "platform/platform.h"

/// Applies the tables' stability and reload time to the weapon it sits on, each time that is wielded.
class SetWeaponStats : public platform::Component {
public:
    static void Describe(platform::Type<SetWeaponStats>& type);

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void ApplyStability();
    void ApplyReloadDuration();
};
