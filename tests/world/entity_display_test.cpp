#include "framework/components/world_entity.h"
#include "platform/render/overlay.h"
#include "platform/ui/elements/image.h"
#include "support/scene_test.h"
#include "world/entity/durability.h"
#include "world/entity/entity_body_part.h"
#include "world/entity/status_display.h"

namespace Vorn::World {
namespace {

class EntityDisplayTest : public SceneTest {
protected:
    EntityDisplayTest() {
        Load(R"([{"name": "Eye", "tag": "MainCamera", "components": {"Camera": {"FieldOfView": 90}}},
                 {"name": "Crate", "position": [0, 0, 10], "scale": 2,
                  "children": [{"name": "Bar", "components": {"Image": {}, "VornWorldBehaviour": {}}}],
                  "components": {"VornWorldEntity": {"Status": {"Enabled": true}},
                                 "VornWorldEntityStatusUI": {"HealthBar": "./Bar", "StatusUI": {"Offset": [0, 5, 0]}}}}])");
    }

    static const auto& Overlay() { return platform::Engine::State<platform::Overlay>().Items(); }
};

TEST_F(EntityDisplayTest, TheBarRunsFromGreenThroughYellowToRed) {
    const auto& bar = Get<platform::Image>("Bar");
    for (const auto& [fill, color] : {std::pair(1.0f, Color::Green()), {0.5f, {1, 1, 0}}, {0, Color::Red()}}) {
        Step();
        EXPECT_FLOAT_EQ(bar.Fill, fill);
        EXPECT_EQ(bar.Tint, color);
        EXPECT_EQ(Get<VornWorldEntity>("Crate").IsDestroyed(), fill == 0);
        for (int hit = 0; hit < 5; ++hit) {
            VornWorldEntity::SendDamage(&Find("Eye"), &Find("Crate"), DamageTransferType::Direct, 10, "",
                                        DamageForceType::None, 0, 0);
        }
    }
}

TEST_F(EntityDisplayTest, TheLabelShowsATenthOfASecondLongerThanAsked) {
    Step();
    EXPECT_TRUE(Overlay().empty());
    Find("Crate").SendMessage("DisplayInfos", 2.0f);
    Step();
    ASSERT_EQ(Overlay().size(), 1u);
    EXPECT_EQ(Overlay()[0].Text, "Press F to Pickup\nCrate");
    EXPECT_NEAR(Distance(Overlay()[0].Area.Min(), {640, 180}), 0, 0.01f);

    Get<VornWorldEntityStatusUI>("Crate").StatusUI().ShowCommand = false;
    RunFor(2.05f);
    EXPECT_EQ(Overlay().at(0).Text, "Crate");
    RunFor(0.1f);
    EXPECT_TRUE(Overlay().empty());
}

TEST_F(EntityDisplayTest, OnlyABodyPartBelowAnotherObjectPassesDamageOn) {
    EXPECT_TRUE(EntityBodyPartObject(&Get<VornWorldBehaviour>("Bar")).DamageTransferRequired());
    EXPECT_FALSE(EntityBodyPartObject(&Get<VornWorldBehaviour>("Crate")).DamageTransferRequired());
    EXPECT_FALSE(EntityBodyPartObject().DamageTransferRequired());
}

TEST(DurabilityCompositionTest, AttributesAreAveragedAndACopyFollowsTheSourcesInfluences) {
    DurabilityCompositionObject source;
    EXPECT_EQ(source.UpdateDurability(80), 80);

    source.AddAttributeByKey("hull");
    source.AddInfluenceByKey("rust");
    const auto entry = std::make_shared<DurabilityInfluenceMultiplierObject>();
    entry->Influence = source.ForceInfluenceByKey("rust");
    entry->Multiplier = -0.5f;
    source.GetAttributeByKey("hull")->Multiplier().push_back(entry);
    source.ApplyInfluenceValue("rust", 30);
    source.ApplyInfluenceValue("rust", -50);
    EXPECT_EQ(source.Influences().size(), 1u);
    EXPECT_EQ(source.UpdateDurability(200), 150);

    DurabilityCompositionObject copy;
    copy.Copy(&source);
    copy.AddAttributeByKey("mast");
    copy.ApplyInfluenceValue("rust", 50);
    EXPECT_EQ(copy.InfluencesInPercent(), 87.5f);
    source.ApplyInfluenceValue("rust", -150);
    EXPECT_EQ(copy.InfluencesInPercent(), 100);
}

}  // namespace
}  // namespace Vorn::World
