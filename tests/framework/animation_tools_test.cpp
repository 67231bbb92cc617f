#include "framework/tools/animation_tools.h"

#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/math/curve.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using namespace AnimationTools;
using AnimationToolsTest = SceneTest;

TEST_F(AnimationToolsTest, ClipsAndStatesAreFoundBelowTheObject) {
    ProvideFile("clips/walk.json", "{}");
    Load(R"([{"name": "Statue", "components": {"Animator": {}}},
             {"name": "Wolf", "children": [{"name": "Body", "components": {"ClipPlayer": {},
                 "Animator": {"Controller": {"Entry": "go", "States": {"go": {"Clip": "clips/walk"}}}}}}]}])");
    const SceneObject* wolf = &Find("Wolf");
    const auto walk = platform::LoadAsset<platform::AnimationClip>("clips/walk");
    EXPECT_TRUE(HasAnimations(wolf));
    EXPECT_FALSE(HasAnimations(&Find("Statue")));
    EXPECT_FALSE(HasAnimations(nullptr));

    const platform::Animator* animator = TryGetAnimatorComponent(wolf);
    EXPECT_EQ(GetAnimationClipByIndex(animator, 0), walk.get());
    EXPECT_EQ(GetAnimationClipByIndex(animator, 1), nullptr);
    EXPECT_EQ(GetAnimationClipByAnimatorAndName(animator, "walk"), walk.get());

    platform::ClipPlayer* player = TryGetAnimationComponent(wolf);
    player->AddClip(walk, "emptied");
    player->AddClip(walk, "stroll");
    GetAnimationStateByName(wolf, "emptied")->Clip = nullptr;
    EXPECT_EQ(GetAnimationClipByName(player, "walk"), walk.get());
    EXPECT_EQ(GetAnimationClipByName(player, "stroll"), nullptr);
    EXPECT_EQ(GetAnimationNameByIndex(wolf, 1), "stroll");
    EXPECT_EQ(GetAnimationNameByIndex(wolf, 2), "");
    EXPECT_EQ(GetAnimationStateByIndex(wolf, -1), nullptr);
    EXPECT_EQ(GetAnimationStateByIndex(nullptr, 0), nullptr);
}

TEST_F(AnimationToolsTest, CurvesAreEqualOnlyInEveryDetail) {
    const auto curve = platform::Curve::Linear(0, 0, 1, 1);
    platform::Curve other = curve;
    EXPECT_TRUE(CompareAnimationCurve(&curve, &other));
    other.Keys[1].TangentMode = 1;
    EXPECT_FALSE(CompareAnimationCurve(&curve, &other));
    EXPECT_FALSE(CompareAnimationCurve(&curve, nullptr));
}

}  // namespace
}  // namespace Vorn::World
