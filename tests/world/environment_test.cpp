#include "world/environment/environment.h"

#include "platform/render/atmosphere.h"
#include "platform/render/light.h"
#include "platform/ui/elements/label.h"
#include "support/scene_test.h"

namespace Vorn::Environment {
namespace {

class EnvironmentTest : public SceneTest {
protected:
    /// Loads a scene with a sun, a camera and three texts. The arguments are members of the two settings objects.
    VornEnvironment& LoadWorld(const std::string& clock, const std::string& weather = "") {
        Load(R"([{"name": "Sun", "components": {"Light": {}}},
                 {"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}},
                 {"name": "Date", "components": {"Label": {}}},
                 {"name": "Day", "components": {"Label": {}}},
                 {"name": "Degrees", "components": {"Label": {}}},
                 {"name": "World", "components": {"VornEnvironment": {
                     "Display": {"UITextDateTime": "/Date", "UITextDay": "/Day", "UITemperatur": "/Degrees"},
                     "Astronomy": {"SunLight": "/Sun", )" +
             clock + R"(}, "Weather": {)" + weather + "}}}}]");
        return Get<VornEnvironment>("World");
    }

    /// A clock at real speed, at that hour of a day of March 2019.
    VornEnvironment& LoadMarch(int day, int hour, const std::string& weather = "") {
        return LoadWorld(R"("Enabled": true, "UseRealTime": true, "StartYear": 2019, "StartMonth": 3, "StartDay": )" +
                             std::to_string(day) + R"(, "DaytimeInSeconds": )" + std::to_string(hour * 3600),
                         weather);
    }

    /// Runs exactly that many physics steps in one frame.
    void StepPhysics(int steps) { Step(1, static_cast<float>(steps) * 0.02f + 0.001f); }
    const std::string& TextOf(std::string_view name) { return Get<platform::Label>(name).Text; }
};

TEST_F(EnvironmentTest, TheClockRunsIntoTheNewYearEvenWhileDisabled) {
    EXPECT_EQ(VornWorldEnvironment::Instance(), nullptr);
    LoadWorld(R"("StartYear": 2019, "StartMonth": 12, "StartDay": 31, "DaytimeInSeconds": 82800)");
    StepPhysics(701);
    EXPECT_EQ(TextOf("Date"), "01.01.2020 00:07:17");
    EXPECT_EQ(TextOf("Day"), "Day #0");
    const VornWorldEnvironment& world = *VornWorldEnvironment::Instance();
    EXPECT_EQ(std::tie(world.DateYear, world.DateMonth, world.DateDay), std::tuple(2020, 1, 1));
    EXPECT_EQ(std::tie(world.TimeHour, world.TimeMinutes, world.TimeSeconds), std::tuple(0, 7, 17));
    EXPECT_EQ(world.LightIntensity, 1);

    StepPhysics(15'001 - 701);
    EXPECT_EQ(TextOf("Day"), "Day #1");
}

TEST_F(EnvironmentTest, AStepOntoMidnightReadsHour24UntilTheNextAndADayWithoutLengthStandsStill) {
    VornEnvironment& world = LoadWorld(R"("DaytimeInSeconds": 86399, "DayLengthInMinutes": 0)");
    AstronomyObject& clock = world.Astronomy();
    StepPhysics(100);
    EXPECT_EQ(clock.DaytimeInSeconds(), 86'399);

    // At real speed each 50 steps of 0.02 s add one second.
    clock.UseRealTime = true;
    StepPhysics(60);
    EXPECT_EQ(clock.WorldTimeInSeconds() % 86'400, 0);
    EXPECT_EQ(clock.DaytimeInSeconds(), 86'400);
    EXPECT_EQ(std::tie(world.TimeHour, world.TimeMinutes, world.TimeSeconds), std::tuple(24, 0, 0));
    EXPECT_EQ(clock.DaytimePeakNormalized(), 0);
    StepPhysics(40);
    EXPECT_EQ(clock.DaytimeInSeconds(), 1);
    EXPECT_EQ(world.TimeHour, 0);

    // A daytime written ahead of the world time counts on only to the end of the day.
    AstronomyObject& ahead = LoadWorld(R"("DaytimeInSeconds": 86399, "UseRealTime": true)").Astronomy();
    StepPhysics(0);
    ahead.SetStartTimeInHours(24);
    StepPhysics(50);
    EXPECT_EQ(ahead.WorldTimeInSeconds() % 86'400, 0);
    EXPECT_EQ(ahead.DaytimeInSeconds(), 86'400);
}

TEST_F(EnvironmentTest, AStartTimeOfDayPastTheRangeOfA32BitNumberCountsFromTheStartDate) {
    // 36,500 days in seconds.
    VornEnvironment& world = LoadWorld(R"("StartYear": 2019, "StartMonth": 1, "StartDay": 1,
        "DaytimeInSeconds": 3153600000, "DayLengthInMinutes": 0)");
    const AstronomyObject& clock = world.Astronomy();
    StepPhysics(1);
    EXPECT_EQ(std::tuple(clock.Year(), clock.Month(), clock.Day()), std::tuple(2118, 12, 8));
}

TEST_F(EnvironmentTest, AtNoonTheSunIsBrightestAndTheTemperatureSettles) {
    const VornEnvironment& world = LoadMarch(14, 12, R"("Enabled": true, "UseTemperature": true)");
    Step();
    EXPECT_NEAR(world.Temperature, 13.8f / 4, 0.01f);
    Step(40);
    EXPECT_EQ(world.LightIntensity, 1.5f);
    EXPECT_NEAR(world.Temperature, 13.8f, 0.01f);
    EXPECT_EQ(TextOf("Degrees"), "14°C");

    // Day 73 is 72/181 of the way from 45 to 75 degrees.
    EXPECT_TRUE(IsNear(Find("Sun").GetTransform().Forward(), Quat::Euler(56.934f, 0, 0) * Vec3::Forward()));
}

TEST_F(EnvironmentTest, TheAfternoonSunMirrorsTheMorning) {
    struct Case {
        int Hour;
        float Intensity;
        Color Tint;
    };
    const Color night{0.45f, 0.505f, 1}, sunrise{1, 0.6f, 0}, day{1, 0.975f, 0.75f};
    for (const Case each :
         {Case{0, 0.25f, night}, Case{3, 0.5625f, sunrise}, Case{12, 1.5f, day}, Case{21, 0.5625f, sunrise}}) {
        LoadMarch(14, each.Hour);
        Step();
        const auto& sun = Get<platform::Light>("Sun");
        EXPECT_FLOAT_EQ(sun.Intensity, each.Intensity) << each.Hour;
        EXPECT_EQ(sun.Tint, each.Tint) << each.Hour;
    }
}

TEST_F(EnvironmentTest, MorningFogSwallowsTheSkyAndNeedsNoCamera) {
    const VornEnvironment& world = LoadMarch(2, 5, R"("Enabled": true, "UseFog": true)");
    platform::Atmosphere& air = platform::Atmosphere::Current();
    air.FogDensity = 0;
    const auto& camera = Get<platform::Camera>("Camera");
    Step();
    EXPECT_TRUE(air.FogEnabled);
    EXPECT_EQ(camera.Clear, platform::ClearFlags::SolidColor);
    EXPECT_NEAR(camera.BackgroundColor.r, air.FogColor.r / 2, 1e-3f);
    Step(2);
    EXPECT_EQ(camera.BackgroundColor, air.FogColor);

    Find("Camera").SetActive(false);
    Step(40);
    EXPECT_NEAR(air.FogDensity, 0.05f, 1e-4f);
    EXPECT_EQ(world.Temperature, 0);
    EXPECT_EQ(world.MaxTemperature, 50);
}

TEST_F(EnvironmentTest, WeatherWithoutAClockIsThatOfMidnightOnNewYearsDayButAsBrightAsNoon) {
    Load(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}}})");
    platform::Atmosphere& air = platform::Atmosphere::Current();
    air.FogDensity = 0.04f;
    WeatherObject weather;
    weather.UseTemperature = weather.UseFog = true;
    weather.Update();
    EXPECT_EQ(weather.Temperature(), 0) << "disabled";
    EXPECT_FLOAT_EQ(air.FogDensity, 0.04f);

    weather.Enabled = true;
    weather.Update();
    EXPECT_FLOAT_EQ(weather.Temperature(), (10 - 15) / 2.0f * 0.25f);
    EXPECT_FLOAT_EQ(air.FogDensity, 0.03f) << "a quarter of the way to no fog";
    EXPECT_EQ(weather.FogColor(), weather.FogDayColor);
    EXPECT_EQ(air.FogColor, weather.FogDayColor);
}

TEST_F(EnvironmentTest, ChangingTheScaleConvertsTheTemperaturesOnce) {
    auto& world = Make<VornWorldEnvironment>();
    world.MaxTemperature = 100;
    world.UpdateTemperatureScale(TemperatureScaleType::FAHRENHEIT);
    world.UpdateTemperatureScale(TemperatureScaleType::FAHRENHEIT);
    EXPECT_FLOAT_EQ(world.Temperature, 32);
    EXPECT_FLOAT_EQ(world.MaxTemperature, 212);
    world.UpdateTemperatureScale(TemperatureScaleType::CELSIUS);
    EXPECT_FLOAT_EQ(world.MaxTemperature, 100);
}

}  // namespace
}  // namespace Vorn::Environment
