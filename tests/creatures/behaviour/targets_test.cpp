/*
 * Checks how one target finds its object, works out the position to move to and reports on both. A
 * small scene holds an owner, a post to bind to and three bones at chosen distances. The tests
 * change the target's settings, make its update calls by hand and read the result: EarlyUpdate
 * counts the active time and notes the owner's arrival, LateUpdate brings the move position up to
 * date. A test that loads its own scene has to bind the target again before using it.
 */
#include <string_view>
#include <utility>
#include <vector>

#include "creatures/behaviour/influences.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/attributes.h"
#include "creatures/core/components/creature_control.h"
#include "creatures/core/register/register_facade.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "support/scene_test.h"

namespace Vorn::Creatures {
namespace {

/// One target that the test drives by hand, bound to a post that faces +x.
class TargetTest : public SceneTest {
protected:
    // The bones lie 5, 20 and about 880 from the owner, so a range of 100 takes in two of them and
    // a range of 6 just the nearest. The post's scale of 3 would show up in an offset that was
    // wrongly scaled.
    void SetUp() override {
        ProvideFile("templates/bone.json", R"({ "tag": "Food", "components": {
            "VornCreatureItem": { "RuntimeOptions": { "UseHierarchyManagement": false } } } })");
        Load(R"([
            { "name": "Register", "components": { "VornCreatureRegister": {} } },
            { "name": "Owner", "position": [10, 0, 20] },
            { "name": "Post", "position": [10, 1, 0], "rotation": [0, 90, 0], "scale": 3 },
            // The register keeps the first of a kind as its reference, and finds none once that is gone.
            { "template": "bone", "name": "Bone", "position": [0, 0, 900] },
            { "name": "Near", "children": [{ "template": "bone", "name": "Bone", "position": [10, 0, 25] }] },
            { "name": "Far", "children": [{ "template": "bone", "name": "Bone", "position": [10, 0, 40] }] }])");
        // The frame time of this step stays in force, so each update made by hand afterwards
        // counts as a quarter of a second.
        Step(1, kTick);
        m_Target.OverrideTargetGameObject(&Find("Post"));
        m_Target.SetOwner(Owner());
    }

    static constexpr float kTick = 0.25f;

    SceneObject* Owner() { return &Find("Owner"); }
    void Place(std::string_view name, Vec3 position) { Find(name).GetTransform().SetPosition(position); }
    TargetMoveObject& EnabledMove() {
        m_Target.Move().Enabled = true;
        return m_Target.Move();
    }
    Vec3 RefreshedPosition(float speed = 0) {
        m_Target.LateUpdate(Owner(), speed);
        return m_Target.TargetMovePosition();
    }

    TargetObject m_Target;
};

TEST_F(TargetTest, FindsTheNearestMatchAndAnotherWhenThatIsGone) {
    using enum TargetAccessType;
    for (const TargetAccessType access : {NAME, TAG, OBJECT}) {
        SCOPED_TRACE(static_cast<int>(access));
        // Each pass destroys a bone, so the scene has to be built anew.
        SetUp();
        TargetObject target;
        target.AccessType = access;
        target.Selectors().SelectionRange = 100;
        // Starting from the farther bone shows whether the search looks beyond the bound object:
        // by name or tag it moves to the bone 5 away, while OBJECT stays with the one 20 away.
        target.OverrideTargetGameObject(&Find("Far/Bone"));
        EXPECT_EQ(target.GetNearestTargetGameObject(Owner()), &Find(access == OBJECT ? "Far/Bone" : "Near/Bone"));

        SceneObject* other = &Find(access == OBJECT ? "Near/Bone" : "Far/Bone");
        // The search has also bound what it found, so this destroys the bone just returned and
        // leaves the other as the sole match within 100. The register's reference, farther out,
        // survives.
        platform::DestroyNow(target.TargetGameObject());
        EXPECT_FALSE(target.IsValid());
        EXPECT_EQ(target.GetBestTargetGameObjects(Owner()), std::vector{other});
        EXPECT_EQ(target.GetNearestTargetGameObject(Owner()), other);
    }
}

