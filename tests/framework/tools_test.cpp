/*
 * Checks the small helpers for maths, dates, colours, positions, scenes and debug drawing, mainly
 * through tables of actual and expected values. The pure functions run without a scene, while the
 * rest load objects from JSON and look them up by name or path. Angles follow one convention
 * throughout: a turn of 90 degrees about y takes +z to +x, and positive angles lie to the right.
 * Several tests feed null, empty or out of range input, for which the helpers answer with a
 * neutral value.
 */
#include <gmock/gmock.h>

#include "framework/components/world_entity.h"
#include "framework/debug.h"
#include "framework/tools/converter.h"
#include "framework/tools/date_tools.h"
#include "framework/tools/hsb_color.h"
#include "framework/tools/math_tools.h"
#include "framework/tools/object_tools.h"
#include "framework/tools/position_tools.h"
#include "framework/tools/system_tools.h"
#include "platform/render/gizmos.h"
#include "platform/terrain/terrain.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using namespace MathTools;
using namespace PositionTools;
using namespace SystemTools;

struct Figure {
    float Actual;
    float Expected;
};

// The row in a failure message is the distance of the element's address from the start of the
// list, so the loop has to bind by reference; a copy would have an unrelated address.
void ExpectFigures(std::initializer_list<Figure> figures) {
    for (const Figure& each : figures)
        EXPECT_NEAR(each.Actual, each.Expected, 1e-4f) << "row " << &each - figures.begin();
}

TEST(MathToolsTest, Normalises) {
    // Results stay within 0 and 1 even for an empty range, where 3 in 3 to 3 gives 1 and 2 gives
    // 0. The peak form is highest in the middle: 8 is 2 of 5 units from the end, so 0.4, and an
    // exponent of 2 turns 0.5 into 0.25. FixedPercent rounds halves to the even digit: 0.125
    // becomes 0.12, 0.375 becomes 0.38.
    ExpectFigures({
        {Normalize(5, 0, 10), 0.5f},
        {Normalize(12, 0, 10), 1},
        {Normalize(3, 3, 3), 1},
        {Normalize(2, 3, 3), 0},
        {NormalizePeak(5, 0, 10), 1},
        {NormalizePeak(8, 0, 10), 0.4f},
        {NormalizePeak(11, 0, 10), 0},
        {NormalizePeak(2.5f, 0, 10, 2), 0.25f},
        {NormalizeRange(1, 0, 10, 2), 0.5f},
        {NormalizeRange(8, 0, 10, 2), 1},
        {NormalizeRange(9, 0, 10, 2), 0.125f},
        {NormalizeRange(-1, 0, 10, 2), 0},
        {FixedPercent(120), 100},
        {FixedPercent(0.125f), 0.12f},
        {FixedPercent(0.375f), 0.38f},
        {CalculateAngularVelocity({0, 0, -2}, {0, 0, 4}, {0, 8, 0}), 2},
        {CalculateAngularVelocity({0, 0, 1}, {}, {0, 8, 0}), 0.08f},
    });
}

TEST(MathToolsTest, WrapsAndClampsAngles) {
    // NormalizeAngle keeps a full positive turn as 360, while NormalizeAngleInDegree folds it to
    // 0. Clamping has to work across the zero mark: 300 is -60, below -20, so it ends at -20,
    // written as 340. The large value is exact as a float, and 10000000000 minus 27777777 turns of
    // 360 leaves 280.
    ExpectFigures({
        {NormalizeAngle(720), 360},
        {NormalizeAngle(-720), 0},
        {NormalizeAngle(725), 5},
        {NormalizeAngle(-30), 330},
        {NormalizeAngle(1e10f), 280},
        {NormalizeAngle(platform::kInfinity), 0},
        {NormalizeAngleInDegree(360), 0},
        {ClampAngle180(350, -20, 20), 350},
        {ClampAngle180(300, 340, 20), 340},
        {ClampAngle180(260, 100, 200), 200},
        {ClampAngle360(-30, 0, 300), 300},
        {ClampAngle(50, 10, 40), 40},
        {ClampAngle(5, 10, 40), 10},
        {ClampAngle(10, -20, 20), 10},
        {ClampAngle(300, -20, 20), 340},
        {ClampEuler({0, 300, 0}, {0, 20, 0}, {0, -20, 0}).y, 340},
        {SignedVectorAngle(Vec3::Forward(), Vec3::Left()), -90},
        {VectorAngle(Vec3::Forward(), Vec3::Right(), Vec3::Down()), 270},
    });
}

