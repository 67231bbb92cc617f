/*
 * Plays short missions against zombies, the survivor, the boss, zombie groups and breakable
 * bottles, and checks what the player would see, hear and be paid. A test builds its scene with
 * Begin, subscribes with Listen before it acts so that no event is missed, then deals damage by
 * shots or by direct calls to the handlers. Effects that take time are awaited with Step or
 * RunFor. The outcome is then read from health, animation states, sounds, texts and the saved
 * profile, and the group and bottle fixtures add scene builders of their own.
 */
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/missions/missions.h"
#include "creatures/core/components/creature_character.h"
#include "game/play/actors/boss_controller.h"
#include "game/play/actors/breakable_object.h"
#include "game/play/actors/damage_handler_survivor.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "game/play/actors/zombie_controller.h"
#include "mission_test.h"
#include "platform/animation/animator.h"
#include "platform/physics/collider.h"
#include "platform/physics/collision.h"
#include "platform/physics/rigid_body.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

class ActorsTest : public MissionTest {
protected:
    Vorn::Creatures::VornCreatureCharacter& CreatureOf(std::string_view name) {
        return Get<Vorn::Creatures::VornCreatureCharacter>(name);
    }
    // Returns a reference, so a test can switch the patrol on before a hit and then see whether
    // the hit switched it off.
    bool& Patrols(std::string_view name) { return CreatureOf(name).Creature().Missions().Patrol().Enabled; }
    DamageHandler_Zombie& Zombie(std::string_view name) { return Get<DamageHandler_Zombie>(name); }
    std::string AnimationOf(std::string_view name) { return std::string(Get<platform::Animator>(name).StateName()); }
    std::string SoundOf(std::string_view name) {
        const auto& audio = Get<platform::AudioSource>(name);
        // The newest voice is the last in the list. With nothing playing the result is an empty
        // string, and back() is not called on a list that may be empty.
        return audio.IsPlaying() ? audio.Voices().back().Clip->Name() : "";
    }
    void Kill(std::string_view name) {
        // Far more than a default figure's health, so one call kills. The frames that follow give
        // the consequences of the death time to arrive before a test looks for them.
        Zombie(name).Damage(1000);
        Step(3);
    }
};

TEST_F(ActorsTest, ThreeShotsKillAZombieAndTheMissionPaysForThem) {
    Begin({Figure("zombie", "z", 6)});
    const auto& notices = Listen("Canvas_In_Game_Text");
    const auto& zombie_events = Listen("z");
    Patrols("z") = true;

    ShootBody("z");
    // A body shot costs 1 and a headshot 2, so the default zombie goes from 5 to 4, then to 2,
    // then to 0.
    EXPECT_EQ(HealthOf("z"), 4);
    EXPECT_FALSE(Patrols("z"));
    EXPECT_THAT(AnimationOf("z"), StartsWith("hit"));
    EXPECT_EQ(SoundOf("z"), "male_zombie_hit_1");

    ShootHead("z");
    EXPECT_EQ(HealthOf("z"), 2);
    EXPECT_TRUE(Find("head_damage").IsActive());

    ShootHead("z");
    // The zombie is already at 0, so this extra blow must change nothing: health stays at 0, and
    // there is still a single "dead" event and one notice for each headshot.
    Zombie("z").Damage(2);
    EXPECT_EQ(HealthOf("z"), 0);
    EXPECT_THAT(notices, ElementsAre("show_head_damage", "show_headshot"));
    EXPECT_THAT(zombie_events, ElementsAre("dead"));
    EXPECT_THAT(AnimationOf("z"), StartsWith("die"));
    EXPECT_FALSE(CreatureOf("z").IsEnabled());

    EndMission("level_success");
    EXPECT_EQ(Saved(profile::kGold), 1000 + 350 + 2 + 4);
}

