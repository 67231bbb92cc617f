/*
 * Loads scenes and templates with random changes and checks that each is either refused with an
 * error that names file and line, or can be played for a few frames. A refusal must leave the
 * running scene as it was. Whole scenes are expanded first and altered as JSON, while template
 * files are altered as text and put in place of the shipped ones for one load. A last test gives
 * an animator an extreme speed.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "mutation.h"
#include "platform/input/input.h"
#include "platform/scene/data/content.h"
#include "platform/scene/scenes.h"
#include "support/scene_test.h"

namespace {

using platform::Content;
using platform::Engine;
using platform::Json;
using platform::KeyCode;

// Also the stride with which the seeds share out the template files.
constexpr int kSceneSeeds = 8;

/// All that a mission has, with little scenery, so that mutations mostly strike what has behaviour.
constexpr const char* kSmallMission = R"([
    { "template": "settings_keeper" }, { "template": "mission/control" }, { "template": "player" },
    { "template": "mission/screen" }, { "template": "mission/markers" }, { "template": "mission/notices" },
    { "template": "levels/register" }, { "template": "scenery/ground", "scale": [16, 1, 16] },
    { "template": "levels/list", "children": [
        { "template": "levels/level", "params": { "n": 1, "start": [0, 0.1, -2], "line": "Go." }, "children": [
            { "template": "levels/trio", "position": [0, 0, 1], "params": { "n": 1, "health": 1 } },
            { "template": "levels/victory", "params": { "n": 2 } } ] } ] } ])";

std::vector<std::string> TemplateNames() {
    const std::filesystem::path folder = ShippedContentFolder() + "/templates";
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::recursive_directory_iterator(folder)) {
        if (file.is_regular_file()) names.push_back(file.path().lexically_relative(folder).replace_extension());
    }
    // A folder is listed in no fixed order, and each seed must get the same files in every run.
    std::ranges::sort(names);
    return names;
}

/// The text as a regular expression that matches only itself.
std::string InRegex(const std::string& text) {
    std::string pattern;
    // Letters and digits stay bare, since a backslash could give them a meaning of their own. All
    // else is escaped, so "a.json" becomes "a\.json" and its dot matches only a dot.
    for (const char each : text) pattern.append(std::isalnum(static_cast<unsigned char>(each)) ? "" : "\\") += each;
    return pattern;
}

class MutatedSceneTest : public SceneTest, public testing::WithParamInterface<int> {
protected:
    void TearDown() override {
        Restart();
        TakeErrors();
    }

    static Content& Files() { return Engine::State<Content>(); }

    /// Either it is refused with an error that starts with the file and line of a value, `mutated_file` unless that
    /// is empty, and the running scene goes on, or it can be played.
    bool LoadAndPlay(const std::string& text, const std::string& mutated_file = "scenes/mutated.json") {
        // A scene that must still be there if the next one is refused.
        Load(R"({ "name": "Before" })", "before");
        // A scene played before may have left time slowed or stopped.
        platform::SetTimeScale(1);
        TakeErrors();
        if (!TryLoad(text, "mutated")) {
            // Without a known file, any JSON file may be blamed, but the line number is still
            // required.
            const std::string file = mutated_file.empty() ? "[^ ]+\\.json" : InRegex(mutated_file);
            EXPECT_THAT(TakeErrors(), testing::Contains(testing::ContainsRegex("^" + file + ":[0-9]+: ")));
            EXPECT_TRUE(platform::FindObject("Before"));
            return false;
        }
        Step(2);
        // Each key is held for two long frames, so that moving and the mouse buttons meet the odd
        // settings.
        for (const KeyCode key : {KeyCode::W, KeyCode::MouseLeft, KeyCode::R, KeyCode::MouseRight}) {
            platform::GetInput().Press(key);
            Step(2, 0.2f);
            platform::GetInput().Release(key);
        }
        return true;
    }

    void MutateAgainAndAgain(const Json& scene, int rounds) {
        constexpr int kSettingsAtOnce = 12;
        // Expanded once, so that the changes can also strike what the templates bring in.
        const Json data = Files().Expand(scene, "scene");
        int played = 0;
        for (int round = 0; round < rounds; ++round) {
            // Each round starts from the whole data, so that changes don't pile up over the
            // rounds.
            Json mutated = data;
            // Only odd rounds change the structure, which is more likely to be refused. Even
            // rounds change nothing but settings and have a better chance of being played.
            std::string changes = round % 2 == 1 ? MutateJson(mutated, m_Dice) + '\n' : "";
            for (int i = 0; i < kSettingsAtOnce; ++i) changes += MutateSetting(mutated, m_Dice) + '\n';
            SCOPED_TRACE(changes);
            played += LoadAndPlay(mutated.Dump());
        }
        // If every round were refused, the test would pass without having played anything.
        EXPECT_GT(played, 0) << "nothing gets past the loader";
    }

    Dice m_Dice{GetParam()};
};

TEST_P(MutatedSceneTest, AMission) { MutateAgainAndAgain(*Json::Parse(kSmallMission), 12); }

TEST_P(MutatedSceneTest, TheMenu) { MutateAgainAndAgain(Files().ReadJson("scenes/Demo1.json"), 6); }

TEST_P(MutatedSceneTest, EachTemplateFile) {
    const std::vector<std::string> names = TemplateNames();
    // With 8 seeds, seed 3 takes files 3, 11, 19 and so on. Together the seeds take each file
    // once.
    for (std::size_t i = GetParam(); i < names.size(); i += kSceneSeeds) {
        const std::string file = "templates/" + names[i] + ".json";
        const std::string use = R"({ "template": ")" + names[i] + R"(" })";
        // Some lack what only the scenes that use them give, and are refused already as they are.
        const bool loads_alone = TryLoad(use, "sound");
        // Errors from the unchanged template say nothing about the change.
        TakeErrors();
        const std::string sound = Files().ReadFile(file);
        const std::string mutated = MutateText(sound, m_Dice);
        SCOPED_TRACE(file + ": " + mutated);
        ProvideFile(file, mutated);
        // A template that is refused even when whole may be blamed under another file's name, so
        // then any file will do.
        LoadAndPlay(use, loads_alone ? file : "");
        // Put back, because templates still to come may use this one.
        ProvideFile(file, sound);
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, MutatedSceneTest, testing::Range(0, kSceneSeeds));

using ExtremeSettingTest = SceneTest;

// If the work of a frame grew with the speed, the three steps would hardly end.
TEST_F(ExtremeSettingTest, NoSpeedOfAnAnimatorStallsAFrame) {
    Load(R"({ "template": "figures/zombie", "components": { "Animator": { "Speed": 1e12 } } })");
    Step(3);
    EXPECT_EQ(platform::FrameCount(), 3);
}

}  // namespace