TEST(MathToolsTest, WorksWithVectorsAndPolygons) {
    // The notch of the L is the square from 2 to 4 on both axes, which holds the point 3, 3.
    // Height plays no part, so y 9 is still inside.
    const Vec3 ell[] = {{0, 0, 0}, {4, 0, 0}, {4, 0, 2}, {2, 0, 2}, {2, 0, 4}, {0, 0, 4}};
    EXPECT_TRUE(ContainsPoint(ell, {1, 9, 2}));
    EXPECT_FALSE(ContainsPoint(ell, {3, 0, 3}));
    EXPECT_FALSE(ContainsPoint(std::span<const Vec2>(), Vec2()));

    // The tolerance covers direction only: 100 lets a right angle pass, but vectors of different
    // length stay unequal whatever it is.
    EXPECT_TRUE(CompareVectors(Vec3::Up(), Vec3::Right(), 100));
    EXPECT_FALSE(CompareVectors(Vec3::Up(), Vec3::Right(), 0.5f));
    EXPECT_FALSE(CompareVectors(Vec3::Up(), Vec3::Up() * 2, 100));
    EXPECT_EQ(BezierCurve(0.5f, {0, 0}, {0, 8}, {8, 8}, {8, 0}), Vec2(4, 6));
    // Down is the forward direction of the first rotation, so the result is the forward direction
    // of the second, which is right.
    EXPECT_TRUE(IsNear(RotateVectorFromTo(Quat::Euler(90, 0, 0), Quat::Euler(0, 90, 0), Vec3::Down()), Vec3::Right()));
}

TEST(DateToolsTest, ConvertsAndFormats) {
    using namespace DateTools;
    const std::int64_t noon = DateTimeToSeconds(2019, 3, 1, 12, 0, 0);
    EXPECT_EQ(DateTimeToSeconds(1, 1, 2, 0, 0, 0), 86400);
    EXPECT_EQ(TimeToDayOfYear(noon), 60);
    EXPECT_EQ(LocalizeDateTime("de-DE", SecondsToDateTime(noon)), "01.03.2019 12:00:00");
    EXPECT_EQ(LocalizeDateTime("unknown", SecondsToDateTime(noon)), "03/01/2019 12:00:00");
    // Parts beyond their range are cut to the last valid one instead of carried over: day 31 of
    // February 2019 becomes 28 and hour 25 becomes 23.
    EXPECT_EQ(SecondsToString(DateTimeToSeconds(2019, 2, 31, 25, 0, 0), "MM-dd HH"), "02-28 23");
    EXPECT_EQ(SecondsToString(INT64_MAX, "yyyy-MM-dd"), "9999-12-31");
    EXPECT_EQ(SecondsToString(INT64_MIN, "yyyy-MM-dd"), "0001-01-01");

    EXPECT_EQ(TimeToHour(25 * 3600), 25);
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. Minutes and seconds are what remains after
    // the larger unit and keep the sign, whereas hours run past 24. FormatTime drops whole days
    // instead.
    EXPECT_EQ(TimeToMinutes(3725), 2);
    EXPECT_EQ(TimeToSeconds(-3725), -5);
    EXPECT_EQ(FormatTime(86400 + 3725), "01h:02m:05s");
    EXPECT_EQ(FormatTimeDetailed(1.05f), "00h:00m:01s:050ms");
    EXPECT_EQ(FormatTime(platform::kInfinity), "00h:00m:00s");
    ExpectFigures({{Converter::FahrenheitToCelsius(212), 100}, {Converter::CelsiusToFahrenheit(-40), -40}});
}

TEST(HSBColorTest, ConvertsEverySectorBothWays) {
    const Color sectors[] = {{1, 0.5f, 0}, {0.5f, 1, 0}, {0, 1, 0.5f}, {0, 0.5f, 1}, {0.5f, 0, 1}, {1, 0, 0.5f}};
    for (int i = 0; i < 6; ++i) {
        const float hue = (i + 0.5f) / 6;
        EXPECT_NEAR(HSBColor(sectors[i]).h, hue, 1e-6f);
        EXPECT_EQ(HSBColor(hue, 1, 1).ToColor(), sectors[i]);
    }
    for (const Color& color : {Color(0.6f, 0.3f, 0.4f, 0.5f), Color::Gray(), Color::Clear()}) {
        EXPECT_EQ(HSBColor(color).ToColor(), color);
    }
}