TEST_F(ActorsTest, ACrawlerNeverStaggersAndAlwaysDiesTheThirdWay) {
    Begin({Figure("crawler_female", "female_crawler", 6)});
    Patrols("female_crawler") = true;
    // An upright zombie loses its patrol when hit, but a crawler must keep it after a plain hit as
    // well as after a grenade's.
    Zombie("female_crawler").Damage(1);
    Zombie("female_crawler").GrenadeDamage(1);
    EXPECT_TRUE(Patrols("female_crawler"));
    EXPECT_THAT(SoundOf("female_crawler"), StartsWith("zombie_female_hit"));

    Kill("female_crawler");
    EXPECT_EQ(AnimationOf("female_crawler"), "die3");
    EXPECT_THAT(SoundOf("female_crawler"), StartsWith("zombie_female_die"));
    EXPECT_EQ(Scores().normal_kill_count, 1);
}

TEST_F(ActorsTest, AnInstantKillKeepsTheDeathAnimation) {
    Begin({Figure("zombie", "z", 6)});
    auto& own = Get<platform::Collider>("z");
    Zombie("z").ImpactDamageMultiplier = 1;
    // One collision takes all the health, so being hit and dying fall into the same call. The
    // death state has to win, or the body would be left in a hit animation.
    Zombie("z").OnCollisionEnter({own, Get<platform::Collider>("Floor"), {}, {0, 20, 0}});
    EXPECT_THAT(AnimationOf("z"), StartsWith("die"));
}

TEST_F(ActorsTest, OnlyAWokenZombieNarrowsAWideFirstRule) {
    Begin({Figure("zombie", "ruleless", 6),
           R"({ "template": "figures/zombie", "active": true, "position": [9, 0, 9] })"});
    Zombie("ruleless").is_started_moving = true;
    Zombie("ruleless").check_started_moving();
    EXPECT_TRUE(Patrols("ruleless"));

    // A reference into the live rule: writing to it below changes what the zombie itself reads,
    // and the check sees what the zombie wrote back.
    float& range =
        CreatureOf("zombie").Creature().Interaction().Interactors()[0]->Rules()[0]->Selectors().SelectionRange;
    // The range is narrowed to 1 only if the zombie is woken and the range is wide. A sleeping
    // zombie keeps its 3000 and a woken one keeps a modest 50. The first element spells out the
    // tuple type, which lets the others be plain braces.
    for (const auto& [woken, before, after] : {std::tuple(false, 3000, 3000), {true, 50, 50}, {true, 3000, 1}}) {
        Zombie("zombie").is_started_moving = woken;
        range = before;
        Zombie("zombie").CheckAnimationVariables();
        EXPECT_EQ(range, after);
    }
}

TEST_F(ActorsTest, BlowsWearThePlayerDownAndFirstAidBringsHealthBack) {
    Equip({"1Pistol", "0", "i_firstaidkit", "0"});
    // The figures stand on either side of a reach of 3, so blows from "near" land and the one from
    // "far" does not.
    Begin({Figure("zombie", "near", 2.9f), Figure("zombie", "far", 3.1f)});
    RunFor(4);
    const auto& player_events = Listen("AdvancedPlayer");
    const auto strike = [&](int times) {
        for (int i = 0; i < times; ++i) Zombie("near").AddDamageToPlayer();
    };
    Zombie("far").AddDamageToPlayer();
    Items().TryItem(1);
    EXPECT_EQ(Saved(kFirstAidKitId), 2) << "not used at full health";

    // Each blow costs 4, so fifteen of them take the player from 100 to 40.
    strike(15);
    EXPECT_EQ(BarOf("healthbar"), 40);
    EXPECT_THAT(SoundOf("AdvancedPlayer"), StartsWith("player_hit"));
    Items().TryItem(1);
    // Pressed again at once, the item is still in use and must be refused: one kit adds 50 to make
    // 90, and one of the two kits is left.
    Items().TryItem(1);
    EXPECT_EQ(BarOf("healthbar"), 90);
    EXPECT_EQ(Saved(kFirstAidKitId), 1);
    EXPECT_TRUE(Find("MedicalEffect2").IsActive());

    // From 90, twenty-two blows take 88 and leave 2, which must not count as a death.
    strike(22);
    Step(3);
    EXPECT_THAT(player_events, IsEmpty());
    // The first of these blows kills and the second strikes a dead player. The bar must stop at 0
    // and "dead" must be sent once.
    strike(2);
    RunFor(0.5f);
    EXPECT_EQ(BarOf("healthbar"), 0);
    EXPECT_THAT(player_events, ElementsAre("dead"));
    EXPECT_EQ(Player().CurrentWeaponIndex.Get(), 0);
    EXPECT_FALSE(Player().InputAllowGameplay.Get());
    EXPECT_EQ(TextOf("txt_result"), "MISSION FAILED");
}

