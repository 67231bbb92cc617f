/*
 * Checks how world entities raise events, log, take damage and get pushed. Damage goes out from a
 * sender through static functions, may be claimed by hooks, reaches an entity directly or a
 * component by message, and climbs to the root entity with each level's multiplier. Forces go to a
 * free rigid body where there is one and otherwise to the entity, which moves itself over the
 * following frames. Tests read durability, impact and pending force afterwards, and the helpers
 * Hit and Explode expect an object called Sender in the loaded scene.
 */
#include "framework/components/world_entity.h"

#include <gmock/gmock.h>

#include "framework/components/world_entity_debug.h"
#include "framework/damage_converter.h"
#include "framework/debug.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/gizmos.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"
#include "world/events/behaviour_events.h"

namespace Vorn::World {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Takes damage by message only.
struct DamageListener : platform::Component {
    // Messages find their receiver by method name, so the method has to be listed here to be
    // heard.
    static void Describe(platform::Type<DamageListener>& type) { type.Methods(METHOD(ApplyDamage)); }

    void ApplyDamage(float damage) { Total += damage; }

    float Total = 0;
};

class WorldEntityTest : public SceneTest {
protected:
    // Has to run before a scene is loaded, as the scenes name this component and both templates.
    // The solid one builds on the other and adds a sphere, which explosions and shots need to find
    // it.
    WorldEntityTest() {
        Register<DamageListener>();
        ProvideFile("templates/entity.json", R"({"components": {"VornWorldEntity": {"Status": {"Enabled": true}}}})");
        ProvideFile("templates/solid.json", R"({"template": "entity", "components": {"SphereCollider": {}}})");
    }

    VornWorldEntity& Entity(std::string_view name) { return Get<VornWorldEntity>(name); }

    void Hit(std::string_view target, DamageTransferType transfer = DamageTransferType::Direct) {
        VornWorldEntity::SendTargetDamage(&Find("Sender"), &Find(target), transfer, 10, "ApplyDamage", {},
                                          DamageForceType::None, 0);
    }

    /// Damage 10 and force 4.
    void Explode(SceneObject* target, const Vec3& point, float radius) {
        VornWorldEntity::SendDamage(&Find("Sender"), target, DamageTransferType::Direct, 10, "ApplyDamage", point,
                                    DamageForceType::Explosion, 4, radius);
    }
};

TEST_F(WorldEntityTest, EachKindOfComponentRaisesItsOwnFrameEvents) {
    // One step of exactly the fixed length gives one call of each kind. The component is destroyed
    // before returning because its handlers hold a reference to the local string.
    const auto events_of = [this](VornWorldBehaviour& component) {
        std::string raised;
        component.OnFixedUpdate.Subscribe(component, [&] { raised += "fixed "; });
        component.OnUpdate.Subscribe(component, [&] { raised += "update "; });
        component.OnLateUpdate.Subscribe(component, [&] { raised += "late"; });
        Step(1, platform::FixedStep());
        platform::DestroyNow(&component);
        return raised;
    };
    EXPECT_EQ(events_of(Make<VornWorldBehaviour>()), "fixed update late");
    EXPECT_EQ(events_of(Make<VornWorldObject>()), "fixed late");
    EXPECT_EQ(events_of(Make<VornWorldEntity>()), "fixed update late");
}

TEST_F(WorldEntityTest, TheListOfBehaviourEventsIsRebuiltEachTime) {
    Load(R"({"template": "entity", "name": "Body", "children": [{"template": "entity", "name": "Arm"}]})");
    EXPECT_EQ(Entity("Body").GetBehaviourEvents().front()->ParameterType, BehaviourEventParameterType::Float);

    // The list was already built once above, yet each of Body's events appears a single time:
    // building starts afresh rather than appending.
    std::vector<std::string> keys;
    for (const auto& event : Entity("Body").BehaviourEventsInChildren()) keys.push_back(event->Key());
    EXPECT_THAT(keys, ElementsAre("Body.ApplyDamage", "Body.Destroy", "Body.Reset", "Arm.ApplyDamage", "Arm.Destroy",
                                  "Arm.Reset"));
}

TEST_F(WorldEntityTest, ErrorsArePrintedOnlyWithDebugLogs) {
    auto& component = Make<VornWorldBehaviour>("Door");
    component.PrintError("silent");
    component.UseDebugLogs = true;
    component.PrintError("stuck");
    // The id is given out at run time, so the expected text has to ask for it.
    const std::string id = std::to_string(component.Object().InstanceId());
    EXPECT_THAT(TakeErrors(), ElementsAre("<color=red>Error: Door (" + id + ") - stuck</color>"));
}

TEST_F(WorldEntityTest, EachLogLineIsTaggedWithTheColourOfItsKind) {
    VornDebug::Log("a");
    VornDebug::LogInfo("b");
    VornDebug::LogInfo("hidden", false);
    VornDebug::LogAction("c");
    VornDebug::LogAction("hidden", false);
    VornDebug::LogStatus("d");
    VornDebug::LogStatus("hidden", false);
    VornDebug::LogTip("e");
    VornDebug::LogWarning("f");
    VornDebug::LogError("g");
    EXPECT_THAT(LogLines(), ElementsAre("<color=gray>Info: a</color>", "<color=cyan>Info: b</color>",
                                        "<color=white>Info: c</color>", "<color=magenta>Info: d</color>",
                                        "<color=green>Tip: e</color>", "<color=yellow>Warning: f</color>",
                                        "<color=red>Error: g</color>"));
    EXPECT_THAT(TakeErrors(), ElementsAre("<color=red>Error: g</color>"));
}

TEST_F(WorldEntityTest, TheDebugSphereCanWaitForSelection) {
    auto& marker = Make<VornWorldEntityDebug>();
    marker.DrawSelectedOnly = true;
    GetEngine().DrawsGizmos = true;
    const auto& drawn = platform::Engine::State<platform::Gizmos>().Items();
    Step();
    EXPECT_THAT(drawn, IsEmpty());

    platform::SelectForGizmos(&marker.Object());
    Step();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].Tint, Color::Red());
    EXPECT_EQ(drawn[0].Size, Vec3::One() * 0.5f);
}