TEST(HSBColorTest, BlendsTheShortWayAndTakesNoHueFromBlackOrGrey) {
    // Between hues 0.9 and 0.3 the short way crosses 1: half of 0.4 onwards from 0.9 is 1.1, hence
    // 0.1. Black lends neither hue nor saturation, so the blend is fully blue at once; grey lends
    // no hue, but its zero saturation counts.
    ExpectFigures({
        {HSBColor::Lerp(HSBColor(0.9f, 1, 1), HSBColor(0.3f, 1, 1), 0.5f).h, 0.1f},
        {HSBColor::Lerp(Color::Black(), Color::Blue(), 0.1f).h, 2.0f / 3},
        {HSBColor::Lerp(Color::Black(), Color::Blue(), 0.1f).s, 1},
        {HSBColor::Lerp(Color::Blue(), Color::Gray(), 0.75f).h, 2.0f / 3},
        {HSBColor::Lerp(Color::Blue(), Color::Gray(), 0.75f).s, 0.25f},
    });
}

class SceneToolsTest : public SceneTest {
protected:
    Transform* At(std::string_view path) { return &Find(path).GetTransform(); }
};

TEST_F(SceneToolsTest, MeasuresDeviationsFromAFacing) {
    // Turned by 90 degrees, Body faces +x, which puts z 5 on its left and z -5 on its right.
    // GetDirectionAngleByPosition ignores height and divides by 180, so -90 degrees becomes -0.5.
    Load(R"({"name": "Body", "position": [0, 2, 0], "rotation": [0, 90, 0]})");
    const Vec3 left(0, 2, 5), right(0, 2, -5);
    ExpectFigures({
        {GetSignedDirectionAngle(At("Body"), right), 90},
        {GetSignedDirectionAngle(At("Body"), left), -90},
        {GetDirectionAngleByPosition(At("Body"), left.WithY(50)), -0.5f},
        {GetPositionAngle(At("Body"), left), 270},
        {CourseDeviation(At("Body"), left), 1},
        {CourseDeviation(Quat::Euler(0, 10, 0), Quat::Euler(0, 340, 0)), 30},
        {LevelDeviation(At("Body"), {0, 5, 0}), -3},
        {DirectionAngleExt(Vec3::Forward(), Vec3::Up(), Vec3::Right()), 0},
        {DirectionAngleExt(Vec3::Forward(), Vec3::Up(), Vec3::Left() * 2), -1},
        {CourseDeviation(nullptr, left), 0},
        {LevelDeviation(nullptr, left), 0},
        {GetDirectionAngleByPosition(nullptr, left), 0},
    });
    float speed = 0, direction = 0;
    ComputeSpeedDirection(At("Body"), right, speed, direction);
    ExpectFigures({{speed, 1}, {direction, 0.5f}});
    // The outputs still hold 1 and 0.5 from the call before, so this shows that a null transform
    // overwrites them with 0.
    ComputeSpeedDirection(nullptr, right, speed, direction);
    ExpectFigures({{speed, 0}, {direction, 0}});
    // Without height the distance is exactly 5, which counts as reached; with height it is about
    // 7.07.
    EXPECT_TRUE(PositionReached({0, 5, 0}, {3, 0, 4}, 5, true));
    EXPECT_FALSE(PositionReached({0, 5, 0}, {3, 0, 4}, 5, false));
}

