#include "world/effects/impact.h"

#include <algorithm>

#include "framework/components/world_entity.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/light.h"
#include "platform/render/renderers/particle_system.h"
#include "platform/scene/describe.h"
#include "support/scene_test.h"
#include "world/effects/effect.h"
#include "world/effects/explosive.h"
#include "world/effects/fire.h"
#include "world/layer_object.h"

namespace Vorn::World {
namespace {

class ThrownItem : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<ThrownItem>& type) { type.Fields(FIELD(Impact)); }

    ImpactObject Impact;

private:
    void OnCreate() override { Impact.Init(this); }
};

/// Does not outlast the call that damages it.
class BurstingEntity : public VornWorldEntity {
    void ApplyDamage(float) override { platform::DestroyNow(&Object()); }
};

class WorldImpactTest : public SceneTest {
protected:
    WorldImpactTest() {
        Register<ThrownItem>();
        ProvideFile("templates/sparks.json", R"({"name": "Sparks", "components": {"ParticleSystem": {}}})");
        ProvideFile("templates/stain.json", R"({"name": "Stain"})");
        Load(R"([
            {"name": "Target", "position": [12.5, 0, 0],
             "components": {"VornWorldEntity": {"Status": {"Enabled": true}}, "SphereCollider": {}}},
            {"name": "Item", "position": [0, 1, 0], "rotation": [0, 90, 0], "scale": 2,
             "children": [{"name": "Tip", "position": [0, 1, 0]}],
             "components": {"RigidBody": {}, "MeshRenderer": {}, "ThrownItem": {"Impact": {
                 "Enabled": true, "ImpactSound": {"Enabled": true},
                 "ImpactEffect": {"Enabled": true, "ReferenceObject": "@sparks", "Lifetime": 3},
                 "ImpactBehaviour": {"UseAttachOnHit": true, "UseHideOnHit": true, "UseDestroyOnHit": true}}}}}])");
        Impact().ImpactSound().AddClip(platform::AudioClip::Silence("thud", 1));
    }

    ThrownItem& Item() { return Get<ThrownItem>("Item"); }
    ImpactObject& Impact() { return Item().Impact; }
    void HitTarget() { Impact().Hit(&Find("Target"), {12, 0, 0}); }
    float TargetDurability() { return Get<VornWorldEntity>("Target").Durability(); }
    static std::size_t Count(std::string_view name) { return platform::FindObjectsNamed(name).size(); }
};

TEST_F(WorldImpactTest, AnItemDamagesSticksHidesAndIsDestroyed) {
    const Ref<SceneObject> item = &Find("Item");
    Impact().ImpactBehaviour().Enabled = true;
    HitTarget();

    EXPECT_EQ(TargetDurability(), 90);
    EXPECT_EQ(Impact().ImpactSound().Source()->Voices().size(), 1u);
    EXPECT_EQ(Count("Sparks"), 1u);
    const auto& body = Get<platform::RigidBody>("Item");
    EXPECT_TRUE(body.IsKinematic && !body.UseGravity);
    EXPECT_EQ(body.Constraints, 126);
    EXPECT_EQ(item->Parent(), &Find("Target"));
    EXPECT_TRUE(IsNear(item->GetTransform().Position(), {0, 1, 0}));
    EXPECT_FALSE(Get<platform::Renderer>("Item").IsEnabled());

    RunFor(1.9f);
    EXPECT_TRUE(item);
    RunFor(0.2f);
    EXPECT_FALSE(item);
    RunFor(0.8f);
    EXPECT_EQ(Count("Sparks"), 1u);
    RunFor(0.2f);
    EXPECT_EQ(Count("Sparks"), 0u);
}

TEST_F(WorldImpactTest, AHitWithoutTargetIsAnExplosionEvenWithoutForce) {
    Impact().Hit(nullptr, {10, 0, 0});
    EXPECT_EQ(TargetDurability(), 95);
    EXPECT_TRUE(Get<platform::Renderer>("Item").IsEnabled());
}

