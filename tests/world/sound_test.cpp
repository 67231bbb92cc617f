/*
 * Drives the sound players frame by frame and checks which clip is heard and when. The timed
 * player takes a sound in Play and normally starts it in Update, the direct player starts it in
 * Play itself, and the footstep player gets its speed with each Update. Where the choice of clip
 * matters, scripted draws make it repeatable. A restart is told from a sound that merely goes on
 * by the id of the newest voice.
 */
#include "framework/components/world_behaviour.h"
#include "support/scene_test.h"
#include "world/audio/audio_player.h"
#include "world/audio/direct_audio_player.h"
#include "world/audio/footstep_player.h"
#include "world/effects/tool.h"

namespace Vorn::World {
namespace {

class WorldSoundTest : public SceneTest {
protected:
    template <class Sound = AudioObject>
    std::shared_ptr<Sound> MakeSound(SoundClips clips) {
        auto sound = VornObjectFactory::Create<Sound>();
        sound->Clips() = std::move(clips);
        sound->MaxPitch = 1;
        return sound;
    }

    /// The sound that was begun last; 0 in silence.
    static std::uint64_t LastVoice(const platform::AudioSource* source) {
        // Ids are compared instead of clips because a restart of the same clip shows only as a new
        // voice.
        return source->IsPlaying() ? source->Voices().back().Id : 0;
    }

    /// Frames of 0.25 s at speed 1: the ones, counted from 1, in which a step was heard.
    std::vector<int> WalkOn(FootstepAudioPlayerObject& player, int frames) {
        std::vector<int> steps;
        for (int frame = 1; frame <= frames; ++frame) {
            Step(1, 0.25f);
            // Read after the Step, so that a voice which ends during the frame is not taken for a
            // footstep.
            const auto before = LastVoice(player.Source());
            player.Update(1);
            if (LastVoice(player.Source()) != before) steps.push_back(frame);
        }
        return steps;
    }

