#include <gmock/gmock.h>

#include "framework/components/world_entity.h"
#include "framework/objects/behaviour_options.h"
#include "framework/objects/entity_object.h"
#include "framework/objects/timers.h"
#include "support/scene_test.h"

namespace Vorn::World {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SettingsObjectTest = SceneTest;

TEST_F(SettingsObjectTest, CopyConstructionTakesTheOwnerAndOnlyTheLogSwitch) {
    auto& component = Make<VornWorldBehaviour>("Holder");
    VornOwnerObject source(&component);
    source.Enabled = source.EnableDebugLog = source.EnableDebugRay = true;
    source.InfoText = "note";

    const VornOwnerObject copy(&source);
    EXPECT_EQ(copy.Owner(), &component.Object());
    EXPECT_EQ(copy.OwnerName(), "Holder");
    EXPECT_EQ(copy.InfoText, "note");
    EXPECT_TRUE(copy.Enabled && copy.EnableDebugLog);
    EXPECT_FALSE(copy.EnableDebugRay);
}

TEST_F(SettingsObjectTest, TheStaticTypeDecidesWhatIsCopied) {
    LifespanObject source, target;
    source.Enabled = true;
    source.InfoText = "note";
    source.MaxAge = 7;

    static_cast<VornDataObject&>(target).Copy(&source);
    EXPECT_TRUE(target.Enabled);
    EXPECT_EQ(target.InfoText, "");
    static_cast<VornInfoDataObject&>(target).Copy(&source);
    EXPECT_EQ(target.InfoText, "note");
    EXPECT_EQ(target.MaxAge, 60);
    target.Copy(&source);
    EXPECT_EQ(target.MaxAge, 7);
}

TEST_F(SettingsObjectTest, AListIsCopiedEntryByEntryAndSurvivesBeingGivenItself) {
    SettingsList<VornDataObject> source{VornObjectFactory::Create<VornDataObject>()}, copy;
    CopyList(copy, &source);
    ASSERT_EQ(copy.size(), 1u);
    EXPECT_NE(copy[0], source[0]);
    EXPECT_TRUE(copy[0]->Enabled);

    const auto entry = copy[0];
    CopyList(copy, &copy);
    EXPECT_THAT(copy, ElementsAre(entry));
    CopyList<VornDataObject>(copy, nullptr);
    EXPECT_THAT(copy, IsEmpty());
}

TEST_F(SettingsObjectTest, AnEntityLinkFindsALateComponentIsNotCopiedAndEndsWithItsObject) {
    SceneObject& object = platform::CreateObject("Crate");
    VornEntityObject link;
    link.SetEntityGameObject(&object);
    EXPECT_EQ(link.EntityComponent(), nullptr);
    auto& entity = object.AddComponent<VornWorldEntity>();
    EXPECT_EQ(link.EntityComponent(), &entity);
    EXPECT_TRUE(link.CompareGameObject(&object));
    EXPECT_EQ(VornEntityObject(&link).ID(), 0);

    platform::DestroyNow(&object);
    EXPECT_EQ(link.Name(), "");
    EXPECT_EQ(link.EntityType(), EntityClassType::Undefined);
    EXPECT_FALSE(link.CompareGameObject(nullptr));
}

TEST_F(SettingsObjectTest, ADisplayColourResetsToTheCopiedDefaults) {
    const BehaviourOptionsColor red(0, 1, 0.5f, 1);
    BehaviourOptionsColor colour(0.6f, 0.1f, 0.5f, 1);
    colour.Copy(&red);
    colour.Color = colour.SelectedColor = Color::Black();
    colour.Reset();
    EXPECT_EQ(colour.Color, Color::Red());
    EXPECT_EQ(colour.SelectedColor, Color(1, 0.5f, 0.5f));
    EXPECT_EQ(colour.Hue, 0.6f);
}

TEST_F(SettingsObjectTest, TheNetworkRoleOnlyCountsInMultiplayer) {
    VornWorldInfo::SetIsMasterClient(false);
    EXPECT_TRUE(VornDataObject::NetworkSpawnerReady());
    EXPECT_FALSE(VornWorldInfo::IsMultiplayerMaster());

    VornWorldInfo::SetIsMultiplayer(true);
    EXPECT_TRUE(VornWorldInfo::IsMultiplayerMasterInRoom());
    EXPECT_FALSE(VornDataObject::NetworkSpawnerReady());
    VornWorldInfo::SetIsMasterClient(false);
    EXPECT_TRUE(VornDataObject::IsRemoteClient());
}

struct CountingTimer : VornImpulsTimerObject {
    int Impulses = 0;
    bool StopsItself = false;

    void Action() override {
        ++Impulses;
        if (StopsItself) Stop();
    }
};

/// Steps both forms of timer from a component's `OnUpdate`.
class TimerTest : public SceneTest {
protected:
    TimerTest() {
        auto& holder = Make<VornWorldBehaviour>();
        holder.OnUpdate.Subscribe(holder, [this] {
            m_PolledImpulse = Polled.Update();
            Calling.Update();
        });
    }

