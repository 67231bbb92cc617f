#pragma once

#include <string>

#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/modes/behaviour_mode.h"
#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/creature.h"
#include "creatures/core/essentials.h"
#include "creatures/core/status/status.h"
#include "creatures/motion/move_object.h"
#include "support/scene_test.h"

namespace Vorn::Creatures {

/// A creature whose one mode, "GO", takes it to the object "Goal".
inline constexpr const char* kMover = R"({
    "name": "Mover", "params": {"move": {}, "speed": 2, "yaw": 90},
    "components": {"VornCreatureControl": {"Creature": {
        "Essentials": {
            "Target": {"Enabled": true, "AccessType": "OBJECT", "EntityGameObject": "/Goal", "Move": {"StoppingDistance": 2}},
            "BehaviourModeIdle": "GO", "BehaviourModeTravel": "GO", "BehaviourModeLeisure": "GO", "BehaviourModeRendezvous": "GO",
            "BehaviourModeJump": "AIR", "BehaviourModeJumpEnabled": true},
        "Move": "${move}",
        "Behaviour": {"BehaviourModes": [
            {"Key": "GO", "Rules": [{"Enabled": true, "Move": {"Enabled": true,
                "Motion": {"Velocity": [0, 0, "${speed}"], "AngularVelocity": [0, "${yaw}", 0]}}}]},
            {"Key": "AIR", "Rules": [{"Enabled": true}]}]}}}}})";

inline constexpr const char* kMoverFloor = R"({"name": "Floor", "position": [0, -0.5, 0],
                                   "components": {"BoxCollider": {"Size": [80, 1, 80], "IsStatic": true}}})";

class MoverTest : public SceneTest {
protected:
    static constexpr float kStep = 0.125f;

    /// `overrides` are members of the mover's object; `scenery` is a list of further objects.
    void LoadMover(Vec3 goal, const std::string& overrides = R"("params": {})",
                   const std::string& scenery = kMoverFloor) {
        ProvideFile("templates/mover.json", kMover);
        Load("[" + scenery + R"(, {"name": "Goal"}, {"template": "mover", )" + overrides + "}]");
        Find("Goal").GetTransform().SetPosition(goal);
    }
    void Frames(int count) { Step(count, kStep); }

    CreatureObject& Hub() { return Get<VornCreatureControl>("Mover").Creature(); }
    MoveObject& Motion() { return Hub().Move(); }
    MoveDataObject& RuleMove() { return Hub().Behaviour().BehaviourModes().front()->Rules().front()->Move(); }
    Transform& Body() { return Find("Mover").GetTransform(); }
};

}  // namespace Vorn::Creatures