    VornWorldBehaviour& m_Owner = Make<VornWorldBehaviour>();
    const SoundClip m_Moan = platform::AudioClip::Silence("moan", 1);
    const SoundClip m_Growl = platform::AudioClip::Silence("growl", 1);
};

TEST_F(WorldSoundTest, TimedSoundsGiveUpAvoidingARepeatAfterFiveDraws) {
    const auto sound = MakeSound({m_Moan, m_Growl, nullptr});
    // One group of draws per call: 0 picks the moan, five more zeros use up the attempts and
    // repeat it, and the fifth draw of the next group reaches the growl. The last draw, 2, hits
    // the null entry, which leaves the growl selected.
    ScriptDraws({0, /**/ 0, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 1, /**/ 2});
    for (const SoundClip& expected : {m_Moan, m_Moan, m_Growl, m_Growl}) EXPECT_EQ(sound->GetNextClip(), expected);
    sound->Clips().clear();
    // An empty list yields no clip but does not clear the earlier selection.
    EXPECT_EQ(sound->GetNextClip(), nullptr);
    EXPECT_EQ(sound->Selected(), m_Growl);
}

TEST_F(WorldSoundTest, DirectSoundsDrawUntilTheClipChangesIfItCan) {
    const auto sound = MakeSound<DirectAudioObject>({m_Moan, m_Growl});
    // The second call takes eight draws, seven zeros and then 1, so the limit of five does not
    // hold here.
    ScriptDraws({0, /**/ 0, 0, 0, 0, 0, 0, 0, 1});
    EXPECT_EQ(sound->GetNextClip(), m_Moan);
    EXPECT_EQ(sound->GetNextClip(), m_Growl);
    // Both entries are the current clip, so no draw could bring a change; the call has to return
    // instead of drawing forever.
    sound->Clips() = {m_Growl, m_Growl};
    EXPECT_EQ(sound->GetNextClip(), m_Growl);
}

TEST_F(WorldSoundTest, AnImpulseSetsTheSourceUpAndOnlyInterruptsWithBreak) {
    const auto sound = MakeSound({m_Moan});
    sound->UseInterval = true;
    sound->MinPitch = sound->MaxPitch = 1.2f;
    platform::SetTimeScale(0.5f);
    AudioPlayerObject player(&m_Owner);
    const platform::AudioSource* source = player.Source();
    player.Play(sound);
    // Play only hands the sound over; the first Update starts it.
    EXPECT_FALSE(source->IsPlaying());

    player.Update();
    const auto first = LastVoice(source);
    EXPECT_NE(first, 0u);
    // The pitch follows the time scale: 1.2 * 0.5 = 0.6.
    EXPECT_FLOAT_EQ(source->Pitch, 0.6f);
    EXPECT_EQ(source->MaxDistance, 7);
    player.Update();
    EXPECT_EQ(LastVoice(source), first);

    sound->Break = true;
    player.Update();
    // With Break the running voice is replaced, not joined by a second one, hence a new id and
    // still a single voice.
    EXPECT_NE(LastVoice(source), first);
    EXPECT_EQ(source->Voices().size(), 1u);

    player.Play(nullptr);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(player.CurrentClip(), nullptr);
}

TEST_F(WorldSoundTest, OnlyAnotherSoundRestartsTheTimerWhileItsClipIsOnTheSource) {
    const auto sound = MakeSound({m_Moan});
    AudioPlayerObject player(&m_Owner);
    const auto is_heard = [&](std::shared_ptr<AudioObject> data) {
        // The source is silenced by hand and no Step is taken, so a sound is heard only if Play
        // has restarted the timer. The same object does not restart it; a different object with
        // the same clip does.
        player.Source()->Stop();
        player.Play(std::move(data));
        player.Update();
        return player.Source()->IsPlaying();
    };
    EXPECT_TRUE(is_heard(sound));
    EXPECT_FALSE(is_heard(sound));
    EXPECT_TRUE(is_heard(MakeSound({m_Moan})));
}

TEST_F(WorldSoundTest, AnEndSoundPlaysOutUnlessItLoopsOrHasLostItsClips) {
    struct Case {
        bool Loops, LosesClips, IsHeard;
    };
    for (const Case each : {Case{false, false, true}, Case{true, false, false}, Case{false, true, false}}) {
        const auto sound = MakeSound({m_Moan});
        sound->UseEnd = true;
        sound->Loop = each.Loops;
        AudioPlayerObject player(&m_Owner);
        player.Play(sound);
        player.Update();
        // A sound with UseEnd stays silent during Update and waits for Stop.
        EXPECT_FALSE(player.Source()->IsPlaying());

        // The clip is removed after Play, so Stop has to cope with a list that has become empty
        // since.
        if (each.LosesClips) sound->DeleteClip(0);
        player.Stop();
        Step();
        EXPECT_EQ(player.Source()->IsPlaying(), each.IsHeard);
        // The player already counts as finished, without clip or activity, even while the end
        // sound is still playing on the source.
        EXPECT_EQ(player.CurrentClip(), nullptr);
        EXPECT_FALSE(player.Active());
    }
}

TEST_F(WorldSoundTest, AnEndSoundOutlastsFurtherStopsButGivesWayToTheNextSound) {
    const auto sigh = MakeSound({m_Moan});
    sigh->UseEnd = true;
    AudioPlayerObject player(&m_Owner);
    const platform::AudioSource* source = player.Source();
    player.Play(sigh);
    // Repeated stops must neither cut off the end sound nor leave it silent.
    for (int frame = 0; frame < 3; ++frame) {
        player.Stop();
        Step();
        ASSERT_TRUE(source->IsPlaying()) << frame;
    }

    player.Play(MakeSound({m_Growl}));
    player.Update();
    ASSERT_EQ(source->Voices().size(), 1u);
    EXPECT_EQ(source->Voices()[0].Clip, m_Growl);
    // The growl has no UseEnd, so this Stop silences it at once.
    player.Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(WorldSoundTest, ASwitchOfSoundJudgesTheEndImpulseByTheNewOne) {
    const auto steady = MakeSound({m_Moan});
    const auto ending = MakeSound({m_Growl});
    ending->UseEnd = true;
    AudioPlayerObject player(&m_Owner);
    player.Play(ending);
    // The sound being left has UseEnd and the new one has not, and nothing is heard: the old
    // sound's flag does not count.
    player.Play(steady);
    EXPECT_FALSE(player.Source()->IsPlaying());

    // In the other direction the end impulse comes from Play itself, without an Update, and uses
    // the new sound's clip.
    player.Play(ending);
    EXPECT_TRUE(player.Source()->IsPlaying());
    EXPECT_EQ(player.CurrentClip(), m_Growl);
}

TEST_F(WorldSoundTest, ADirectSoundRestartsOnlyWithBreakOrWhenItsLoopChanges) {
    struct Case {
        SoundClips Clips;
        bool Loop, Break, Restarts;
    };
    // A second Play leaves the voice alone in the first and third case. Break restarts it, and so
    // does Loop with two clips, though not with one.
    const Case cases[] = {{{m_Moan, m_Growl}, false, false, false},
                          {{m_Moan}, false, true, true},
                          {{m_Moan}, true, false, false},
                          {{m_Moan, m_Growl}, true, false, true}};
    for (const Case& each : cases) {
        const auto sound = MakeSound<DirectAudioDataObject>(each.Clips);
        sound->Loop = each.Loop;
        sound->Break = each.Break;
        DirectAudioPlayerObject player(&m_Owner, sound.get());
        player.Play();
        const auto first = LastVoice(player.Source());
        player.Play();
        EXPECT_EQ(LastVoice(player.Source()) != first, each.Restarts) << &each - cases;
        // Whether restarted or not, one voice remains, so repeated calls do not pile up sounds.
        EXPECT_EQ(player.Source()->Voices().size(), 1u);
    }
}

TEST_F(WorldSoundTest, ADirectSoundNeedsAClipAndAnActiveOwner) {
    DirectAudioPlayerObject player(&m_Owner);
    EXPECT_FALSE(player.Prepare());
    // The source has its distance set even though Prepare failed for want of a clip.
    EXPECT_EQ(player.Source()->MinDistance, 10);

    // With the player enabled and a clip added, the inactive owner is what keeps Play from
    // choosing a clip.
    player.Enabled = true;
    player.AddClip(m_Moan);
    m_Owner.Object().SetActive(false);
    player.Play();
    EXPECT_EQ(player.CurrentClip(), nullptr);
}

TEST_F(WorldSoundTest, FootstepsFollowTheIntervalOfTheSpeed) {
    const auto gravel = MakeSound<FootstepAudioObject>({m_Moan});
    *gravel->Interval = platform::Curve::Linear(0, 0, 1, 0.5f);
    FootstepAudioPlayerObject player(&m_Owner);
    player.SetData(gravel);

    // At speed 1 the curve gives 0.5 s. The timer reads 0.25, 0.5, 0.75 and must exceed the
    // interval, not just reach it, so the step falls in frame 3; it then starts from zero and the
    // next comes in frame 6.
    EXPECT_EQ(WalkOn(player, 7), (std::vector{3, 6}));

    // Speed 0 gives an interval of 0, which silences the source. Frame 7 left 0.25 on the timer;
    // this update makes it 0.5 and the next 0.75, enough for a step.
    player.Update(0);
    EXPECT_FALSE(player.Source()->IsPlaying());
    player.Update(1);  // The timer went on counting while it stood.
    EXPECT_TRUE(player.Source()->IsPlaying());
}

TEST_F(WorldSoundTest, FootstepsWantClipsDataAndAnIntervalAboveZero) {
    const auto gravel = MakeSound<FootstepAudioObject>({});
    *gravel->Interval = platform::Curve::Linear(0, 0.5f, 1, 0.5f);
    FootstepAudioPlayerObject player(&m_Owner);
    player.SetData(gravel);
    WalkOn(player, 4);
    gravel->Clips() = {m_Moan};
    // Had the four frames without clips been counted, the step would come in frame 1 instead of 3.
    EXPECT_EQ(WalkOn(player, 3), std::vector{3}) << "the timer stood while there was nothing to play";

    *gravel->Interval = platform::Curve();
    // The growl was not started by the player, yet the update silences it too.
    player.Source()->PlayOneShot(m_Growl);
    player.Update(1);
    EXPECT_FALSE(player.Source()->IsPlaying()) << "a curve without keys stops the steps";

    *gravel->Interval = platform::Curve::Linear(0, 0.5f, 1, 0.5f);
    // The curve is valid again, so the missing data alone accounts for the silence.
    player.SetData(nullptr);
    EXPECT_EQ(WalkOn(player, 4), std::vector<int>());
}

TEST_F(WorldSoundTest, AToolPlaysTheSoundOfItsStateOnly) {
    ToolObject tool;
    tool.Init(&m_Owner);
    tool.StandByBehaviour().SetSound(MakeSound<DirectAudioDataObject>({m_Moan}).get());
    tool.OperationBehaviour().SetSound(MakeSound<DirectAudioDataObject>({m_Growl}).get());
    const auto heard = [&] {
        std::string names;
        // Names from all playing sources are joined, so a state that failed to silence the other
        // would show up as both names.
        for (const auto* source : m_Owner.Object().GetComponents<platform::AudioSource>()) {
            if (source->IsPlaying()) names += source->Clip->Name();
        }
        return names;
    };
    tool.StandBy();
    EXPECT_EQ(heard(), "moan");
    tool.Operate();
    EXPECT_EQ(heard(), "growl");
    tool.Stop();
    EXPECT_EQ(heard(), "");
}

}  // namespace
}  // namespace Vorn::World