TEST_F(ActorsTest, OneBlowHitsThePlayerAndTheSurvivorWhoseDeathPaysOnlyFromABlast) {
    Begin({Figure("zombie", "z", 2.9f), Figure("survivor", "survivor", 5, 200)});
    // The zombie is 2.9 from the player and 2.1 from the survivor, so one blow reaches both. It
    // takes 4 from each: the player shows 96, and the survivor's 196 of 200 shows as 98 percent.
    Zombie("z").AddDamageToPlayer();
    EXPECT_EQ(BarOf("healthbar"), 96);
    EXPECT_EQ(BarOf("survivor_bar1"), 98);

    auto& survivor = Get<DamageHandler_Survivor>("survivor");
    survivor.AddDamageToPlayer();
    EXPECT_EQ(HealthOf("AdvancedPlayer"), 96) << "out of her reach";
    EXPECT_EQ(survivor.CurrentHealth, 192) << "but she is within it herself";

    survivor.Damage(500);
    EXPECT_EQ(Scores().normal_kill_count, 0);
    // Brings her back to life, so that the same figure can die a second time, now from a grenade.
    // That death alone raises the kill count.
    survivor.Reset();
    survivor.GrenadeDamage(500);
    Step(3);
    EXPECT_EQ(Scores().normal_kill_count, 1);
    EXPECT_EQ(AnimationOf("survivor"), "die1");
    EXPECT_FALSE(Find("survivor_bar1").IsActive());
}

TEST_F(ActorsTest, TheSurvivorShootsAndEscapesOnCue) {
    Begin({Figure("survivor", "survivor", 5)});
    // Shooting holds her in place by ending the patrol; the "escape" event starts it again.
    Get<DamageHandler_Survivor>("survivor").SurvivorShoot();
    EXPECT_TRUE(Find("survivor/flash").IsActive());
    EXPECT_FALSE(Patrols("survivor"));
    platform::SendEvent(&Find("survivor"), "escape");
    EXPECT_TRUE(Patrols("survivor"));
}

TEST_F(ActorsTest, HandlersManageWithoutAnythingAroundThem) {
    auto& zombie = Make<DamageHandler_Zombie>();
    auto& survivor = Make<DamageHandler_Survivor>();
    zombie.is_started_moving = true;
    Step();
    // The list type is written out because pointers to two different classes give the compiler no
    // common type to deduce.
    for (WalkerDamageHandler* walker : std::initializer_list<WalkerDamageHandler*>{&zombie, &survivor}) {
        walker->CheckAnimationVariables();
        walker->AddDamageToPlayer();
        // A quarter and three quarters take exactly 1 health in all, enough to bring a bare
        // handler to 0. Both fractions are exact in binary, so the result can be compared for
        // equality.
        walker->Damage(0.25f);
        walker->GrenadeDamage(0.75f);
        Step(3);
        EXPECT_EQ(walker->CurrentHealth, 0);
    }
}

TEST_F(ActorsTest, TheBossThudsInThePlayersEars) {
    Begin({R"({ "name": "boss", "components": { "BossController": {}, "StateMachine": {} } })"});
    const auto& events = Listen("boss");
    // Fixes the random draw at 1, which selects the second footstep, since the choice counts from
    // zero. The sound comes from the player's audio source and not from the boss.
    ScriptDraws({1});
    Get<BossController>("boss").start_shake();
    EXPECT_THAT(events, ElementsAre("shake"));
    EXPECT_EQ(SoundOf("AdvancedPlayer"), "boss_footstep_2");
}

