/*
 * Checks the arithmetic of a creature's status: durability, armour, the chained vital values,
 * temperature, ageing, random temperaments, copying and the senses. Each test loads one walker
 * with the settings it needs, changes inputs such as damage, distance or temperature, and compares
 * the derived percentages with figures worked out by hand. Most values are computed when asked
 * for, so only ageing needs frames to pass.
 */
#include "creatures/core/components/attributes.h"
#include "creatures/core/core_fixture.h"
#include "creatures/core/inventory/inventory.h"
#include "creatures/core/status/memory.h"
#include "platform/audio/audio_source.h"
#include "world/environment/world_environment.h"

namespace Vorn::Creatures {
namespace {

class CreatureStatusTest : public CreatureCoreTest {
protected:
    // The settings are the inside of the Status object and may be empty. Other scene objects
    // follow the walker in the list, so they must start with a comma.
    StatusObject& LoadStatus(const std::string& settings, const std::string& others = "") {
        LoadWorld(Walker(R"("Status": {)" + settings + "}") + others);
        return Zombie().Status();
    }
};

TEST_F(CreatureStatusTest, DamageCountsInPointsOfDurabilityAndOnlyKillsTheDestructible) {
    StatusObject& status = LoadStatus(R"("InitialDurabilityMin": 200, "InitialDurabilityMax": 200)");
    // 50 of 200 points are 25 percent, which leaves 150 points and a fitness of 75.
    status.AddDamage(50);
    status.AddStress(100);
    EXPECT_EQ(status.DamageInPercent(), 25);
    EXPECT_EQ(status.Stress(), 100);
    EXPECT_EQ(status.FitnessInPercent(), 75) << "stress costs nothing in basic mode";
    EXPECT_EQ(status.Durability(), 150);

    // Each step of 0.004 percent is too small to register and is lost on its own; added up, the
    // ten would give 25.04.
    for (int i = 0; i < 10; ++i) status.AddDamageInPercent(0.004f);
    EXPECT_EQ(status.DamageInPercent(), 25);
    // Negative damage heals, but no further than to 0.
    status.AddDamage(-500);
    EXPECT_EQ(status.DamageInPercent(), 0);

    // Fitness may fall to 0 without death while the creature is indestructible. Death follows from
    // the current state, so setting the flag again makes it dead at once.
    status.SetIsDestructible(false);
    status.AddDamage(500);
    EXPECT_EQ(status.FitnessInPercent(), 0);
    EXPECT_FALSE(status.IsDead());
    status.SetIsDestructible(true);
    EXPECT_TRUE(status.IsDead());
    EXPECT_FALSE(status.IsReactionTime());
}

TEST_F(CreatureStatusTest, ArmourAbsorbsAtMostOnePointAndNeverHeals) {
    StatusObject& status = LoadStatus(R"("UseArmor": true)");
    EXPECT_EQ(status.ArmorInPercent(), 0);
    // The hit first wears the armour down, then what is left absorbs its hundredth part: 100 - 10
    // = 90 absorbs 0.9, so 9.1 of 10 comes through. A hit of 0.5 is absorbed whole and not turned
    // into healing, and armour of 5 is used up without absorbing anything. Negative damage passes
    // unchanged and costs no armour.
    const struct {
        float Armour, Hit, Through, Left;
    } cases[] = {{100, 10, 9.1f, 90}, {100, 0.5f, 0, 99.5f}, {100, 0, 0, 100}, {5, 10, 10, 0}, {100, -10, -10, 100}};
    for (const auto& each : cases) {
        // Both values are set again for each case, and damage starts at 50 so that healing by 10
        // has room to show.
        status.SetArmorInPercent(each.Armour);
        status.SetDamageInPercent(50);
        status.AddDamageInPercent(each.Hit);
        EXPECT_FLOAT_EQ(status.DamageInPercent(), 50 + each.Through) << each.Hit;
        EXPECT_FLOAT_EQ(status.ArmorInPercent(), each.Left) << each.Hit;
    }
    // The last case left the armour at 100, and killing uses up none of it.
    status.Kill();
    EXPECT_EQ(status.ArmorInPercent(), 100);
}

TEST_F(CreatureStatusTest, AdvancedModeChainsHealthStaminaPowerAndMoods) {
    StatusObject& status =
        LoadStatus(R"("UseAdvanced": true, "HealthHungerMultiplier": 0.5, "StaminaHealthMultiplier": 0.5,
        "PowerStaminaMultiplier": 0.2, "PowerThirstMultiplier": 0.1, "FitnessSpeedMultiplier": 0.5,
        "AggressivityHealthMultiplier": 0.1, "FitnessVitalityLimit": 78, "FitnessRecreationLimit": 77)");
    status.SetDamageInPercent(10);
    status.SetHungerInPercent(20);
    status.SetThirstInPercent(100);

    // Health loses 10 for damage and 20 * 0.5 for hunger, which gives 80.
    EXPECT_FLOAT_EQ(status.HealthInPercent(), 100 - 10 - 10);
    // Stamina loses 10 for damage and half of the 20 that health lacks.
    EXPECT_FLOAT_EQ(status.StaminaInPercent(), 100 - 10 - 10);
    // Power loses 10 for damage, 100 * 0.1 for thirst and 0.2 of the 20 that stamina lacks, which
    // gives 76.
    EXPECT_FLOAT_EQ(status.PowerInPercent(), 100 - 10 - 10 - 4);
    // Fitness is the mean of the three, (80 + 80 + 76) / 3, rounded to two decimals. Half of the
    // missing 21.33 percent then comes off the speed.
    EXPECT_FLOAT_EQ(status.FitnessInPercent(), 78.67f);
    EXPECT_NEAR(status.SpeedMultiplier(), 0.89335f, 1e-5f);
    // 6.25, and 2 for health, 0.2 for stamina, 0.24 for power and 0.1 for damage, out of 25.
    EXPECT_FLOAT_EQ(status.AggressivityInPercent(), 35.16f);
    status.AddAnxiety(40);
    EXPECT_EQ(status.AnxietyInPercent(), 0) << "its default is 0";

    // 78.67 is just above the vitality limit of 78. One more point of damage gives 79, 78.5 and
    // 74.7, a mean of 77.4, which lies below that limit but above the recreation limit of 77.
    EXPECT_FALSE(status.ReposeRequired());
    status.AddDamageInPercent(1);
    EXPECT_TRUE(status.ReposeRequired());
    EXPECT_FALSE(status.RecreationRequired());
}

TEST_F(CreatureStatusTest, TemperatureDeviationGrowsToTheLimitsAndStaysThere) {
    StatusObject& status = LoadStatus("");
    EXPECT_EQ(status.TemperatureDeviationInPercent(), 50) << "no environment is 0 degrees";

    auto& environment = Make<VornWorldEnvironment>();
    // Comfort is at 25 and each side has its own span: 30 is 5 of the 25 degrees up to 50, so 20
    // percent, while 0 is 25 of the 50 degrees down to -25, so 50 percent.
    for (const auto& [temperature, deviation] :
         {std::pair(25, 0), {30, 20}, {50, 100}, {90, 100}, {-25, 100}, {-90, 100}}) {
        environment.Temperature = temperature;
        EXPECT_EQ(status.TemperatureDeviationInPercent(), deviation) << temperature;
    }
    environment.TemperatureScale = TemperatureScaleType::FAHRENHEIT;
    // Asking for the scale converts the stored temperatures to the environment's. The second call
    // must not convert again: 25 * 1.8 + 32 = 77.
    status.TemperatureScale();
    status.TemperatureScale();
    EXPECT_FLOAT_EQ(status.ComfortEnvironmentTemperature, 77);

    // Maximum and comfort are now equal, so the span is 0. The result must be the full 100 and not
    // a division by zero.
    environment.Temperature = status.MaxEnvironmentTemperature = status.ComfortEnvironmentTemperature;
    EXPECT_EQ(status.TemperatureDeviationInPercent(), 100);
}

TEST_F(CreatureStatusTest, OldAgeTakesAHundredPointsAFrame) {
    StatusObject& status = LoadStatus(
        R"("LifespanType": "AGING", "MaxAge": 10, "InitialDurabilityMin": 400, "InitialDurabilityMax": 400)");
    // 39 steps make 9.75, just short of the maximum age of 10. From the next step on, each frame
    // takes 100 of the 400 points, which is 25 percent.
    Step(39, 0.25f);
    EXPECT_EQ(status.FitnessInPercent(), 100);
    for (const float fitness : {75, 50, 25, 0}) {
        Step(1, 0.25f);
        EXPECT_EQ(status.FitnessInPercent(), fitness);
    }
}

TEST_F(CreatureStatusTest, RandomValuesAreDrawnInOrderAndWithinTheTemperament) {
    StatusObject& status = LoadStatus("");
    std::vector<float> draws;
    // The draws are numbered 1 to 73, so each value tells which draw it came from. Adding,
    // dropping or swapping a draw shifts the numbers that follow.
    for (int i = 1; i <= 73; ++i) draws.push_back(i);
    ScriptDraws(draws);
    status.CalculateRandomStatusValues(TrophicLevelType::CARNIVORE);
    EXPECT_EQ(status.ThirstInPercent(), 5);
    EXPECT_EQ(status.DefaultAggressivity, 6);
    EXPECT_EQ(status.AggressivityAgeMultiplier, 15);
    EXPECT_EQ(status.AggressivityTemperaturMultiplier, 16);
    EXPECT_EQ(status.Nosiness, 39);
    EXPECT_EQ(status.HealthDamageMultiplier, 50);
    EXPECT_EQ(status.StaminaHealthMultiplier, 57);
    EXPECT_EQ(status.PowerTemperaturMultiplier, 73);

    float lowest = 100, highest = 0;
    // A thousand rolls are meant to reach both ends of the range, as the checks ask for exactly 50
    // and 94 and not just for values between them.
    for (int i = 0; i < 1000; ++i) {
        status.CalculateRandomStatusValues(TrophicLevelType::CARNIVORE);
        lowest = std::min(lowest, status.Aggressivity);
        highest = std::max(highest, status.Aggressivity);
    }
    EXPECT_EQ(lowest, 50);
    EXPECT_EQ(highest, 94);

    status.CalculateRandomStatusValues(TrophicLevelType::UNDEFINED);
    status.UseAdvanced = true;
    // Health falls to 70 while stamina and power stay at 100, and their mean is 90.
    status.SetDamageInPercent(30);
    EXPECT_EQ(status.FitnessInPercent(), 90) << "only health still minds damage";
    EXPECT_EQ(status.DefaultNosiness, 0);
}

TEST_F(CreatureStatusTest, ACopyHasEqualSettingsInPartsOfItsOwn) {
    const StatusObject& source = LoadStatus(R"("NosinessAgeMultiplier": 3, "Sensoria": {"VisualRange": 7},
        "Inventory": {"Slots": [{"ItemName": "Axe", "Amount": 1}]}, "Memory": {"SpatialMemory": {"Capacity": 4, "Items": [{}, {}]}})");
    const StatusObject copy(&source);
    EXPECT_EQ(copy.NosinessAgeMultiplier, 3);
    EXPECT_EQ(copy.Sensoria().VisualRange, 7);
    EXPECT_EQ(copy.Inventory().SlotItemAmount("Axe"), 1);
    // Equal contents are not enough: slots and memory items must be separate objects, or a change
    // to the copy would reach its source.
    EXPECT_NE(copy.Inventory().GetSlotByIndex(0), source.Inventory().GetSlotByIndex(0));

    const SpatialMemoryObject& memory = *copy.Memory().SpatialMemory;
    EXPECT_EQ(memory.Capacity, 4);
    ASSERT_EQ(memory.Items().size(), 2u);
    EXPECT_NE(memory.Items()[0], source.Memory().SpatialMemory->Items()[0]);
    SpatialMemoryObject other;
    other.Copy(&memory);
    EXPECT_EQ(other.Capacity, 100);
}

TEST_F(CreatureStatusTest, FieldOfViewFollowsAngleAndRange) {
    StatusObject& status = LoadStatus("", R"(, {"name": "Prey"})");
    // The angle counts to each side of straight ahead: (10, 0, 2) lies at about 79 degrees and is
    // seen with 80, (-10, 0, 1) at about 84 is not. A range of 0 sets no limit, and otherwise the
    // limit itself still counts as seen. An angle of 0 shows everything only if the range is 0
    // too, and disabled senses let everything be seen.
    const struct {
        bool Enabled;
        float Angle, Range;
        Vec3 Position;
        bool InView;
    } cases[] = {{true, 80, 0, {10, 0, 2}, true},  {true, 80, 0, {-10, 0, 1}, false},
                 {true, 80, 10, {0, 0, 10}, true}, {true, 80, 10, {0, 0, 10.5f}, false},
                 {true, 0, 0, {0, 0, -5}, true},   {true, 0, 10, {1, 0, 5}, false},
                 {false, 10, 1, {0, 0, -5}, true}};
    for (const auto& each : cases) {
        status.Sensoria().Enabled = each.Enabled;
        status.Sensoria().FieldOfView = each.Angle;
        status.Sensoria().VisualRange = each.Range;
        Place("Prey", each.Position);
        // The flag starts with the wrong answer, so the call has to write it in both cases. The
        // position is written only when the object is in view.
        bool flag = !each.InView;
        Vec3 position = Vec3::One();
        EXPECT_EQ(status.ObjectInFieldOfView(&Find("Prey"), flag, position), each.InView) << &each - cases;
        EXPECT_EQ(flag, each.InView);
        EXPECT_EQ(position, each.InView ? each.Position : Vec3::One());
    }
}

TEST_F(CreatureStatusTest, HearingAndSmellFadeWithDistanceAndFitness) {
    StatusObject& status = LoadStatus(R"("Sensoria": {"Enabled": true, "SenseOlfactoryFitnessMultiplier": 0.5})",
                                      R"(, {"name": "Prey", "position": [0, 0, 5], "components": {
            "AudioSource": {"Volume": 0.5, "MaxDistance": 20}, "AudioSource#2": {"Volume": 0.5, "MaxDistance": 20},
            "AudioSource#3": {"MaxDistance": 0},
            "VornCreatureOdourAttribute": {"OdourIntensity": 1, "OdourRange": 10},
            "VornCreatureOdourAttribute#2": {"enabled": false}, "VornCreatureOdourAttribute#3": {"OdourRange": 0}}})");
    const SceneObject* prey = &Find("Prey");
    // The sources are not playing yet, so there is nothing to hear.
    EXPECT_EQ(status.ObjectAudibility(prey), 0);
    for (auto* source : prey->GetComponents<platform::AudioSource>())
        source->PlayOneShot(platform::AudioClip::Silence("call", 1));
    // At 5 of 20 the volume of 0.5 fades to 0.5 * 0.75 = 0.375. Two such sources add up to 75
    // percent, and the one with a maximum distance of 0 adds nothing.
    EXPECT_FLOAT_EQ(status.ObjectAudibility(prey), 75);