TEST_F(WorldEntityTest, ADownwardPushLiftsAndDiesAwayInFiveFrames) {
    auto& entity = Make<VornWorldEntity>();
    entity.Status().MassMin = entity.Status().MassMax = 2;
    // The direction has length 5, so force 10 over mass 2 gives 0, -3, 4, and the downward part is
    // then turned upwards.
    entity.ApplyImpact({0, -3, 4}, 10);
    EXPECT_TRUE(IsNear(entity.ImpactForce(), {0, 3, 4}));

    Step(4, 0.1f);
    EXPECT_TRUE(entity.HasImpact());
    Step(1, 0.1f);
    EXPECT_FALSE(entity.HasImpact());
    Step(3, 0.1f);
    // The impact halves in each frame of 0.1 seconds, and the entity moves by the strength it had
    // before halving. Five frames add up to 1 + 0.5 + 0.25 + 0.125 + 0.0625 = 1.9375, so z is 4 *
    // 0.1 * 1.9375 = 0.775. After that the rest is too weak to move it but keeps halving, which
    // makes 1/256 after eight frames.
    EXPECT_TRUE(IsNear(entity.GetTransform().Position(), {0, 0.58125f, 0.775f}));
    EXPECT_TRUE(IsNear(entity.ImpactForce(), Vec3(0, 3, 4) / 256));
}

TEST_F(WorldEntityTest, OnlyAnEntityAtTheVeryRootOwnsThoseBelowIt) {
    Load(R"([{"template": "entity", "name": "Root", "children": [
                 {"name": "Joint", "children": [{"template": "entity", "name": "Hand"}]}]},
             {"name": "Group", "children": [
                 {"template": "entity", "name": "Member", "children": [{"template": "entity", "name": "Limb"}]}]}])");
    EXPECT_EQ(&Entity("Hand").RootEntity(), &Entity("Root"));
    // Member sits below a plain object rather than at the top of the scene, so it does not become
    // the root of Limb.
    EXPECT_TRUE(Entity("Limb").IsRootEntity());
    EXPECT_TRUE(Entity("Hand").IsPartOfRoot(&Find("Joint").GetTransform()));
    EXPECT_TRUE(Entity("Root").ContainsChild(&Entity("Hand")));
    EXPECT_FALSE(Entity("Hand").ContainsChild(&Entity("Root")));
    EXPECT_FALSE(Entity("Hand").UseHierarchyManagement());
    // The lookup goes up from Joint to its parent, but for Group, with no entity above, it goes
    // down to the child.
    EXPECT_EQ(VornWorldEntity::GetWorldEntity(&Find("Joint")), &Entity("Root"));
    EXPECT_EQ(VornWorldEntity::GetWorldEntity(&Find("Group")), &Entity("Member"));

    Entity("Hand").ApplyImpact(Vec3::Right(), 3);
    EXPECT_EQ(Entity("Root").ImpactForce(), Vec3(3, 0, 0));
    EXPECT_FALSE(Entity("Hand").HasImpact());
}