TEST_F(WorldImpactTest, AnItemDoesNotStickToWhatItsDamageDestroyed) {
    Impact().ImpactBehaviour().Enabled = true;
    Impact().ImpactType = DamageTransferType::Message;
    Impact().Hit(&Make<BurstingEntity>("Balloon").Object(), {1, 0, 0});
    EXPECT_EQ(Count("Balloon"), 0u);
    EXPECT_EQ(Find("Item").Parent(), nullptr);
    EXPECT_FALSE(Get<platform::Renderer>("Item").IsEnabled());
}

TEST_F(WorldImpactTest, OnlyTheLastHitOfEachCycleCounts) {
    ImpactBehaviourObject& behaviour = Impact().ImpactBehaviour();
    behaviour.UseIgnoreHits = true;
    HitTarget();
    EXPECT_EQ(TargetDurability(), 90);

    behaviour.HitCountMin = 3;
    behaviour.HitCountMax = 4;
    for (const float expected : {90, 90, 80, 80, 80, 70}) {
        HitTarget();
        EXPECT_EQ(TargetDurability(), expected);
    }
    EXPECT_EQ(Count("Sparks"), 3u);
}

TEST_F(WorldImpactTest, AnActiveLayerListRefusesEveryOtherLayer) {
    ImpactBehaviourObject& behaviour = Impact().ImpactBehaviour();
    LayerObject& layers = behaviour.ImpactLayer();
    layers.Enabled = true;
    EXPECT_FALSE(behaviour.RefusedByLayer(0));

    layers.SetLayers({"no such layer"});
    layers.SetDefaultLayerMaskByIndex(31);
    HitTarget();
    EXPECT_EQ(TargetDurability(), 100);
    EXPECT_EQ(Count("Sparks"), 0u);
    EXPECT_FALSE(behaviour.RefusedByLayer(31));
    layers.Enabled = false;
    EXPECT_FALSE(behaviour.RefusedByLayer(0));
}

TEST_F(WorldImpactTest, CopiesArePartial) {
    Impact().DamageMethodValue = 25;
    Impact().ImpactBehaviour().UseIgnoreHits = true;
    const ImpactObject copy(&Impact());
    EXPECT_EQ(copy.DamageMethodValue, 25);
    EXPECT_EQ(copy.ImpactSound().Clips().size(), 1u);
    EXPECT_TRUE(copy.ImpactEffect().Enabled);
    EXPECT_FALSE(copy.ImpactEffect().ReferenceObject);
    EXPECT_TRUE(copy.ImpactBehaviour().UseHideOnHit);
    EXPECT_FALSE(copy.ImpactBehaviour().UseIgnoreHits);

    ExplosiveObject dud;
    dud.DetonateOnContact = dud.DetonateOnCountdown = false;
    const ExplosiveObject dud_copy(&dud);
    EXPECT_FALSE(dud_copy.DetonateOnContact);
    EXPECT_TRUE(dud_copy.DetonateOnCountdown);
}

TEST_F(WorldImpactTest, AnEffectIsPlacedInItsMountPointsFrameWithoutItsScale) {
    EffectObject effect(&Item());
    effect.ReferenceObject = platform::LoadTemplate("stain");
    effect.Offset = {0, 0, 1};
    effect.Rotation = Quat::Euler(0, 90, 0);
    effect.MountPointName = "Tip";
    const SceneObject& mounted = *effect.InstantiateNewEffect();
    EXPECT_EQ(mounted.Path(), "Item/Tip/Stain");
    EXPECT_TRUE(IsNear(mounted.GetTransform().Position(), {1, 3, 0}));
    EXPECT_TRUE(IsNear(mounted.GetTransform().Forward(), Vec3::Back()));

    effect.MountPointName = "Nowhere";
    EXPECT_EQ(effect.InstantiateNewEffect()->Path(), "Item/Stain");
}