    OdourObject odour;
    // An intensity of 1 at half its range of 10 gives 0.5; the disabled odour and the one with
    // range 0 do not count.
    EXPECT_FLOAT_EQ(status.ObjectSmellability(prey, &odour), 0.5f);
    odour.Type = OdourType::PUTRID;
    status.SetDamageInPercent(40);
    EXPECT_FLOAT_EQ(status.ObjectSmellability(prey, &odour), 0.8f);
    // Smell drops to 100 - 40 * 0.5 = 80; averaged with four other senses at 100 this gives 96.
    EXPECT_FLOAT_EQ(status.SensesInPercent(), 96);
    prey->GetComponent<VornCreatureOdourAttribute>()->OdourIntensity = -1;
    // At half range -1 gives -0.5, which is not scaled by the weakened sense of smell. No odour
    // needs to be passed.
    EXPECT_FLOAT_EQ(status.ObjectSmellability(prey, nullptr), -0.5f) << "a sum of no smell is given as it is";

    bool flag = true;
    Vec3 position;
    // The sources are still playing, but disabled senses hear nothing, whereas in the field of
    // view they let everything through.
    status.Sensoria().Enabled = false;
    EXPECT_FALSE(status.ObjectIsAudible(prey, flag, position));
    status.Kill();
    EXPECT_EQ(status.ObjectAudibility(prey), 0);
}

}  // namespace
}  // namespace Vorn::Creatures