TEST_F(WorldEntityTest, AChildPassesDamageOnThroughBothMultipliers) {
    Load(R"([{"name": "Sender"},
             {"template": "entity", "name": "Root", "children": [{"template": "entity", "name": "Child"}]}])");
    Entity("Root").Status().DamageTransferMultiplier = 0.5f;
    Entity("Child").Status().DamageTransferMultiplier = 3;
    // 10 * 3 * 0.5 = 15 reaches the root and the child loses nothing. With the transfer switched
    // off below, the child keeps 10 * 3 = 30 for itself.
    Hit("Child");
    EXPECT_EQ(Entity("Root").Durability(), 85);
    EXPECT_EQ(Entity("Child").Durability(), 100);

    Entity("Child").Status().UseDamageTransfer = false;
    Hit("Child");
    EXPECT_EQ(Entity("Root").Durability(), 85);
    EXPECT_EQ(Entity("Child").Durability(), 70);

    // Enabling an entity again restores its full durability.
    Entity("Root").SetEnabled(false);
    Entity("Root").SetEnabled(true);
    EXPECT_EQ(Entity("Root").Durability(), 100);
}

TEST_F(WorldEntityTest, TheTransferTypeAndTheHookDecideWhoIsHit) {
    using enum DamageTransferType;
    struct Case {
        DamageTransferType Transfer;
        bool HookTakesIt;
        float EntityLoses;
        float ListenerHears;
    };
    // A hook that takes the hit replaces the direct part. It also stops the message under
    // DirectOrMessage, where the message is only a fallback, but not where a message is always
    // sent. The entity hears ApplyDamage as well, hence 20 when both ways are used.
    const Case cases[] = {
        {Direct, false, 10, 0},
        {Message, false, 10, 10},
        {DirectOrMessage, false, 10, 10},
        {DirectAndMessage, false, 20, 10},
        {Direct, true, 0, 0},
        {Message, true, 10, 10},
        {DirectOrMessage, true, 0, 0},
        {DirectAndMessage, true, 10, 10},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        Load(R"([{"template": "entity", "name": "Sender"}, {"template": "entity", "name": "Entity"},
                 {"name": "Listener", "components": {"DamageListener": {}}, "children": [{"name": "Skin"}]}])");
        // Assigning the whole list drops the hooks of the previous case, which would otherwise
        // pile up. The first hook always claims the hit, so the rows with an unclaimed one prove
        // that the last answer counts.
        EntityDamageConverter::HandleDamage() = {[](const DamageDelivery&) { return true; },
                                                 [&](const DamageDelivery&) { return each.HookTakesIt; }};
        // Skin has no component of its own, so the message has to climb to its parent. The hit on
        // Sender shows that a sender cannot harm itself.
        for (const char* target : {"Entity", "Skin", "Sender"}) Hit(target, each.Transfer);
        EXPECT_EQ(Entity("Entity").Durability(), 100 - each.EntityLoses);
        EXPECT_EQ(Get<DamageListener>("Listener").Total, each.ListenerHears);
        EXPECT_EQ(Entity("Sender").Durability(), 100);
    }
}

TEST_F(WorldEntityTest, AnExplosionFallsOffAndSparesItsSender) {
    Load(R"([{"template": "solid", "name": "Sender", "position": [10, 0, 1]},
             {"template": "solid", "name": "Near", "position": [12.5, 0, 0]},
             {"template": "solid", "name": "Edge", "position": [5, 0, 0]}])");
    // Near is 2.5 of 5 units from the centre, so half of damage 10 and of force 4 arrives. Edge is
    // a full 5 away and gets nothing.
    Explode(nullptr, {10, 0, 0}, 5);
    EXPECT_EQ(Entity("Sender").Durability(), 100);
    EXPECT_EQ(Entity("Near").Durability(), 95);
    EXPECT_EQ(Entity("Edge").Durability(), 100);
    EXPECT_EQ(Entity("Near").ImpactForce(), Vec3(2, 0, 0));

    Step(2, 0.1f);
    // Two frames at 2 and then 1 unit per second, 0.1 seconds each, add 0.3 to 12.5.
    EXPECT_TRUE(IsNear(Find("Near").GetTransform().Position(), {12.8f, 0, 0}));
}

