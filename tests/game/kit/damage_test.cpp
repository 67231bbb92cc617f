/*
 * Tests how targets and the player take damage, die and come back. Target tests load a small scene
 * whose handler spawns remains on death, so counting the remains counts the deaths; most deaths
 * happen some frames after the damage, and tests step before they look. Player tests enter the
 * shooting range instead and follow the effects through the player's events, weapon, movement and
 * time scale.
 */
#include <gmock/gmock.h>

#include "game/kit/range_test.h"
#include "game/play/kit/core/time_utility.h"
#include "game/play/kit/damage/player_damage_handler.h"
#include "game/play/kit/events/target_event.h"
#include "platform/machines/state_machine.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"

namespace {

using DamageType = rk_DamageInfo::DamageType;

/// Remains that are told whom to blame.
struct HearsWhoIsToBlame : platform::Component {
    void OnCreate() override {
        target_events::kSetSource.Register(Object(), *this, [](Transform* source) { Blamed.push_back(source); });
    }
    // Shared because the remains are spawned during a death, where a test has no instance at hand.
    // It outlasts a single test and so must be cleared first.
    static inline std::vector<Transform*> Blamed;
};

class KitDamageTest : public RangeTest {
protected:
    // The fields go in front of "MaxHealth", so text passed here must end with a comma. The null
    // entry in the spawn list has to be skipped without stopping the remains behind it.
    rk_DamageHandler& LoadTarget(const std::string& fields = "") {
        ProvideFile("templates/remains.json", R"({ "name": "Remains" })");
        Load(R"({ "name": "Target", "components": { "BoxCollider": {}, "rk_DamageHandler": {)" + fields +
             R"( "MaxHealth": 10, "DeathSpawnObjects": [null, "@remains"] } } })");
        return Get<rk_DamageHandler>("Target");
    }
    static std::size_t Deaths() { return platform::FindObjectsNamed("Remains(Clone)").size(); }
};

TEST_F(KitDamageTest, ATargetHealsUpToItsMaximumIgnoresItsOwnBulletsAndDiesOnce) {
    rk_DamageHandler& target = LoadTarget();
    // Reaches the handler by method name: 10 - 4 leaves 6. The negative damage then heals, but no
    // further than 10.
    target.Object().SendMessage("Damage", 4.0f);
    EXPECT_EQ(target.CurrentHealth, 6);
    target.Damage(-100);
    // The target is named as the source of its own bullet, so the 5 points are not taken off.
    target.Damage(rk_DamageInfo(5, &target.GetTransform(), DamageType::Bullet));
    EXPECT_EQ(target.CurrentHealth, 10);

    target.Damage(10);
    // The first hit is already fatal but the death is still pending, so this one must not start a
    // second death.
    target.Damage(10);
    EXPECT_EQ(Deaths(), 0);
    Step(3);
    EXPECT_EQ(Deaths(), 1);
    EXPECT_EQ(platform::FindObject("Target"), nullptr);
}

TEST_F(KitDamageTest, OnlyAnImpactAboveTheThresholdHurtsAndADeadlyOneSkipsTheDelay) {
    rk_DamageHandler& target = LoadTarget(R"("ImpactDamageMultiplier": 1, "MinDeathDelay": 5, "MaxDeathDelay": 5,)");
    auto& collider = Get<platform::Collider>("Target");
    target.OnCollisionEnter({collider, collider, {}, {10, 0, 0}});
    EXPECT_EQ(target.CurrentHealth, 10);
    target.OnCollisionEnter({collider, collider, {}, {11, 0, 0}});
    // Read without a step in between: had the delay of 5 seconds applied, there would be no
    // remains yet.
    EXPECT_EQ(Deaths(), 1);
}

TEST_F(KitDamageTest, TheRemainsAreToldWhoCausedTheDeathOnlyWhenSomeoneDid) {
    Register<HearsWhoIsToBlame>();
    HearsWhoIsToBlame::Blamed.clear();
    ProvideFile("templates/remains.json", R"({ "name": "Remains", "components": { "HearsWhoIsToBlame": {} } })");
    Load(R"([ { "name": "Unblamed", "components": { "rk_DamageHandler": { "DeathSpawnObjects": ["@remains"] } } },
              { "name": "Shot", "components": { "rk_DamageHandler": { "DeathSpawnObjects": ["@remains"] } } },
              { "name": "Shooter" } ])");
    Transform& shooter = Find("Shooter").GetTransform();
    Get<rk_DamageHandler>("Unblamed").Damage(1);
    Get<rk_DamageHandler>("Shot").Damage(rk_DamageInfo(1, &shooter, DamageType::Bullet));
    Step(3);
    // Both targets must have died, or the missing entry for the first would prove nothing. A
    // source of null sent to the remains would show up in Blamed as an extra entry.
    EXPECT_EQ(platform::FindObjectsNamed("Remains(Clone)").size(), 2);
    EXPECT_THAT(HearsWhoIsToBlame::Blamed, testing::ElementsAre(&shooter));
}

