/*
 * Pins down what the math types and functions return at their edges: swapped limits, ties in
 * rounding, tiny vectors, opposite directions, leap days and malformed text. Most tests compare
 * single calls with values worked out by hand, while noise, random draws and damping are sampled
 * over many calls. The tests share no state and can run in any order. The == of Vec3 allows a
 * small difference, so most vector results are compared with it directly.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/math/color.h"
#include "platform/math/curve.h"
#include "platform/math/date_time.h"
#include "platform/math/format.h"
#include "platform/math/matrix.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"

namespace platform {
namespace {

TEST(Scalars, FollowTheRulesAtTheirEdges) {
    // The limits are swapped: 5 is below the lower limit 10, and that limit wins over the upper
    // limit 0.
    EXPECT_EQ(Clamp(5.0f, 10, 0), 10);
    EXPECT_EQ(Sign(0), 1);
    EXPECT_EQ(Lerp(2, 4, 7), 4);
    // Ties go to the even neighbour, so 2.5 goes down to 2 and 3.5 goes up to 4.
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(TruncateToInt(-2.9f), -2);
    // A plain cast of NaN or infinity to int is undefined in C++, so these results have to come
    // from explicit checks.
    EXPECT_EQ(TruncateToInt(NAN), 0);
    EXPECT_EQ(TruncateToInt(kInfinity), std::numeric_limits<int>::max());
    EXPECT_EQ(Repeat(-30, 360), 330);
    // The value runs up to 5 and then back by the remaining 2, which gives 3.
    EXPECT_EQ(PingPong(7, 5), 3);
    EXPECT_EQ(DeltaAngle(350, 10), 20);
    // Half a turn is reported as 180 whichever sign was asked for.
    EXPECT_EQ(DeltaAngle(0, -180), 180);
}

// The starting velocity of 50 would carry the value 0.83 in the first frame alone, so the limit is
// checked in every frame. The 120 frames make 2 seconds, ten times the smoothing time.
TEST(Scalars, SmoothDampArrivesWithoutOvershooting) {
    float value = 0;
    float velocity = 50;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 1, velocity, 0.2f, 1 / 60.0f);
        ASSERT_LE(value, 1);
    }
    EXPECT_NEAR(value, 1, 1e-4f);
}

TEST(Vectors, TinyOnesHaveNoDirection) {
    // Identical and not ==, since == already takes a vector of length 9e-6 for zero, as shown
    // below.
    EXPECT_TRUE(Identical(Vec3(1e-5f, 0, 0).Normalized(), Vec3::Zero()));
    EXPECT_EQ(Vec3(2e-5f, 0, 0).Normalized(), Vec3::Right());
    EXPECT_EQ(Vec3(9e-6f, 0, 0), Vec3::Zero());
    EXPECT_NE(Vec3(2e-5f, 0, 0), Vec3::Zero());
    EXPECT_EQ(Angle(Vec3::Zero(), Vec3::Up()), 0);
}

TEST(Vectors, TurnAtAnEvenRate) {
    // Length and direction are both blended: halfway between lengths 1 and 3 is 2, and 2 at 45
    // degrees has both parts equal to the root of 2.
    EXPECT_EQ(Slerp(Vec3::Forward(), Vec3(3, 0, 0), 0.5f), Vec3(std::sqrt(2.0f), 0, std::sqrt(2.0f)));
    // Opposite directions leave the plane of the turn open, so the angle is checked and not the
    // vector: a quarter of 180 is 45.
    EXPECT_NEAR(Angle(Slerp(Vec3::Up(), Vec3::Down(), 0.25f), Vec3::Up()), 45, 1e-3f);
    EXPECT_EQ(SignedAngle(Vec3::Forward(), Vec3::Left(), Vec3::Up()), -90);
}

TEST(Rotations, TurnAboutZThenXThenY) {
    EXPECT_EQ(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
    EXPECT_EQ(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
    // Z turns right into up, X turns up into forward, and Y turns forward into right again.
    // Another order ends elsewhere.
    EXPECT_EQ(Quat::Euler(90, 90, 90) * Vec3::Right(), Vec3::Right());
    EXPECT_EQ(Quat::Euler(20, 30, 40), Quat::Euler(0, 30, 0) * Quat::Euler(20, 0, 0) * Quat::Euler(0, 0, 40));
}

// Angles are read back from 0 up to 360, so -10 becomes 350 and 360 becomes 0. A pitch of 120
// comes back as 60 with the other two axes turned by 180, which is the same rotation. At a pitch
// of 90, Y and Z turn about the same line, and the whole turn is given to Y.
TEST(Rotations, ReadBackWithinOneTurn) {
    const std::pair<Vec3, Vec3> cases[] = {{{20, 30, 40}, {20, 30, 40}},
                                           {{-10, -90, 0}, {350, 270, 0}},
                                           {{0, 360, 0}, {0, 0, 0}},
                                           {{90, 30, 0}, {90, 30, 0}},
                                           {{120, 0, 0}, {60, 180, 180}}};
    for (const auto& [given, read] : cases) EXPECT_LT(Distance(Quat::Euler(given).EulerAngles(), read), 1e-3f);
}

// A vertical direction is parallel to the usual up axis, and opposite directions have no single
// axis between them. Both need a substitute axis, while a zero direction gives the identity.
TEST(Rotations, CopeWithVerticalOppositeAndZeroDirections) {
    for (const Vec3 to : {Vec3::Up(), Vec3::Down(), Vec3::Back(), Vec3(1, 2, -3).Normalized()}) {
        EXPECT_EQ(Quat::LookRotation(to) * Vec3::Forward(), to);
        EXPECT_EQ(Quat::TurnBetween(Vec3::Forward(), to) * Vec3::Forward(), to);
        EXPECT_EQ(Quat::TurnBetween(-to, to) * -to, to);
    }
    EXPECT_EQ(Quat::LookRotation(Vec3::Zero()), Quat());
    EXPECT_EQ(Quat::TurnBetween(Vec3::Up(), Vec3::Zero()), Quat());
}

// From 350 to 30 the short way is 40 degrees through 0, with its middle at 10; the long way would
// give 190.
TEST(Rotations, InterpolateTheShortWayRound) {
    EXPECT_NEAR(Slerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 30, 0), 0.5f).EulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(Lerp(Quat::Euler(0, 350, 0), Quat::Euler(0, 30, 0), 0.5f).EulerAngles().y, 10, 1e-3f);
    EXPECT_NEAR(RotateTowards(Quat(), Quat::Euler(0, 270, 0), 30).EulerAngles().y, 330, 1e-3f);
}

TEST(Matrices, ScaleThenTurnThenMove) {
    const Mat4 placed = Mat4::FromPose({1, 2, 3}, Quat::Euler(0, 90, 0), {1, 1, 2});
    // Forward is stretched to (0, 0, 2), turned to (2, 0, 0) and then moved by (1, 2, 3).
    EXPECT_EQ(placed.MultiplyPoint(Vec3::Forward()), Vec3(3, 2, 3));
    EXPECT_EQ(placed.Inverse().MultiplyPoint({3, 2, 3}), Vec3::Forward());
    // With a view of 90 degrees the half width at depth 10 is 10, so x = 10 lands on the edge, 1,
    // and the far plane has depth 1.
    EXPECT_EQ(Mat4::Perspective(90, 1, 1, 10).MultiplyPoint({10, 0, 10}), Vec3(1, 0, 1));
}

TEST(Curves, AreHermiteAndClamped) {
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_FLOAT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(1.5f), 12.5f);
    // Keys without slopes are flat at both ends: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    EXPECT_FLOAT_EQ((Curve{{{0, 0}, {1, 1}}}.Evaluate(0.25f)), 0.15625f);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(-5), 10);
    EXPECT_EQ(Curve::Linear(1, 10, 3, 20).Evaluate(5), 20);
}

TEST(Noise, VariesSmoothlyAroundAHalf) {
    std::set<float> values;
    for (float x = -20; x < 20; x += 0.037f) {
        values.insert(PerlinNoise(x, 0.3f));
        ASSERT_NEAR(PerlinNoise(x, 0.3f), PerlinNoise(x + 0.001f, 0.3f), 0.005f);
    }
    // The set is sorted, so its two ends are the smallest and the largest sample.
    EXPECT_NEAR(*values.begin(), 0.1f, 0.2f);
    EXPECT_NEAR(*values.rbegin(), 0.9f, 0.2f);
}

TEST(RandomDraws, KeepTheirBoundsAndRepeatForASeed) {
    Random random(7);
    Random twin(7);
    std::set<int> whole;
    for (int draw = 0; draw < 200; ++draw) ASSERT_EQ(random.Value(), twin.Value());
    for (int draw = 0; draw < 200; ++draw) {
        whole.insert(random.Range(-1, 3));
        ASSERT_NEAR(random.Range(5.0f, 3.0f), 4, 1);
        ASSERT_LE(random.PointInDisc().Length(), 1);
    }
    // Whole draws leave out the upper limit, 3. The fixed seed makes this outcome the same on
    // every run.
    EXPECT_EQ(whole, (std::set{-1, 0, 1, 2}));
    EXPECT_EQ(random.Range(4, 4), 4);

    // Scripted values are handed out as they are: 42 comes back although it lies outside the range
    // asked for.
    random.Script({42, 0.25f});
    EXPECT_EQ(random.Range(0, 2), 42);
    EXPECT_EQ(random.Value(), 0.25f);
}

TEST(NumberText, RoundsTiesAwayFromZero) {
    EXPECT_EQ(FormatFixed(2.5f, 0), "3");
    EXPECT_EQ(FormatFixed(-0.125f, 2), "-0.13");
    // The float nearest to 1.005 lies slightly below it, so the tie exists in the decimal reading
    // of the number and not in its stored value.
    EXPECT_EQ(FormatFixed(1.005f, 2), "1.01");
    // A result that rounds to zero loses its minus sign.
    EXPECT_EQ(FormatFixed(-0.2f, 0, 2), "00");
    EXPECT_EQ(FormatNumber(0.1f), "0.1");
    EXPECT_EQ(FormatNumber(1234566.5f), "1234567");
    EXPECT_EQ(FormatInt(-5, 2), "-05");
    // Inserted text is not searched again, so the "{0}" that comes from an argument stays. So do a
    // number without an argument and a brace that is not closed.
    EXPECT_EQ(FormatText("{1}{0} {2} {x", {"a", "{0}"}), "{0}a {2} {x");
}

TEST(NumberText, IsReadWholeOrNotAtAll) {
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseFloat("-1.5e2"), -150);
    for (const char* text : {"", " ", "1x", "1.5", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_EQ(Color::FromHex("#ff0033"), Color(1, 0, 0.2f));
    EXPECT_EQ(Color::FromHex("#01020380")->ToHex(), "#01020380");
    for (const char* text : {"ff0033", "#ff003", "#gg0033"}) EXPECT_FALSE(Color::FromHex(text)) << text;
}

TEST(Dates, CountFromTheFirstDayOfYearOne) {
    EXPECT_EQ(DateTime(1, 1, 2).Ticks(), 86'400 * kTicksPerSecond);
    EXPECT_EQ(DateTime(2019, 3, 1).DayOfYear(), 60);
    EXPECT_EQ(DateTime(2020, 2, 28, 23).AddSeconds(2 * 3600), DateTime(2020, 2, 29, 1));
    // A date past the end stops at the last tick of the year 9999.
    EXPECT_EQ(DateTime(9999, 1, 1).AddDays(1e9).Format("O"), "9999-12-31T23:59:59.9999999");
    EXPECT_EQ(DateTime(2019, 3, 1, 0, 4, 5).Format("dd.MM.yy h:mm:ss tt"), "01.03.19 12:04:05 AM");
    // -3725 seconds are -1 hour, -2 minutes and -5 seconds; each part carries the sign.
    EXPECT_EQ(TimeSpan::FromSeconds(-3725).Minutes(), -2);
}

TEST(Dates, AreReadExactly) {
    const DateTime time = DateTime(2018, 7, 9, 6, 5, 4) + TimeSpan(1230);
    // A zone at the end is accepted but does not shift the time.
    for (const char* zone : {"", "Z", "+03:00"}) EXPECT_EQ(DateTime::Parse(time.Format("O") + zone, "O"), time);
    EXPECT_FALSE(DateTime::Parse(time.Format("O") + "junk", "O"));
    for (const char* text : {"", "2019-02-29 10:00:00", "2019-2-01 10:00:00", "2019-02-01 24:00:00", "2019-02-01"}) {
        EXPECT_FALSE(DateTime::Parse(text, "yyyy-MM-dd HH:mm:ss")) << text;
    }
}

// A frame lasts 16.67 ms. Rounding each one to 17 ms would put the calendar 1.2 seconds ahead
// after 3600 frames.
TEST(Dates, TheCalendarDoesNotDriftOverManyFrames) {
    Calendar calendar;
    calendar.Set(DateTime(2020, 1, 1, 12));
    for (int frame = 0; frame < 3600; ++frame) calendar.Advance(1 / 60.0);
    EXPECT_NEAR((calendar.Now() - DateTime(2020, 1, 1, 12)).TotalSeconds(), 60, 1e-3);
}

}  // namespace
}  // namespace platform