TEST_F(TargetTest, ATypeTargetSearchesForTheClassOfItsBoundEntityAndUndefinedWithoutOne) {
    TargetObject target;
    target.Selectors().SelectionRange = 100;
    target.SetTargetByType(EntityClassType::Item, Owner());
    target.OverrideTargetGameObject(&Find("Far/Bone"));
    EXPECT_EQ(target.GetNearestTargetGameObject(Owner()), &Find("Near/Bone"));

    // With its entity gone the target searches for the class Undefined, though it still reports
    // Item. The bone left in range therefore does not match.
    platform::DestroyNow(target.TargetGameObject());
    ASSERT_FALSE(target.IsValid());
    EXPECT_EQ(target.TargetEntityType(), EntityClassType::Item) << "the stored type stays";
    EXPECT_EQ(target.GetBestTargetGameObjects(Owner()), std::vector<SceneObject*>{});
    EXPECT_EQ(target.GetNearestTargetGameObject(Owner()), nullptr);

    // A plain object in the register is of no class.
    CreatureRegister::Register(&Find("Post"));
    EXPECT_EQ(target.GetBestTargetGameObjects(Owner()), std::vector{&Find("Post")});
    EXPECT_EQ(target.GetAllTargetGameObjects(Owner()), std::vector{&Find("Post")});
    EXPECT_EQ(target.GetNearestTargetGameObject(Owner()), &Find("Post"));
}

TEST_F(TargetTest, AFailedSearchKeepsTheBinding) {
    // The nearest bone is 5 away, just out of range, so both ways of asking for it must leave the
    // post and its name in place.
    m_Target.Selectors().SelectionRange = 4;
    m_Target.SetTargetByName("Bone", Owner());
    m_Target.SetTargetName("Bone");
    EXPECT_EQ(m_Target.TargetGameObject(), &Find("Post"));
    EXPECT_EQ(m_Target.TargetName(), "Post");

    m_Target.Selectors().SelectionRange = 6;
    m_Target.SetTargetByName("Bone", Owner());
    EXPECT_EQ(m_Target.TargetParentName(), "Near");
    EXPECT_EQ(m_Target.TargetTag(), "Food");
    EXPECT_EQ(m_Target.TargetEntityType(), EntityClassType::Item);
    EXPECT_EQ(TargetObject().GetNearestTargetGameObject(Owner()), nullptr);
}

TEST_F(TargetTest, EachBindingTakesItsAccessTypeAndATypeOnlyFromACreatureEntity) {
    TargetObject target;
    EXPECT_EQ(target.AccessType, TargetAccessType::NAME);
    EXPECT_EQ(target.TargetEntityType(), EntityClassType::Undefined);
    EXPECT_EQ(&target.Selectors(), &target.Selectors());

    target.Selectors().SelectionRange = 100;
    target.SetTargetByType(EntityClassType::Item, Owner());
    EXPECT_EQ(target.TargetGameObject(), &Find("Near/Bone"));
    EXPECT_EQ(target.TargetEntityType(), EntityClassType::Item);

    target.SetTargetByName("Post", nullptr);
    EXPECT_EQ(target.AccessType, TargetAccessType::NAME);
    EXPECT_EQ(target.TargetGameObject(), &Find("Near/Bone")) << "in play, no owner means no search";
    // The class asked for gives way to that of the bound entity, while the access type follows the
    // call even without a search.
    target.SetTargetByType(EntityClassType::Player, nullptr);
    EXPECT_EQ(target.AccessType, TargetAccessType::TYPE);
    EXPECT_EQ(target.TargetEntityType(), EntityClassType::Item) << "the bound entity's class, as it is not a player";

    target.OverrideTargetGameObject(&Find("Post"));
    target.SetTargetByType(EntityClassType::Item, nullptr);
    EXPECT_EQ(target.TargetEntityType(), EntityClassType::Undefined);

    // This call lets go of the object, yet AccessType keeps the TYPE of the call before. The
    // getters then give defaults instead of failing.
    target.SetTargetByName("", Owner());
    EXPECT_EQ(target.AccessType, TargetAccessType::TYPE);
    EXPECT_FALSE(target.IsValid());
    EXPECT_EQ(target.TargetTag(), "Untagged");
    EXPECT_EQ(target.TargetName(), "");
}