TEST_F(SceneToolsTest, PlacesPointsRegardlessOfScale) {
    Load(R"({"name": "Flat", "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [4, 0, 4]})");
    // The scale of 0 on y would flatten the point and leave nothing to invert, so both directions
    // use rotation and position alone: 2 ahead and 1 up from 1, 2, 3 is 3, 3, 3.
    EXPECT_TRUE(IsNear(FixTransformPoint(At("Flat"), {0, 1, 2}), {3, 3, 3}));
    EXPECT_TRUE(IsNear(FixInverseTransformPoint(At("Flat"), {3, 3, 3}), {0, 1, 2}));
    EXPECT_TRUE(IsNear(GetDirectionPosition(At("Flat"), 90, 2), {1, 2, 1}));
    // The pivot comes first: the second point lies 1 along z from it, and a quarter turn puts it 1
    // along x.
    EXPECT_TRUE(IsNear(RotatePointAroundPivot({1, 0, 1}, {1, 0, 2}, 90), {2, 0, 1}));
    // The target is 5 away at a bearing of about 36.9 degrees. A step of 90 snaps that to 0,
    // straight along z, while a step of 0 keeps it.
    EXPECT_TRUE(IsNear(GetClampedPosition({}, {3, 0, 4}, 7, 90), {0, 7, 5}));
    EXPECT_TRUE(IsNear(GetClampedPosition({}, {3, 0, 4}, 7, 0), {3, 7, 4}));

    // The draws are used up in this order. The first call must take none for its vanishing size,
    // or the later results would shift, and the second fills x, then z, then y.
    ScriptDraws({1, 2, 3, /* radius */ 4, /* bearing */ 90});
    EXPECT_EQ(GetRandomRectPosition(Vec3::One(), {1e-45f, 0, 0}, false), Vec3::One());
    EXPECT_EQ(GetRandomRectPosition(Vec3::Zero(), {9, 9, 9}, false), Vec3(1, 3, 2));
    EXPECT_TRUE(IsNear(GetRandomCirclePosition(Vec3::Up(), 1, 5), {4, 1, 0}));
}

TEST_F(SceneToolsTest, TheGroundIsSoughtLowThenHighThenOnTheTerrain) {
    Load(R"([{"name": "Floor", "components": {"BoxCollider": {}}},
             {"name": "Roof", "position": [0, 4, 0], "components": {"BoxCollider": {}}}])");
    ExpectFigures({
        {GetGroundLevel({0, 2, 0}), 0.5f},
        {GetGroundLevel({0, 6, 0}, 0.5f, 1000, 4), 0.5f},
        {GetGroundLevel({9, 2, 0}), 2},
        {GetRandomPosition({0, 2, 0}, 50).y, 0.5f},
        {GetGroundLevel({0, 2, 0}, GroundCheckType::NONE, platform::kAllLayers), 2},
    });
    // From below both boxes nothing lies underneath, so the search from high up finds the top of
    // the roof, 4 + 0.5.
    EXPECT_NEAR(GetGroundLevel({0, -3, 0}), 4.5f, 1e-3f);

    auto& terrain = Make<platform::Terrain>();
    terrain.SetData(std::make_shared<platform::TerrainData>());
    terrain.GetTransform().SetPosition({-10, -7, -10});
    EXPECT_EQ(GetGroundLevel({0, 2, 0}, GroundCheckType::ZERO, platform::kAllLayers), -7);
    // A mask of 0 lets no collider be hit, which leaves the terrain's own height.
    EXPECT_EQ(GetGroundLevel({0, 2, 0}, GroundCheckType::RAYCAST, 0), -7);
}

TEST_F(SceneToolsTest, NamesTheHeaviestGroundTexture) {
    Load(R"([{"name": "Land", "components": {"Terrain": {"Data": {"Layers": [
                 {"Texture": "ground/grass", "Weights": [[0.2, 0]]},
                 {"Texture": "ground/mud", "Weights": [[0.5, 0]]},
                 {"Texture": "ground/sand", "Weights": [[0.5, 1]]}]}}}},
             {"name": "Bare", "position": [20, 1, 20], "components": {"BoxCollider": {}, "MeshRenderer": {}}}])");
    // Both are passed by reference to each call and act as its memory. Once the terrain is known,
    // the data is used as it stands, which the loop at the end relies on when it swaps in empty
    // and null data.
    Ref<platform::Terrain> terrain;
    std::shared_ptr<platform::TerrainData> data;
    const auto texture_at = [&](Vec3 place) {
        return GetGroundTextureName(place, platform::kAllLayers, terrain, data, 3);
    };
    // Mud and sand both weigh 0.5 here, and the earlier layer wins the tie. The name is the last
    // part of the texture path.
    EXPECT_EQ(texture_at({10, 0, 10}), "mud");
    EXPECT_EQ(texture_at({90, 0, 10}), "sand");
    EXPECT_EQ(texture_at({20, 0, 20}), "");
    EXPECT_EQ(texture_at({-10, 0, 10}), "");
    EXPECT_EQ(GetMainTerrainTexture({500, 0, 500}, terrain), 2);
    EXPECT_EQ(GetMainTerrainTexture({90, 0, 10}, nullptr), 0);

    for (const auto& cached : {std::make_shared<platform::TerrainData>(), std::shared_ptr<platform::TerrainData>()}) {
        data = cached;
        EXPECT_EQ(texture_at({90, 0, 10}), "");
    }
}