// Adds a scene with one group of three zombies and the checkpoint that hears of their deaths. The
// zombies start inactive and are brought in by StartPatrol.
class GroupsTest : public ActorsTest {
protected:
    void BeginWithGroup() {
        Begin({R"({ "name": "checkpoint_2", "components": { "StateMachine": {} } })",
               R"({ "name": "Group1", "components": { "ZombieController": { "Zombies": ["./a", "./b", "./c"] } },
                    "children": [ { "template": "figures/zombie", "name": "a", "position": [-3, 0, 20] },
                                  { "template": "figures/zombie", "name": "b", "position": [0, 0, 20] },
                                  { "template": "figures/zombie", "name": "c", "position": [3, 0, 20] } ] })"});
    }
    ZombieController& Group() { return Get<ZombieController>("Group1"); }
};

TEST_F(GroupsTest, WakesOneByOneAndTheLastDeathReachesTheCheckpoint) {
    BeginWithGroup();
    const auto& checkpoint = Listen("checkpoint_2");
    Group().SetActiveZombieCount();
    // Inserted after the count was taken, because null entries are counted too: with four on
    // record, three deaths would leave one outstanding. The empty place must also cost no waiting
    // time, so "a" is still due at 0.
    Group().Zombies.insert(Group().Zombies.begin(), nullptr);
    Group().StartPatrol();
    const float start = platform::GameTime();
    for (const auto& [name, due] : {std::pair("a", 0.0f), {"b", 0.33f}, {"c", 0.66f}}) {
        SceneObject& zombie = Find(name);
        if (!zombie.IsActive()) RunUntil([&] { return zombie.IsActive(); });
        EXPECT_NEAR(platform::GameTime() - start, due, kFrame);
        EXPECT_TRUE(Patrols(name) && Zombie(name).is_started_moving);
    }
    // A woken zombie that has lost its patrol, as after a hit, must take it up again by itself
    // within 0.4 s.
    Patrols("a") = false;
    RunFor(0.4f);
    EXPECT_TRUE(Patrols("a"));

    // Killed out of list order, to show that the number of deaths matters and not which zombie is
    // last in the list.
    Kill("a");
    Kill("c");
    EXPECT_THAT(checkpoint, IsEmpty());
    Kill("b");
    EXPECT_THAT(checkpoint, ElementsAre("do_checkpoint"));
}

TEST_F(GroupsTest, CountsByLevelTypeAndPlaceInTheLevel) {
    constexpr int kUnwritten = -1;
    const struct {
        int LevelType;
        const char* Name;
        bool IsLast;
        // Three zombies give 3 as a rule. With level type 1, groups other than the first add 4,
        // making 7, and the last group adds 8, making 11. Combinations that must not write leave
        // the -1 stored before the call.
        int Count;
    } cases[] = {{0, "Group2", false, 3}, {1, "Group1", false, 3},         {1, "Group2", false, 7},
                 {1, "Group2", true, 11}, {0, "Group2", true, kUnwritten}, {2, "Group2", false, kUnwritten}};
    for (const auto& each : cases) {
        auto& group = Make<ZombieController>(each.Name);
        group.Zombies.resize(3);
        platform::CheckedStore().SetInt(profile::kLevelType, each.LevelType);
        platform::CheckedStore().SetInt(profile::kCheckpointActiveEnemyCount, kUnwritten);
        each.IsLast ? group.SetActiveZombieCount_Survive_LastGroup() : group.SetActiveZombieCount();
        EXPECT_EQ(Saved(profile::kCheckpointActiveEnemyCount), each.Count) << each.LevelType << each.Name;
    }
}

TEST_F(GroupsTest, ASurvivalCheckpointComesAtFourAndAnAlteredCountStandsStill) {
    BeginWithGroup();
    const auto& checkpoint = Listen("checkpoint_2");
    EndMission("survive");
    // The two added places are null but still counted, so the count starts at 5 with three zombies
    // to kill. Two deaths take it through 4 to 3, and the checkpoint must be called once on the
    // way.
    Group().Zombies.resize(5);
    Group().SetActiveZombieCount();
    Group().StartPatrol();
    RunFor(1);
    Kill("a");
    Kill("b");
    EXPECT_THAT(checkpoint, ElementsAre("do_checkpoint"));

    // Written past the checked store, so the count no longer passes its check. The next death must
    // leave it at 5, while the zombie itself still dies as usual.
    platform::PlainStore().SetInt(profile::kCheckpointActiveEnemyCount, 5);
    Kill("c");
    EXPECT_EQ(Saved(profile::kCheckpointActiveEnemyCount), 5);
    EXPECT_FALSE(CreatureOf("c").IsEnabled());
}