TEST_F(TargetTest, OnlyAnotherObjectResetsTheStatusAndTheCaches) {
    auto& post_renderer = Find("Post").AddComponent<platform::MeshRenderer>();
    auto& bone_renderer = Find("Far/Bone").AddComponent<platform::MeshRenderer>();
    // This read fills the cache with the post's renderer. Without it, the check after the change
    // of object could not reveal a stale entry.
    EXPECT_EQ(m_Target.TargetRenderer(), &post_renderer);
    m_Target.Selectors().SetIsValid(true);
    m_Target.OverrideTargetGameObject(&Find("Post"));
    EXPECT_EQ(m_Target.Selectors().Status(), SelectionStatus::VALID);

    m_Target.SetTargetByGameObject(&Find("Far"));
    EXPECT_EQ(m_Target.Selectors().Status(), SelectionStatus::UNCHECKED);
    EXPECT_EQ(m_Target.AccessType, TargetAccessType::OBJECT);
    EXPECT_EQ(m_Target.TargetID(), Find("Far").InstanceId());
    EXPECT_EQ(m_Target.TargetRenderer(), &bone_renderer);

    m_Target.SetTargetByTag("Undefined", Owner());
    EXPECT_EQ(m_Target.TargetID(), 0);
    EXPECT_EQ(m_Target.TargetTag(), "Untagged");
    EXPECT_EQ(m_Target.TargetTitle(), "INVALID");
    EXPECT_EQ(m_Target.TargetMovePosition(), Vec3::Zero());
}

TEST_F(TargetTest, ACopyTakesTheSettingsButNotTheRole) {
    m_Target.SetType(TargetType::OUTPOST);
    m_Target.Selectors().Priority = 7;
    m_Target.Behaviour().BehaviourModeKey = "GUARD";
    m_Target.Move().RandomRange = 4;
    m_Target.Move().UseCreatureSpeed = true;
    m_Target.SetActive(true);

    // The bound object and the settings go over, but type, owner and active state stay with the
    // original. UseCreatureSpeed is left out too, although RandomRange beside it is copied.
    const TargetObject copy(&m_Target);
    EXPECT_EQ(copy.TargetGameObject(), &Find("Post"));
    EXPECT_EQ(copy.Selectors().Priority, 7);
    EXPECT_EQ(copy.Behaviour().BehaviourModeKey, "GUARD");
    EXPECT_EQ(copy.Move().RandomRange, 4);
    EXPECT_FALSE(copy.Move().UseCreatureSpeed);
    EXPECT_EQ(copy.Type(), TargetType::UNDEFINED);
    EXPECT_EQ(copy.Owner(), nullptr);
    EXPECT_FALSE(copy.Active() || copy.CompareTarget(&m_Target));
}

TEST_F(TargetTest, OlderSceneDataIsMovedToItsPlace) {
    Load(R"({ "name": "Sign", "components": { "VornCreatureTargetAttribute": { "Target": {
        "BehaviourModeKey": "HUNT", "Selectors": { "SelectorGroups": [{ "Enabled": true }] } } } } })");
    m_Target.OverrideTargetGameObject(&Find("Sign"));
    const TargetObject& offered = *m_Target.ReadTargetAttributeData().value().at(0);
    EXPECT_EQ(offered.Behaviour().BehaviourModeKey, "HUNT");
    EXPECT_EQ(offered.BehaviourModeKey, "");
    EXPECT_EQ(offered.Selectors().ConditionGroups().size(), 1u);
    EXPECT_TRUE(offered.Selectors().ConditionGroups().at(0)->Enabled);
    EXPECT_EQ(CountLogged("Copy obsolete BehaviourModeKey 'HUNT' to Behaviour.BehaviourModeKey."), 1);
    EXPECT_EQ(CountLogged("Copy obsolete SelectorGroups to ConditionGroups"), 1);

    Get<VornCreatureTargetAttribute>("Sign").SetEnabled(false);
    EXPECT_FALSE(m_Target.ReadTargetAttributeData());
}