TEST_F(SceneToolsTest, FindsSurfacePointsOfOffsetColliders) {
    Load(R"([{"name": "Box", "components": {"BoxCollider": {"Center": [0, 3, 0]}}},
             {"name": "Ball", "scale": 2, "components": {"SphereCollider": {"Center": [0, 3, 0], "Radius": 1}}},
             {"name": "Pill", "components": {"CapsuleCollider": {"Center": [0, 3, 0], "Height": 3}}}])");
    // Offsets and sizes scale with the object: the ball's centre moves from 3 to 6 and its radius
    // from 1 to 2. The pill spans 1.5 to 4.5, so from the origin its lower tip is nearest.
    const std::tuple<const char*, Vec3, Vec3> cases[] = {
        {"Box", {0.1f, 3, 0}, {0.5f, 3, 0}},           {"Box", {0, 3, -9}, {0, 3, -0.5f}},
        {"Box", {0.25f, 3, 0.25f}, {0.25f, 3, 0.25f}}, {"Ball", {10, 6, 0}, {2, 6, 0}},
        {"Pill", {5, 3.5f, 0}, {0.5f, 3.5f, 0}},       {"Pill", {0, 0, 0}, {0, 1.5f, 0}},
    };
    for (const auto& [name, from, surface] : cases) {
        EXPECT_TRUE(IsNear(ClosestPointOnSurface(&Get<platform::Collider>(name), from), surface)) << name;
    }
}

TEST_F(SceneToolsTest, MeasuresObjectsByRenderersOrElseByTheirJoints) {
    Load(R"([{"name": "Drawn", "components": {"MeshRenderer": {"Size": [1, 2, 1]}},
              "children": [{"name": "Arm", "components": {"MeshRenderer": {"Size": [2, 1, 1]}}},
                           {"name": "Spare", "active": false, "components": {"MeshRenderer": {"Size": [9, 9, 9]}}}]},
             {"name": "Rig", "children": [{"name": "a", "position": [1, 1, 0]}, {"name": "b", "position": [2, 4, -1]}]}])");
    // The arm widens the box to 2, and the inactive child would make it 9 if it counted.
    EXPECT_TRUE(IsNear(GetObjectSize(&Find("Drawn")), {2, 2, 1}));
    EXPECT_TRUE(IsNear(GetObjectSize(&Find("Rig")), {2, 3, 1}));
    EXPECT_TRUE(IsNear(NearestVertexTo(&Find("Drawn"), {5, 5, -5}), {0.5f, 1, -0.5f}));
    EXPECT_EQ(NearestVertexTo(&Find("Rig"), Vec3::One()), Vec3::One());
    EXPECT_EQ(FindCenterPoint({}), Vec3::Zero());
    EXPECT_EQ(GetObjectSize(nullptr), Vec3::Zero());
    EXPECT_EQ(ClosestPointOnSurface(nullptr, Vec3::One()), Vec3::One());
}

TEST_F(SceneToolsTest, WalksHierarchiesDepthFirstThroughInactiveObjects) {
    Load(R"({"name": "Root", "children": [
                {"name": "Off", "active": false, "children": [{"name": "Twin", "active": false}]}, {"name": "Twin"}]})");
    // Both children lead to a Twin. The one below Off is found first because a branch is searched
    // to its end before the next sibling, active or not.
    EXPECT_EQ(FindChildByName("Twin", At("Root")), At("Off/Twin"));
    EXPECT_EQ(FindChildByName("Root", At("Root")), At("Root"));

    EnableChildren(&Find("Root"), true);
    EXPECT_TRUE(Find("Off/Twin").IsActive());
    EnableChildren(&Find("Root"), false);
    EXPECT_FALSE(Find("Off/Twin").IsActiveSelf());
    EXPECT_TRUE(Find("Root").IsActive());
    EXPECT_FALSE(FindGameObjectsByLayer(7));
}