TEST_F(WorldImpactTest, DetachedEffectsAreScatteredThroughACylinderAndOutliveTheStop) {
    struct Case {
        RandomOffsetType Type;
        float Lowest, Highest;
    };
    using enum RandomOffsetType;
    for (const Case each : {Case{CIRCLE, 0, 0}, Case{HEMISPHERE, 0, 2}, Case{SPHERE, -2, 2}}) {
        EffectObject effect;
        effect.Enabled = effect.Detach = effect.UseInterval = true;
        effect.ReferenceObject = platform::LoadTemplate("stain");
        effect.OffsetType = each.Type;
        effect.OffsetRadius = 2;
        effect.Start(&Item());
        for (int impulse = 0; impulse < 100; ++impulse) effect.Update();
        effect.Stop();
        ASSERT_EQ(Count("Stain"), 100u);

        std::vector<float> heights;
        for (SceneObject* stain : platform::FindObjectsNamed("Stain")) {
            const Vec3 offset = stain->GetTransform().Position() - Vec3::Up();
            EXPECT_LE(offset.WithY(0).Length(), 2.001f);
            heights.push_back(offset.y);
            platform::DestroyNow(stain);
        }
        EXPECT_NEAR(std::ranges::min(heights), each.Lowest, 0.25f);
        EXPECT_NEAR(std::ranges::max(heights), each.Highest, 0.25f);
    }
}

TEST_F(WorldImpactTest, AnEndEffectIsOnlySeenWhenItIsDetached) {
    for (const bool detach : {false, true}) {
        EffectObject effect;
        effect.Enabled = effect.UseEnd = true;
        effect.Detach = detach;
        effect.ReferenceObject = platform::LoadTemplate("stain");
        effect.Start(&Item());
        effect.Update();
        EXPECT_EQ(Count("Stain"), 0u);
        effect.Stop();
        EXPECT_EQ(Count("Stain"), detach ? 1u : 0u);
    }
    EXPECT_FALSE(Find("Item/Stain").IsActiveSelf());
}

TEST_F(WorldImpactTest, ADirectEffectReplaysKeptParticlesAndPilesUpWithoutAny) {
    DirectEffectObject& effect = Impact().ImpactEffect();
    effect.Attached = true;
    effect.Start(&Item());
    ASSERT_EQ(effect.AttachedEffect(), &Find("Item/Sparks"));
    effect.AttachedParticleSystem()->Stop();
    effect.Start(&Item());
    EXPECT_TRUE(effect.AttachedParticleSystem()->IsPlaying());
    EXPECT_EQ(Count("Sparks"), 1u);

    platform::DestroyNow(effect.AttachedEffect());
    effect.ReferenceObject = platform::LoadTemplate("stain");
    effect.Start(&Item());
    effect.Start(&Item());
    EXPECT_EQ(Count("Stain"), 2u);
}

TEST_F(WorldImpactTest, AFireFlickersAndSwitchesItsLightOnlyWhileEnabled) {
    auto& light = Find("Tip").AddComponent<platform::Light>();
    FireObject fire;
    fire.Init(&Item());
    fire.Update();
    fire.SetIsActive(false);
    EXPECT_EQ(light.Intensity, 1);
    EXPECT_TRUE(light.IsEnabled());
    EXPECT_FALSE(fire.IsActive());

    fire.Enabled = true;
    for (int frame = 0; frame < 20; ++frame) {
        const float before = light.Intensity;
        fire.Update();
        EXPECT_NE(light.Intensity, before);
        EXPECT_TRUE(light.Intensity >= 1.5f && light.Intensity <= 3) << light.Intensity;
    }
    fire.SetIsActive(!fire.IsActive());
    EXPECT_FALSE(light.IsEnabled());
}

}  // namespace
}  // namespace Vorn::World