TEST_F(TargetTest, TheSecondKeyIsAskedForAtTheMovePosition) {
    TargetBehaviourObject& behaviour = m_Target.Behaviour();
    behaviour.UseAdvancedBehaviour = true;
    // The space in front is dropped in the title but kept in the key that is returned. A second
    // key of just a space counts as none.
    behaviour.BehaviourModeKey = " HUNT";
    behaviour.BehaviourModeKeyReached = " ";
    EXPECT_EQ(behaviour.BehaviourTitleSuffix(), "");
    behaviour.BehaviourModeKeyReached = "ATTACK";
    EXPECT_EQ(behaviour.BehaviourTitleSuffix(), " (HUNT/ATTACK)");

    // The reach is 2 by default and height is left out: at 2.01 the owner has not arrived, at 2 it
    // has, though it is 49 above the post.
    Place("Owner", {10, 50, 2.01f});
    EXPECT_EQ(m_Target.GetBestBehaviourModeKey(Owner()), " HUNT");
    Place("Owner", {10, 50, 2});
    EXPECT_EQ(m_Target.GetBestBehaviourModeKey(Owner()), "ATTACK");
    EXPECT_EQ(m_Target.GetBestBehaviourModeKey(nullptr), " HUNT");
    behaviour.UseSelectiveBehaviour = true;
    EXPECT_EQ(m_Target.GetBestBehaviourModeKey(Owner()), " HUNT");
}

TEST_F(TargetTest, EachKindOfMovePosition) {
    using enum TargetMovePositionType;
    TargetMoveObject& move = m_Target.Move();
    move.UpdateOffset(Vec3(0, 0, 3));
    move.FixedRange = 5;
    move.LastKnownPosition = {1, 2, 3};
    move.MoveTargetName = "Bone";
    EXPECT_TRUE(IsNear(RefreshedPosition(), {10, 1, 0}));

    move.Enabled = true;
    // The post faces +x, so an offset of 3 forward gives 10 + 3 = 13. Range puts the point 5 from
    // the post towards the owner, at the post's height. OtherTarget takes the bone nearest to the
    // owner.
    const std::pair<TargetMovePositionType, Vec3> cases[] = {
        {Offset, {13, 1, 0}}, {Range, {10, 1, 5}}, {LastKnownPosition, {1, 2, 3}}, {OtherTarget, {10, 0, 25}}};
    for (const auto& [type, expected] : cases) {
        move.MovePositionType = type;
        EXPECT_TRUE(IsNear(RefreshedPosition(), expected));
    }
    // A name that matches nothing keeps the object found before.
    move.MoveTargetName = "Nobody";
    EXPECT_TRUE(IsNear(RefreshedPosition(), {10, 0, 25}));
}

TEST_F(TargetTest, BothFormsOfTheOffsetStayInStep) {
    TargetMoveObject& move = m_Target.Move();
    EXPECT_TRUE(move.UpdateOffset(Vec3(-4, 7, 0)));
    EXPECT_NEAR(move.OffsetAngle(), 270, 1e-3f);
    EXPECT_EQ(move.OffsetDistance(), 4);
    EXPECT_FALSE(move.UpdateOffset(Vec3(-4, 7, 0)));
    EXPECT_FALSE(move.UpdateOffset(move.ComplexOffset()));

    // The distance of 4 is kept and turned to 180 degrees, which points along -z; the height is
    // dropped. Added to the post's own turn of 90 degrees, that makes 270 in the world.
    EXPECT_TRUE(move.UpdateOffset(ComplexOffsetValue{move.Offset, 180}));
    EXPECT_TRUE(IsNear(move.Offset, {0, 0, -4}));
    EXPECT_NEAR(m_Target.TargetOffsetAngle(), 270, 1e-3f);
    EXPECT_TRUE(move.UpdateOffset(Vec3::Zero()));
    EXPECT_EQ(move.OffsetAngle(), 180);
}

