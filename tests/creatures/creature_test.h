#pragma once

#include <string>
#include <string_view>

#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "support/scene_test.h"

/// A scene with a register, a "Home" far behind the origin and a "Player" far ahead of it.
/// Its creatures react every half second, and ask for the mode "HOME" while they have nothing better to do. They
/// stand still in every mode but "TRAVEL" and "PATROL", in which they walk 4 units a second.
class CreatureTest : public SceneTest {
protected:
    using CreatureObject = Vorn::Creatures::CreatureObject;

    static constexpr float kReaction = 0.5f;

    CreatureTest() {
        ProvideFile("walk.json",
                    R"({"Move": {"Enabled": true, "Motion": {"Velocity": [0, 0, 4], "AngularVelocity": [0, 20, 0]}}})");
        ProvideFile("templates/test_creature.json", R"({"components": {"VornCreatureControl": {"Creature": {
            "Status": {"ReactionTimeVariance": 0},
            "Essentials": {
                "Target": {"AccessType": "OBJECT", "EntityGameObject": "/Home"},
                "BehaviourModeTravel": "HOME", "BehaviourModeLeisure": "HOME", "BehaviourModeRendezvous": "HOME",
                "BehaviourModeIdle": "IDLE"},
            "Behaviour": {"BehaviourModes": [
                {"Key": "IDLE", "Rules": [{}]}, {"Key": "HOME", "Rules": [{}]},
                {"Key": "SENSE", "Rules": [{}]}, {"Key": "HUNT", "Rules": [{}]}, {"Key": "ATTACK", "Rules": [{}]},
                {"Key": "LEISURE", "Rules": [{}]}, {"Key": "RENDEZVOUS", "Rules": [{}]},
                {"Key": "TRAVEL", "Rules": [{"$use": "walk"}]}, {"Key": "PATROL", "Rules": [{"$use": "walk"}]}]}}}}})");
    }

    /// One object of scene data. `settings` are members of the hub, laid over those above.
    static std::string CreatureJson(const std::string& settings = "", const std::string& position = "[0, 0, 0]",
                                    const std::string& name = "Creature") {
        return R"({"template": "test_creature", "name": ")" + name + R"(", "position": )" + position +
               R"(, "components": {"VornCreatureControl": {"Creature": {)" + settings + "}}}}";
    }

    /// Loads the scene with these further objects, separated by commas. No frame has run yet.
    void LoadWorld(const std::string& objects) {
        Load(R"([{"name": "Register", "components": {"VornCreatureRegister": {}}},
                 {"name": "Home", "position": [0, 0, -100]},
                 {"name": "Player", "position": [0, 0, 200], "components": {"VornCreaturePlayer": {}}},)" +
             objects + "]");
    }

    Vorn::Creatures::VornCreatureControl& Control(std::string_view name = "Creature") {
        return Get<Vorn::Creatures::VornCreatureControl>(name);
    }
    CreatureObject& Hub(std::string_view name = "Creature") { return Control(name).Creature(); }
    std::string Mode(std::string_view name = "Creature") { return Hub(name).Behaviour().ActiveBehaviourModeKey(); }

    void Place(std::string_view name, const Vec3& position) { Find(name).GetTransform().SetPosition(position); }
    /// Runs long enough for every creature to react.
    void React() { RunFor(kReaction + 2 * kFrame); }
};