TEST_F(SceneToolsTest, CopiesAndLooksUpComponentsThroughTheirTables) {
    auto& entity = Make<VornWorldEntity>();
    entity.BaseOffset = 3;
    const auto* copy = CopyComponent<VornWorldEntity>(&entity, &platform::CreateObject("Other"));
    EXPECT_EQ(copy->BaseOffset, 3);
    EXPECT_EQ(copy->Status().OwnerName(), "Other");

    EXPECT_EQ(GetMethodParameterType(&entity, "ApplyDamage"), BehaviourEventParameterType::Float);
    EXPECT_EQ(GetMethodParameterType(&entity, "Reset"), BehaviourEventParameterType::None);
    EXPECT_TRUE(DoesTypeExist("VornWorldEntity"));
    EXPECT_FALSE(DoesTypeExist("Unicorn"));
}

TEST_F(SceneToolsTest, HandlesTextAndLayerNames) {
    EXPECT_FALSE(IsValid(" \t "));
    EXPECT_EQ(LevenshteinDistance("flaw", "lawn"), 2);
    EXPECT_EQ(LevenshteinDistance("kitten", "sitting"), 3);
    EXPECT_EQ(LevenshteinDistance("", "abc"), 3);
    EXPECT_EQ(RemoveIllegalCharacters(" a-b_c", "-_", false), " abc");
    // As a pattern, the digits go and the outer spaces are trimmed. The invalid pattern in the
    // next call returns the text as it was, spaces included.
    EXPECT_EQ(RemoveIllegalCharacters(" a1 b22 ", "[0-9]+", true), "a b");
    EXPECT_EQ(RemoveIllegalCharacters(" a1 ", "[", true), " a1 ");

    EXPECT_EQ(NamesToMask(std::vector<std::string>{"Water", "Nowhere"}), 1 << 4);
    EXPECT_TRUE(IsInLayerMask(31, platform::kAllLayers));
    EXPECT_FALSE(IsInLayerMask("Nowhere", platform::kAllLayers));
}

TEST_F(SceneToolsTest, FindersSkipTheCallerAndReachEveryCandidate) {
    Load(R"([{"name": "Spot"}, {"name": "Spot", "position": [5, 0, 0], "children": [{"name": "Flag"}]},
             {"name": "Spot", "position": [-5, 0, 0]}])");
    // The object at the search position is passed over as the caller, and range 0 means no limit.
    // Range 5 excludes objects exactly 5 away.
    EXPECT_EQ(ObjectTools::GetNearestObjectByName("Spot", {}, 0), Find("Flag").Parent());
    EXPECT_EQ(ObjectTools::GetNearestObjectByName("Spot", {}, 5), nullptr);
    EXPECT_EQ(ObjectTools::GetRandomObjectByName("Spot/Flag"), &Find("Flag"));
    EXPECT_FALSE(ObjectTools::GetObjectsByName(" "));
    EXPECT_TRUE(ObjectTools::GetObjectsByName("Nobody"));

    std::set<SceneObject*> picked;
    // With three equally likely objects, the chance that 100 draws miss one is below 1e-17.
    for (int i = 0; i < 100; ++i) picked.insert(ObjectTools::GetRandomObjectByName("Spot"));
    EXPECT_EQ(picked.size(), 3u);
}

TEST_F(SceneToolsTest, RelationsAnswerFromMemoryUntilMeasuredAgain) {
    Load(R"([{"name": "A", "position": [1, 0, 0]}, {"name": "B", "position": [4, 4, 0]}])");
    const ObjectRelations relations(&Find("A"), &Find("B"));
    // The distance of 5 and the direction were stored on construction. InRange and GetDistance
    // measure the moved object, 2 away by now.
    At("B")->SetPosition({3, 0, 0});
    EXPECT_EQ(relations.Distance(), 5);
    EXPECT_EQ(relations.Direction(), Vec3(0.6f, 0.8f, 0));
    EXPECT_TRUE(relations.InRange(2.5f));
    EXPECT_EQ(relations.GetDistance(), 2);

    At("A")->SetPosition(Vec3::Zero());
    EXPECT_FALSE(relations.InRange(100));
}

TEST_F(SceneToolsTest, ADebugLineLastsForItsDuration) {
    GetEngine().DrawsGizmos = true;
    const auto& drawn = platform::Engine::State<platform::Gizmos>().Items();
    VornDebug::DrawLine({}, Vec3::Up());
    VornDebug::DrawRay(Vec3::Up(), Vec3::Right(), Color::Red(), 0.5f);
    Step(1, 0.25f);
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].To, Vec3(1, 1, 0));
    Step(1, 0.25f);
    EXPECT_TRUE(drawn.empty());
}

}  // namespace
}  // namespace Vorn::World