class BottlesTest : public MissionTest {
protected:
    // The place is both the number in the name and the x coordinate, so bottles with different
    // numbers stand apart.
    static std::string Bottle(int place) {
        return platform::FormatText(R"({ "template": "mission/bottle", "name": "bottle{0}", "position": [{0}, 0, 5] })",
                                    {std::to_string(place)});
    }
    static std::vector<SceneObject*> Heaps() { return platform::FindObjectsNamed("BottlePieces(Clone)"); }
};

TEST_F(BottlesTest, EachScoresAndIsGoneWithItsPiecesTwoSecondsLater) {
    Begin({Bottle(0), Bottle(1), Bottle(2)}, "level_challenge");
    Find("challenge_score").SetActive(true);
    for (const char* name : {"bottle0", "bottle1", "bottle2"}) Shoot(name, {0, 0.2f, 0});
    EXPECT_EQ(TextOf("txt_score"), "SCORE : 3");

    RunFor(1.8f);
    // The last shot is 1.8 s old and its heap is still there, while the heaps of the earlier shots
    // have had their two seconds. A further 0.25 s takes the last one past the limit too.
    ASSERT_EQ(Heaps().size(), 1u);
    const SceneObject& piece = *Heaps()[0]->FindChild("fragments/neck");
    EXPECT_FALSE(piece.GetComponent<platform::Collider>()->IsEnabled());
    EXPECT_NE(platform::FindObject("bottle2"), nullptr);
    RunFor(0.25f);
    EXPECT_THAT(Heaps(), IsEmpty());
    EXPECT_EQ(platform::FindObject("bottle2"), nullptr);
}

TEST_F(BottlesTest, TwoHitsInAFrameScoreTwiceButBreakOnceAndTheTryOutScoresNothing) {
    for (const auto& [scene, text] : {std::pair("level_challenge", "SCORE : 2"), {"level_weapon_try", "SCORE : 0"}}) {
        Begin({Bottle(0)}, scene);
        Find("challenge_score").SetActive(true);
        // Both hits come without a frame between them, before the bottle can disappear. Even a hit
        // of 0 damage breaks it and scores, but the second must not spawn another heap.
        for (int hit = 0; hit < 2; ++hit) Get<rk_DamageHandler>("bottle0").Damage(0);
        EXPECT_EQ(TextOf("txt_score"), text);
        EXPECT_EQ(Heaps().size(), 1u);
    }
}

TEST_F(BottlesTest, PiecesThatStayAreFrozenAndKeepTheirColliders) {
    Begin({Bottle(0)});
    auto& bottle = Get<BreakableObject>("bottle0");
    // Zero means that the step is skipped, not that it happens at once: the heap stays and its
    // colliders remain on. The rigid bodies are still frozen after their half second.
    bottle.waitForDestroy = bottle.waitForRemoveCollider = 0;
    bottle.waitForRemoveRigid = 0.5f;
    // Without mouseClickDestroy a click does nothing, which the empty list of heaps confirms
    // before the flag is set.
    bottle.OnPointerDown();
    EXPECT_THAT(Heaps(), IsEmpty());
    bottle.mouseClickDestroy = true;
    bottle.OnPointerDown();
    RunFor(1.1f);
    EXPECT_EQ(platform::FindObject("bottle0"), nullptr);
    EXPECT_TRUE(Get<platform::RigidBody>("neck").IsKinematic);
    EXPECT_TRUE(Get<platform::Collider>("neck").IsEnabled());
    EXPECT_EQ(Scores().challenge_normal_score, 0);
}

}  // namespace
