#pragma once

#include <gmock/gmock.h>

#include <string>

#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/register/register_facade.h"
#include "support/scene_test.h"

namespace Vorn::Creatures {

/// Scenes with a register, a "Home" far down the z axis, and walkers that head for it at one unit a second.
class CreatureCoreTest : public SceneTest {
protected:
    CreatureCoreTest() {
        ProvideFile("templates/walker.json", R"({"name": "Zombie", "components": {"VornCreatureControl": {"Creature": {
            "Essentials": {"Target": {"TargetName": "Home"}, "BehaviourModeTravel": "WALK", "BehaviourModeIdle": "IDLE",
                           "BehaviourModeDead": "DEAD", "BehaviourModeDeadEnabled": true},
            "Behaviour": {"BehaviourModes": [
                {"Key": "WALK", "Rules": [{"Move": {"Enabled": true, "Motion": {"Velocity": [0, 0, 1]}}}]},
                {"Key": "HUNT", "Rules": [{}]}, {"Key": "IDLE", "Rules": [{}]}, {"Key": "DEAD", "Rules": [{}]},
                {"Key": "HURT", "Rules": [{}]}]}}}}})");
        ProvideFile("templates/axe.json", R"({"name": "Axe", "components": {
            "VornCreatureItem": {}, "BoxCollider": {}, "RigidBody": {"UseGravity": false, "IsKinematic": true}}})");
    }

    /// `objects` are list entries and `settings` members of the register; either may be empty.
    void LoadWorld(const std::string& objects, const std::string& settings = "") {
        Load(R"([{"name": "CreatureRegister", "components": {"VornCreatureRegister": {)" + settings + R"(}}},
                 {"name": "Home", "position": [0, 0, 500], "components": {"VornCreatureLocation": {}}})" +
             (objects.empty() ? "" : "," + objects) + "]");
    }

    /// A walker, with these members laid over its hub and, each after a comma, more members of the object.
    static std::string Walker(const std::string& hub = "", const std::string& object = "",
                              const std::string& components = "") {
        return R"({"template": "walker", "components": {"VornCreatureControl": {"Creature": {)" + hub + "}}" +
               components + "}" + object + "}";
    }

    VornCreatureControl& Zombie() { return Get<VornCreatureControl>("Zombie"); }
    static VornCreatureRegister& Registry() { return *VornCreatureRegister::Instance(); }
    static ReferenceGroupObject& Group(std::string_view name) { return *Registry().GetGroupByName(name); }
    static Vec3 PositionOf(const SceneObject& object) { return object.GetTransform().Position(); }
    void Place(std::string_view name, Vec3 position) { Find(name).GetTransform().SetPosition(position); }
};

}  // namespace Vorn::Creatures