TEST_F(WorldEntityTest, AnExplosionPushesAFreeBodyAndTheEntityOfAHeldOne) {
    Load(R"([{"name": "Sender"},
             {"template": "solid", "name": "Free", "position": [12.5, 0, 0], "components": {"RigidBody": {}}},
             {"template": "solid", "name": "Held", "position": [7.5, 0, 0],
              "components": {"RigidBody": {"IsKinematic": true}}}])");
    Explode(nullptr, {10, 0, 0}, 5);
    // Half the force reaches 2.5 units out, and the body's own falloff halves it again.
    EXPECT_TRUE(IsNear(Get<platform::RigidBody>("Free").PendingForce(), {1, 0, 0}));
    // The push goes to one receiver only: the free body takes it here, while the kinematic one
    // leaves it to its entity.
    EXPECT_FALSE(Entity("Free").HasImpact());
    EXPECT_EQ(Get<platform::RigidBody>("Held").PendingForce(), Vec3::Zero());
    EXPECT_EQ(Entity("Held").ImpactForce(), Vec3(-2, 0, 0));
    EXPECT_EQ(Entity("Free").Durability(), 95);
    EXPECT_EQ(Entity("Held").Durability(), 95);
}

TEST_F(WorldEntityTest, AnExplosionHitsItsTargetOnceInFullAndOthersOnceForEachCollider) {
    Load(R"([{"name": "Sender"}, {"template": "solid", "name": "Target", "position": [0, 0, 10]},
             {"template": "solid", "name": "Bystander", "position": [0.25, 0, 10], "components": {"BoxCollider": {}}}])");
    Explode(&Find("Target"), Vec3::Zero(), 0);
    EXPECT_EQ(Entity("Target").Durability(), 90);
    EXPECT_EQ(Entity("Target").ImpactForce(), Vec3(0, 0, 4));
    EXPECT_EQ(Entity("Bystander").Durability(), 100);

    // A zero point means the target's own position, so Bystander is 0.25 of 1 unit away and takes
    // 7.5 for its sphere and again for its box. The target is hit as such and not a second time by
    // the blast.
    Explode(&Find("Target"), Vec3::Zero(), 1);
    EXPECT_EQ(Entity("Target").Durability(), 80);
    EXPECT_EQ(Entity("Bystander").Durability(), 85);
}

TEST_F(WorldEntityTest, AnExplosionSkipsWhatAnEarlierHitOfItDestroyed) {
    Load(R"([{"name": "Sender"}, {"template": "solid", "name": "Crate", "components": {"BoxCollider": {}}}])");
    int hits = 0;
    // Both colliders of Crate are in reach, but the first hit destroys it. Returning false lets
    // delivery go on although the target is gone, so both that step and the second collider must
    // cope with it.
    EntityDamageConverter::HandleDamage() = {[&](const DamageDelivery& hit) {
        ++hits;
        platform::DestroyNow(hit.Target);
        return false;
    }};
    Explode(nullptr, {1, 0, 0}, 5);
    EXPECT_EQ(hits, 1);
}

TEST_F(WorldEntityTest, AShotLandsWhereTheSenderFacesAndPushesAFreeBodyInsteadOfItsEntity) {
    Load(R"([{"name": "Sender"},
             {"template": "solid", "name": "Target", "position": [0, 0, 10], "components": {"RigidBody": {}}}])");
    Vec3 point;
    EntityDamageConverter::HandleDamage().push_back([&](const DamageDelivery& hit) {
        point = hit.DamagePoint;
        return false;
    });
    const auto shoot = [this](SceneObject* sender) {
        VornWorldEntity::SendDamage(sender, &Find("Target"), DamageTransferType::Direct, 10, "",
                                    DamageForceType::Direction, 4, 0);
    };
    auto& body = Get<platform::RigidBody>("Target");

    shoot(nullptr);
    // From the origin, facing +z, the shot meets the sphere of radius 0.5 at 9.5. The call without
    // a sender does nothing, as durability 90 and a single force of 4 show.
    shoot(&Find("Sender"));
    EXPECT_TRUE(IsNear(point, {0, 0, 9.5f}));
    EXPECT_EQ(Entity("Target").Durability(), 90);
    EXPECT_EQ(body.PendingForce(), Vec3(0, 0, 4));
    EXPECT_FALSE(Entity("Target").HasImpact());

    body.IsKinematic = true;
    shoot(&Find("Sender"));
    EXPECT_EQ(Entity("Target").ImpactForce(), Vec3(0, 0, 4));
}

}  // namespace
}  // namespace Vorn::World
