/*
 * Reads which scene, window and kind of play are current, from the scene manager, the machines'
 * globals and the play button's machine, and opens the reward dialog.
 */
#include "game/meta/menu/menu_scene.h"

#include "platform/machines/state_machine.h"
#include "platform/scene/scenes.h"

namespace menu {

bool IsSceneLoaded(std::string_view name) { return platform::Engine::State<platform::Scenes>().ActiveName() == name; }

std::string ActiveWindowName() {
    const SceneObject* window = platform::GlobalVariables().Get<SceneObject*>("active_window");
    return window ? window->Name() : "";
}

// A scene without the play button, and a mission_type outside the three known texts, both give
// None, on which the callers start nothing.
PlayChoice ChosenPlay() {
    const auto* machine = PlayButton().Component<platform::StateMachine>();
    const std::string mission_type = machine ? machine->Locals.Get<std::string>("mission_type") : "";
    if (mission_type == "mission") return PlayChoice::Mission;
    if (mission_type == "challenge") return PlayChoice::PistolChallenge;
    if (mission_type == "challenge_weapon_try") return PlayChoice::WeaponTryOut;
    return PlayChoice::None;
}

void ShowReward(ShownReward reward, int slot, int multiplier) {
    const MenuObject dialog = Dialog("Video_Reward_Dialog");
    dialog.Show();
    auto* machine = dialog.Component<platform::StateMachine>();
    if (!machine) return;
    // The three locals go in before the event, so that they are in place when the machine reacts
    // to show_reward.
    machine->Locals.Set("randomno", static_cast<int>(reward));
    machine->Locals.Set("position", slot);
    machine->Locals.Set("katsayi", multiplier);
    machine->Send("show_reward");
}

}  // namespace menu