TEST_F(TargetTest, RandomOffsetsAreDrawnOnlyWhenDue) {
    TargetMoveObject& move = EnabledMove();
    move.RandomRange = 4;
    move.UseUpdateOffsetOnRandomizedTimer = true;
    // Equal limits make the wait exactly one second, or four calls of a quarter each. The first
    // draw is due at once, hence frames 0, 4, 8 and so on.
    move.OffsetUpdateTimeMin = move.OffsetUpdateTimeMax = 4 * kTick;
    Vec3 last = m_Target.TargetMovePosition();
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 position = RefreshedPosition();
        EXPECT_EQ(position != last, frame % 4 == 0) << frame;
        EXPECT_LE(m_Target.TargetDistanceTo(position), 4);
        last = position;
    }

    move.UseUpdateOffsetOnRandomizedTimer = false;
    move.UseUpdateOffsetOnMovePositionReached = true;
    // The owner at z = 20 is at least 16 from a point drawn within 4 of the post, so it has not
    // arrived and nothing is drawn.
    m_Target.EarlyUpdate(Owner());
    EXPECT_EQ(RefreshedPosition(), last);
    Place("Owner", last);
    m_Target.EarlyUpdate(Owner());
    EXPECT_NE(RefreshedPosition(), last);
}

TEST_F(TargetTest, TheMaximumRangeIsACircleOrARectangleThatTurnsWithTheObject) {
    // The limit is the random range of 4 plus the reach of 2, measured without height.
    m_Target.Move().RandomRange = 4;
    EXPECT_TRUE(m_Target.TargetInMaxRange({10, 30, 6}));
    EXPECT_FALSE(m_Target.TargetInMaxRange({10, 1, 6.1f}));

    m_Target.Move().UseRandomRect = true;
    // The reach is added to each side and the sum halved: (10 + 2) / 2 = 6 and (2 + 2) / 2 = 2. As
    // the post is turned by 90 degrees, the long side lies along x, so x runs to 16 and z to 2.
    m_Target.Move().RandomRangeRect = {2, 0, 10};
    EXPECT_TRUE(m_Target.TargetInMaxRange({15.9f, 0, 1.9f}));
    EXPECT_FALSE(m_Target.TargetInMaxRange({16.1f, 0, 0}));
    EXPECT_FALSE(m_Target.TargetInMaxRange({10, 0, 2.1f}));
}

TEST_F(TargetTest, TheMovePositionGlidesButNotFromTheOrigin) {
    TargetMoveObject& move = EnabledMove();
    move.SmoothingSpeed = 1;
    move.UseUpdateOffsetOnActivateTarget = true;
    m_Target.SetActive(true);
    EXPECT_TRUE(IsNear(m_Target.TargetMovePosition(), {10, 1, 0}));

    Place("Post", {10, 2, 6});
    // One call at speed 1 covers 0.25. In the next, the owner's speed of 3 replaces the slower 1
    // and adds 0.75.
    EXPECT_TRUE(IsNear(RefreshedPosition(), {10, 1, 0.25f}));
    EXPECT_TRUE(IsNear(RefreshedPosition(3), {10, 1, 1}));
    move.UseCreatureSpeed = true;
    // Now the two speeds add up: (5 + 1) * 0.25 = 1.5, from 1 to 2.5. The height stays at 1 until
    // the glide ends.
    EXPECT_TRUE(IsNear(RefreshedPosition(5), {10, 1, 2.5f}));
    // The owner is now 0.5 from the gliding point, within the reach of 2, and the point runs ahead
    // by 2 instead of 0.25. The last 1.5 is covered in one call, which also takes on the height.
    Place("Owner", {10, 0, 2});
    m_Target.EarlyUpdate(Owner());
    EXPECT_TRUE(IsNear(RefreshedPosition(), {10, 1, 4.5f}));
    EXPECT_TRUE(IsNear(RefreshedPosition(), {10, 2, 6}));
}