    void StartBoth(const std::function<void(ImpulseSchedule&)>& configure) {
        configure(Polled);
        configure(Calling);
        Polled.Enabled = Calling.Enabled = true;
        Polled.Start();
        Calling.Start();
    }

    /// Frames of a quarter second, counted from 1. The two timers must agree.
    std::vector<int> ImpulseFrames(int frames) {
        std::vector<int> impulses;
        for (int frame = 1; frame <= frames; ++frame) {
            const int before = Calling.Impulses;
            Step(1, 0.25f);
            EXPECT_EQ(m_PolledImpulse, Calling.Impulses > before) << "frame " << frame;
            if (m_PolledImpulse) impulses.push_back(frame);
        }
        return impulses;
    }

    VornTimerObject Polled;
    CountingTimer Calling;

private:
    bool m_PolledImpulse = false;
};

TEST_F(TimerTest, WithoutAnIntervalThereIsOneDelayedImpulseInScaledTime) {
    StartBoth([](ImpulseSchedule& timer) { timer.InitialImpulsTime = 0.75f; });
    platform::SetTimeScale(0);
    EXPECT_THAT(ImpulseFrames(20), IsEmpty());
    platform::SetTimeScale(1);
    EXPECT_THAT(ImpulseFrames(20), ElementsAre(4));
}

TEST_F(TimerTest, EachPeriodIsTheIntervalPlusAFrameUntilTheLimit) {
    StartBoth([](ImpulseSchedule& timer) {
        timer.UseInterval = true;
        timer.InitialImpulsTime = timer.ImpulseIntervalMin = timer.ImpulseIntervalMax = 0.5f;
        timer.ImpulseLimitMin = timer.ImpulseLimitMax = 3;
    });
    EXPECT_THAT(ImpulseFrames(20), ElementsAre(3, 6, 9));
    EXPECT_TRUE(Polled.Active() && Calling.Active());

    Polled.Start();
    Calling.Start();
    EXPECT_THAT(ImpulseFrames(5), IsEmpty());
}

TEST_F(TimerTest, TheEndOfABreakCostsOneMoreFrame) {
    StartBoth([](ImpulseSchedule& timer) {
        timer.UseInterval = true;
        timer.ImpulseSequenceLimitMin = timer.ImpulseSequenceLimitMax = 3;
        timer.ImpulseSequenceBreakLengthMin = timer.ImpulseSequenceBreakLengthMax = 1;
    });
    EXPECT_THAT(ImpulseFrames(17), ElementsAre(1, 2, 3, 9, 10, 11, 17));
}

TEST_F(TimerTest, TheEndImpulseComesOnceEvenWhenItStopsItsOwnTimer) {
    StartBoth([](ImpulseSchedule& timer) { timer.UseEnd = timer.UseInterval = true; });
    EXPECT_THAT(ImpulseFrames(5), IsEmpty());

    Calling.StopsItself = true;
    Calling.Stop();
    Calling.Stop();
    EXPECT_EQ(Calling.Impulses, 1);
    EXPECT_TRUE(Polled.Stop());
    EXPECT_TRUE(Polled.Stop());
}

TEST_F(TimerTest, OnlyTheCallingTimerHeedsTheTrigger) {
    StartBoth([](ImpulseSchedule& timer) { timer.UseTrigger = true; });
    EXPECT_TRUE(Polled.Update());
    Calling.Update();
    EXPECT_EQ(Calling.Impulses, 0);
}

TEST_F(TimerTest, AGivenLimitReplacesTheDrawnOne) {
    Polled.Enabled = Polled.UseInterval = true;
    Polled.StartWithImpulsLimit(2);
    EXPECT_TRUE(Polled.Update());
    EXPECT_TRUE(Polled.Update());
    EXPECT_FALSE(Polled.Update());
}

TEST_F(TimerTest, CopyingStopsARunningTimerByItsNewSettings) {
    StartBoth([](ImpulseSchedule&) {});
    Calling.Copy(&Calling);
    EXPECT_TRUE(Calling.Active());

    VornImpulsTimerObject source;
    source.UseEnd = source.TimerFoldout = true;
    Calling.Copy(&source);
    EXPECT_EQ(Calling.Impulses, 1);
    EXPECT_FALSE(Calling.Active() || Calling.TimerFoldout);
}

TEST_F(TimerTest, ACopyOfADisabledTimerStaysOffUnlessItIsDirect) {
    const VornDirectTimerObject disabled;
    VornTimerObject plain(&disabled);
    VornDirectTimerObject direct(&disabled);
    plain.Enabled = direct.Enabled = true;
    plain.Start();
    direct.Start();
    EXPECT_FALSE(plain.Active());
    EXPECT_TRUE(direct.Update());
}

}  // namespace
}  // namespace Vorn::World
