/*
 * Engine state remembers the acting keeper; while one is set, each newcomer destroys its own
 * object.
 */
#include "platform/services/storage/settings_keeper.h"

#include "platform/scene/describe.h"
#include "platform/scene/scene.h"
#include "platform/services/storage/checked_settings.h"

namespace platform {
namespace {

struct ActingKeeper {
    Ref<SettingsKeeper> Keeper;
};

}  // namespace

void SettingsKeeper::Describe(Type<SettingsKeeper>& type) { type.Fields(FIELD(Keys)); }

void SettingsKeeper::OnCreate() {
    Ref<SettingsKeeper>& acting = Engine::State<ActingKeeper>().Keeper;
    // Returning here keeps the newcomer's keys from replacing those already handed over.
    if (acting) return Destroy(&Object());

    acting = this;
    KeepAcrossLoads(Object());
    CheckedStore().SetKeys(Keys);
}

}  // namespace platform