TEST_F(TargetTest, TheOffsetSwingsByOneStepACall) {
    TargetMoveObject& move = EnabledMove();
    move.UseDynamicOffsetDistance = true;
    // A minimum that is not below the maximum is set to 0, which leaves a swing between 0 and 2.
    move.MinOffsetDistance = move.MaxOffsetDistance = 2;
    move.DynamicOffsetDistanceUpdateSpeed = 1;
    // The swing starts downwards and turns once it has met or passed a limit, hence the -1. A call
    // adds the whole step, whatever the frame time.
    for (const float distance : {-1, 0, 1, 2, 1, 0, 1}) {
        move.UpdateDynamicOffset();
        EXPECT_EQ(move.OffsetDistance(), distance);
    }
    EXPECT_EQ(move.MinOffsetDistance, 0);

    move.UseDynamicOffsetDistance = false;
    move.UseDynamicOffsetAngle = true;
    move.DynamicOffsetAngleUpdateSpeed = 90;
    for (const float angle : {-90, 0, 90, 180, 270, 180, 90, 180}) {
        move.UpdateDynamicOffset();
        EXPECT_EQ(move.OffsetAngle(), angle);
    }
    // A minimum beyond a full turn does away with the turn at 270: the angle goes on and wraps
    // from 360 to 0.
    move.MinOffsetAngle = 361;
    for (const float angle : {270, 0, 90}) {
        move.UpdateDynamicOffset();
        EXPECT_EQ(move.OffsetAngle(), angle);
    }
    EXPECT_TRUE(IsNear(move.Offset, {1, 0, 0}));
}

TEST_F(TargetTest, ThePositionCheckKeepsClearOfAllButOwnerAndObject) {
    Load(R"([
        { "name": "Owner", "position": [10, 0, 1], "children": [{ "components": { "SphereCollider": {} } }] },
        { "name": "Post", "position": [10, 0, 0], "components": { "SphereCollider": {} } },
        { "name": "Wall", "position": [11.5, 0, 0], "components": { "BoxCollider": { "Size": [1, 9, 9] } } }])");
    m_Target.OverrideTargetGameObject(&Find("Post"));
    m_Target.SetOwner(Owner());
    // The wall's near face is at x = 11, so the point moves from 10 to 9 and has 2 of room. The
    // colliders of the post and of the owner's child are closer still and must not push it.
    EnabledMove().UseCheckPosition = true;
    EXPECT_TRUE(IsNear(RefreshedPosition(), {9, 0, 0}));
}

TEST_F(TargetTest, TheVelocityIsSmoothedFromTheActivationOn) {
    m_Target.SetActive(true);
    // The post moves 1 unit in 0.25 s, which is 4 a second. Each call closes half the gap to that:
    // 2, 3, 3.5.
    for (const float speed : {2.0f, 3.0f, 3.5f}) {
        Find("Post").GetTransform().Translate({0, 0, 4 * kTick});
        m_Target.UpdateTargetVelocity();
        EXPECT_NEAR(m_Target.TargetSpeed(), speed, 1e-4f);
    }
    EXPECT_TRUE(IsNear(m_Target.TargetDirection(), {1, 0, 0}));

    platform::SetTimeScale(0);
    Step();
    m_Target.UpdateTargetVelocity();
    EXPECT_TRUE(IsNear(m_Target.TargetVelocity(), {0, 0, 3.5f}));

    platform::SetTimeScale(1);
    Step(1, kTick);
    // The jump from one object to the other must not count as speed. The bone is at rest, so half
    // of 3.5 remains.
    m_Target.OverrideTargetGameObject(&Find("Far/Bone"));
    m_Target.UpdateTargetVelocity();
    EXPECT_TRUE(IsNear(m_Target.TargetVelocity(), {0, 0, 1.75f})) << "the other object stands";
}

