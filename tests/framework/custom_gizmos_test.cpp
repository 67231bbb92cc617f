#include "framework/tools/custom_gizmos.h"

#include "platform/math/geometry.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using namespace CustomGizmos;

class CustomGizmosTest : public SceneTest {
protected:
    static constexpr Vec3 kCenter{10, 1, 0};

    /// What has been drawn since the last call.
    static std::vector<platform::Gizmos::Item> TakeLines() {
        const auto lines = Pen().Items();
        Pen().BeginFrame();
        return lines;
    }

    Transform* m_Facing = &platform::CreateObject("Facing").GetTransform();
};

TEST_F(CustomGizmosTest, EachFigureHasItsNumberOfLines) {
    const std::pair<std::size_t, std::function<void()>> figures[] = {
        {4, [] { Circle(kCenter, 2, 90, false); }},
        {4, [] { Circle(kCenter, 2, 45, true); }},
        {2,
         [] {
             Circle({2, 0, 0}, 2, 90, false);
         }},
        {90, [] { Circle(kCenter, Vec3::Right(), 2); }},
        {8, [] { BeamCircle(kCenter, 2, 90, false, 1); }},
        {10, [] { ZickZackCircle(kCenter, 1); }},
        {6, [] { TriCircle(kCenter, 1); }},
        {91, [&] { Arc(m_Facing, 2, 1, -45, 45, 0, false); }},
        {45, [&] { Arc(m_Facing, 2, 1, -45, 45, 0, true); }},
        {9, [&] { ArrowArc(m_Facing, 2, 10, 0, 19.9f, 0, false); }},
        {4 + 36, [] { Orbit({}, kCenter, 1, 10, 25, 0, 2.9f, 0); }},
        {2 * 90 + 4 + 8 * 25, [&] { Capsule(m_Facing, {}, Vec3::Up(), 0.25f); }},
        {7, [] { OffsetPath({}, 1, kCenter, 1, true, true); }},
    };
    for (const auto& figure : figures) {
        figure.second();
        EXPECT_EQ(TakeLines().size(), figure.first) << "figure " << &figure - figures;
    }
}

TEST_F(CustomGizmosTest, StepsThatGetNowhereAndMissingTransformsDrawNothing) {
    for (const float step : {0.0f, -5.0f, 1e-9f}) {
        Circle(kCenter, 2, step, false);
        BeamCircle(kCenter, 2, step, false, 1);
        Arc(m_Facing, 2, step, -45, 45, 0, false);
        ArrowArc(m_Facing, 2, step, -45, 45, 0, false);
    }
    for (const float step : {0.0f, -5.0f}) Orbit({}, kCenter, 1, step, 25, 0, 2.9f, 0);
    Arc(m_Facing, 2, 1, 30, 10, 0, false);
    Box(nullptr, Vec3::One(), {});
    Capsule(nullptr, {}, Vec3::Up(), 1);
    EXPECT_TRUE(TakeLines().empty());

    Orbit({}, kCenter, 1, 10, 1e-9f, 0, 3, 0);
    EXPECT_EQ(TakeLines().size(), 36u);
}

TEST_F(CustomGizmosTest, StepSizesFollowTheRadius) {
    for (const auto& [radius, step] : {std::pair(0.0f, 90.0f), {1, 90}, {10, 13.5f}, {1000, 1.5f}}) {
        EXPECT_EQ(GetCircleDegrees(radius), step);
    }
    EXPECT_EQ(GetBestDegrees(0.5f, 90), 45);
    EXPECT_EQ(GetBestDegrees(10, 90), 180 / 23.0f);
    EXPECT_EQ(GetBestDegrees(0.5f, 0), 45);
    // At a radius of 0.75 the longest step is 0.5 / 0.75 * 57.29578 + 5 = 43.1971893; an arc of that takes one step.
    EXPECT_EQ(GetBestDegrees(0.75f, 21.5985947f), 43.1971893f);
}

TEST_F(CustomGizmosTest, PathsAreShortenedAndArrowsPointAlongThem) {
    EXPECT_TRUE(IsNear(GetPathSection({}, {10, 0, 0}, 2, false), {2, 0, 0}));
    EXPECT_TRUE(IsNear(GetPathSection({}, {10, 0, 0}, 12, false), {10, 0, 0}));

    OffsetPath({}, 1, {8, 6, 0}, 2, true, true);
    const auto path = TakeLines();
    EXPECT_TRUE(IsNear(path[0].From, {0.8f, 0, 0}));
    EXPECT_TRUE(IsNear(path[0].To, {6.4f, 6, 0}));
    EXPECT_TRUE(IsNear(path[1].From, {4, 3, 0}));

    ArrowHead(kCenter, {}, 2, 30);
    EXPECT_TRUE(IsNear(TakeLines()[0].To, kCenter + Vec3(-1, 0, 1 - std::sqrt(3.0f))));
}

TEST_F(CustomGizmosTest, ArcsAndSolidsTurnWithTheirTransform) {
    m_Facing->SetPose(kCenter, Quat::Euler(0, 90, 0));
    Arc(m_Facing, 2, 90, 0, 90, 5, false);
    EXPECT_TRUE(IsNear(TakeLines()[1].To, {10, 5, -2}));

    Box(m_Facing, Vec3::One(), {0, 0, 3});
    EXPECT_EQ(Pen().Matrix, platform::Mat4::Identity());
    EXPECT_TRUE(IsNear(TakeLines()[0].Matrix.MultiplyPoint({0, 0, 1}), {14, 1, 0}));

    Capsule(m_Facing, {}, {0, 0, 4}, 1);
    platform::Bounds bounds{kCenter + Vec3::Right(), {}};
    for (const auto& line : TakeLines()) bounds.Encapsulate(line.Matrix.MultiplyPoint(line.To));
    EXPECT_TRUE(IsNear(bounds.Min(), {10, 0, -1}));
    EXPECT_TRUE(IsNear(bounds.Max(), {14, 2, 1}));
}

}  // namespace
}  // namespace Vorn::World
