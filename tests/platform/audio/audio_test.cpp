/*
 * Checks that sound files are read or refused, how long voices last, and how loud a source is at a
 * distance. Files are provided in memory, and the playback tests use silent clips, as only time
 * and the number of voices matter.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio_source.h"
#include "support/scene_test.h"

namespace {

using namespace std::string_literals;
using platform::AudioClip;
using platform::AudioSource;
using testing::ElementsAre;
using testing::HasSubstr;

using AudioTest = SceneTest;

/// 16-bit stereo at 4 frames a second: (100, 300) and (-2, -4).
const std::string kStereoWave =
    "RIFF\x2c\0\0\0WAVEfmt \x10\0\0\0\x01\0\x02\0\x04\0\0\0\x10\0\0\0\x04\0\x10\0"
    "data\x08\0\0\0\x64\0\x2c\x01\xfe\xff\xfc\xff"s;

TEST_F(AudioTest, AWaveFileIsMixedDownToOneChannel) {
    ProvideFile("sounds/pair.wav", kStereoWave);
    const auto clip = platform::LoadAsset<AudioClip>("sounds/pair");
    ASSERT_TRUE(clip);
    // Two frames at 4 a second last 0.5 seconds. Each sample is the mean of its pair: (100 + 300)
    // / 2 = 200 and (-2 - 4) / 2 = -3.
    EXPECT_EQ(clip->Length(), 0.5f);
    EXPECT_THAT(clip->Samples(), ElementsAre(200, -3));
}

TEST_F(AudioTest, AMissingOrCutFileIsOneErrorThatNamesIt) {
    // Every cut from an empty file to one byte short is tried. At the full length no file is
    // provided, which is the missing case. The second load must fail without a second error.
    for (std::size_t length = 0; length <= kStereoWave.size(); ++length) {
        const std::string path = "sounds/cut" + std::to_string(length);
        if (length < kStereoWave.size()) ProvideFile(path + ".wav", kStereoWave.substr(0, length));
        EXPECT_FALSE(platform::LoadAsset<AudioClip>(path));
        EXPECT_FALSE(platform::LoadAsset<AudioClip>(path));
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
    }
}

TEST_F(AudioTest, AOneShotPlaysForItsLengthOverItsPitchWhateverTheTimeScale) {
    platform::SetTimeScale(0);
    for (const float pitch : {0.5f, 1.0f, 2.0f}) {
        AudioSource& source = Make<AudioSource>();
        source.Pitch = pitch;
        source.Loop = true;
        source.PlayOneShot(AudioClip::Silence("shot", 1));
        // Checks lie 0.05 seconds before and after the end, which is at 2, 1 and 0.5 seconds for
        // the three pitches. Loop is set but does not apply to a one-shot.
        RunFor(1 / pitch - 0.05f);
        EXPECT_TRUE(source.IsPlaying()) << pitch;
        RunFor(0.1f);
        EXPECT_FALSE(source.IsPlaying()) << pitch;
    }
}

TEST_F(AudioTest, PlayReplacesItsOwnVoiceAndALoopLastsUntilDeactivation) {
    AudioSource& source = Make<AudioSource>();
    source.Clip = AudioClip::Silence("hum", 0.2f);
    source.Loop = true;
    source.PlayOneShot(source.Clip);
    source.Play();
    source.Play();
    // One voice is the one-shot and one belongs to Play, whose second call replaced the first.
    // After a second only the loop is left.
    EXPECT_EQ(source.Voices().size(), 2u);
    RunFor(1);
    EXPECT_EQ(source.Voices().size(), 1u);
    EXPECT_THAT(platform::PlayingSources(), ElementsAre(&source));

    source.Object().SetActive(false);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, VolumeFallsBetweenTheTwoDistances) {
    AudioSource& source = Make<AudioSource>();
    source.Volume = 0.5f;
    source.MinDistance = 2;
    source.MaxDistance = 10;
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 8}), 0.5f);

    source.SpatialBlend = 1;
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 1}), 0.5f);
    // The gain is volume × minimum / distance: 0.5 × 2 / 4 = 0.25. The distance is held between 2
    // and 10, so at 50 it is 0.5 × 2 / 10 = 0.1.
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 4}), 0.25f);
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 50}), 0.1f);
    source.Rolloff = platform::AudioRolloff::Linear;
    // Linear falls from full at 2 to nothing at 10, so at 8 it is 0.5 × (10 - 8) / (10 - 2) =
    // 0.125.
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 8}), 0.125f);
    EXPECT_FLOAT_EQ(source.GainAt({0, 0, 50}), 0);
}

}  // namespace