TEST_F(TargetTest, ItsEndEventGoesToItsObjectWhenItIsLeft) {
    Load(R"([{ "name": "Victim", "components": { "VornCreatureControl": {} } },
        { "name": "Biter", "position": [0, 0, 9], "components": { "VornCreatureControl": { "Creature": { "Essentials": {
            "Target": { "AccessType": "OBJECT", "EntityGameObject": "/Victim", "Events": { "Enabled": true, "Events": [
                { "Enabled": true, "UseEnd": true,
                  "Event": { "FunctionName": "ApplyDamage", "ParameterType": "Float", "ParameterFloat": 10 } }] } } } } } } }])");
    Step(4, kTick);
    EXPECT_EQ(Get<VornCreatureControl>("Victim").StatusDamageInPercent(), 0);
    // Leaving the target is what fires the event, and the damage lands on the object left, not on
    // the creature that leaves it.
    Get<VornCreatureControl>("Biter").Creature().ActiveTarget()->SetActive(false);
    EXPECT_EQ(Get<VornCreatureControl>("Victim").StatusDamageInPercent(), 10);
    EXPECT_EQ(Get<VornCreatureControl>("Biter").StatusDamageInPercent(), 0);
}

TEST_F(TargetTest, EachActivationRestartsTheTimeAndEachDeactivationGivesTheEndImpulse) {
    const StatusObject& status = Owner()->AddComponent<VornCreatureControl>().Status();
    InfluenceObject& influences = m_Target.Influences();
    influences.Enabled = influences.UseEnd = influences.UseStressInPercent = true;
    influences.Stress = 5;

    m_Target.SetActive(Owner());
    m_Target.EarlyUpdate(Owner());
    // Activating a target that is already active does not start the time afresh, and a null owner
    // does not stop the count.
    m_Target.SetActive(true);
    m_Target.EarlyUpdate(nullptr);
    EXPECT_EQ(m_Target.ActiveTime(), 2 * kTick);

    m_Target.SetOwner(Owner());
    // The second call finds the target inactive already and still gives its 5, so the stress comes
    // to 10.
    m_Target.SetActive(false);
    m_Target.SetActive(false);
    EXPECT_EQ(status.StressInPercent(), 10);
    // This update falls between two activations and adds nothing, so the total is 2 + 1 ticks.
    m_Target.EarlyUpdate(Owner());
    m_Target.SetActive(true);
    m_Target.EarlyUpdate(Owner());
    EXPECT_EQ(m_Target.ActiveTime(), kTick);
    EXPECT_EQ(m_Target.ActiveTimeTotal(), 3 * kTick);
}

TEST_F(TargetTest, TheSelectionAngleIsMeasuredFromTheObjectsFacing) {
    m_Target.Selectors().SelectionRange = 10;
    m_Target.Selectors().SelectionAngle = 60;
    const auto admits = [&](Vec3 position) {
        Place("Owner", position);
        return m_Target.TargetInSelectionRange(&Owner()->GetTransform());
    };
    EXPECT_TRUE(admits({20, 70, 0}));
    EXPECT_FALSE(admits({20.1f, 1, 0}));
    // The angle applies to either side of the facing. Seen from the post, (3, 5) lies atan(5 / 3)
    // = 59 degrees off and is in, while (2, 5) lies 68 degrees off and is out.
    EXPECT_TRUE(admits({13, 0, 5}));
    EXPECT_TRUE(admits({13, 0, -5}));
    EXPECT_FALSE(admits({12, 0, 5}));
    EXPECT_FALSE(admits({12, 0, -5}));
    EXPECT_FALSE(admits({5, 0, 0}));
    m_Target.Selectors().SelectionAngle = 180;
    EXPECT_TRUE(admits({5, 0, 0}));
    m_Target.Move().IgnoreLevelDifference = false;
    EXPECT_FALSE(admits({20, 70, 0}));

    // A home is admitted from 890 away despite the range of 10, but not while its object is
    // inactive.
    m_Target.SetType(TargetType::HOME);
    EXPECT_TRUE(admits({900, 0, 0}));
    Find("Post").SetActive(false);
    EXPECT_FALSE(admits({11, 0, 0}));
}

}  // namespace
}  // namespace Vorn::Creatures