TEST_F(KitDamageTest, ObsoleteRespawnSettingsStillBringTheTargetBack) {
    rk_DamageHandler& target = LoadTarget(R"("Respawns": true, "MinRespawnTime": 1, "MaxRespawnTime": 1,)");
    // The three old fields are named together in a single message.
    EXPECT_EQ(CountLogged("Respawns, MinRespawnTime, MaxRespawnTime"), 1);
    // Equal minimum and maximum pin the respawn to 1 second, so the target is inactive at 0.9 and
    // back at 1.1.
    target.Damage(10);
    RunFor(0.9f);
    EXPECT_FALSE(target.Object().IsActive());
    RunFor(0.2f);
    EXPECT_TRUE(target.Object().IsActive());
    EXPECT_EQ(target.CurrentHealth, 10);
}

TEST_F(KitDamageTest, AFallHurtsOnlyAboveTheThresholdByItsShareOfTheHealthOrByAllOfIt) {
    Enter();
    auto& handler = Get<rk_PlayerDamageHandler>("AdvancedPlayer");
    // An impact of 0.15 does no harm. At 0.2 the player loses that share of 100 and keeps 80, or
    // loses everything if the threshold is set to be deadly.
    for (const auto& [impact, deadly, health] :
         {std::tuple(0.15f, false, 100.0f), {0.2f, false, 80}, {0.2f, true, 0}}) {
        handler.Reset();
        handler.DeathOnFallImpactThreshold = deadly;
        Player().FallImpact.Send(impact);
        EXPECT_FLOAT_EQ(Player().Health.Get(), health) << impact << (deadly ? ", deadly" : "");
    }
}

TEST_F(KitDamageTest, ADeadPlayerIsDisarmedAndStillUntilReset) {
    Enter();
    std::vector<std::string> events;
    Get<platform::StateMachine>("AdvancedPlayer").Received.Subscribe(Player(), [&](const std::string& event) {
        events.push_back(event);
    });
    // Attack stays held and the stick is pushed forward after the death, so it is the death that
    // stops both, not a lack of input.
    Hold("Attack");
    Player().Object().SendMessage("Damage", 100.0f);
    Step(3);
    Steer(0, 1);
    RunFor(1);
    EXPECT_THAT(events, testing::ElementsAre("dead"));
    EXPECT_TRUE(Player().Dead.Active());
    EXPECT_FALSE(Player().Attack.Active());
    EXPECT_EQ(Player().CurrentWeaponName.Get(), "");
    EXPECT_NEAR(Position().z, 0, 1e-3f);

    rk_TimeUtility::SetTimeScale(0.5f);
    rk_TimeUtility::SetPaused(true);
    Step(5);
    // The slowed time scale drifts back to 1 after the death, but that must not lift a pause. It
    // may go on only once the pause ends.
    EXPECT_EQ(platform::TimeScale(), 0);
    rk_TimeUtility::SetPaused(false);
    RunFor(3);
    EXPECT_GT(platform::TimeScale(), 0.99f);

    Get<rk_DamageHandler>("AdvancedPlayer").Reset();
    RunFor(1);
    EXPECT_EQ(Player().Health.Get(), 100);
    // The stick is still pushed forward, so the player walks off as soon as the reset allows it.
    EXPECT_GT(Position().z, 1);
    EXPECT_TRUE(Player().SetWeaponByName.Try("1Pistol"));
}

}  // namespace
