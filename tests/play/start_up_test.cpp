#include <gmock/gmock.h>

#include <memory>

#include "app/options.h"
#include "app/wiring.h"
#include "platform/math/date_time.h"
#include "platform/services/bundles/bundle_fetch.h"
#include "platform/services/digest.h"
#include "platform/services/storage/settings_file.h"
#include "platform/services/storage/stored_settings.h"
#include "platform/services/web/web.h"
#include "support/disk_faults.h"
#include "support/scene_test.h"

namespace {

using platform::Engine;
using platform::GameServer;

std::variant<app::Options, int> ParseCommandLine(std::vector<const char*> arguments) {
    // The parser expects the program's name first, as in a real argv, so it is put before the
    // arguments under test.
    arguments.insert(arguments.begin(), "gravewatch");
    return app::ParseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(OptionsTest, ReadsTheCommandLine) {
    const auto options = std::get<app::Options>(
        ParseCommandLine({"--headless", "--frames", "0", "--seed", "4000000000", "--data-dir", "saves"}));
    EXPECT_TRUE(options.Headless);
    EXPECT_EQ(options.Frames, 0);
    // The seed lies above 2147483647, the largest signed 32-bit number, and so has to be read as
    // unsigned.
    EXPECT_EQ(options.Seed, 4'000'000'000u);
    EXPECT_EQ(options.DataFolder, "saves");
    // Not given on the command line, so this is the default.
    EXPECT_EQ(options.Scene, "Demo1");
}

TEST(OptionsTest, RefusesWhatMakesNoSense) {
    // Each line starts with the option at fault, which the error message has to name.
    const std::vector<const char*> lines[] = {
        {"--frames", "-1"}, {"--seed", "x"}, {"--server", "ftp://host"}, {"--data-dir", ""}, {"--fly"}};
    for (const auto& line : lines) {
        testing::internal::CaptureStderr();
        const auto parsed = ParseCommandLine(line);
        EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr(line[0]));
        // A refusal yields the int of the variant, an exit code, and zero would report success.
        EXPECT_THAT(parsed, testing::VariantWith<int>(testing::Ne(0))) << line[0];
    }
}

class StartUpTest : public SceneTest {
protected:
    // Asks and then lets a single frame pass, in which the reply must arrive. A failed request
    // also counts as done, so callers check the text or the error.
    std::shared_ptr<const platform::WebRequest> ReplyOfNextFrame(const std::string& path) {
        const auto request = platform::HttpGet(path);
        Step();
        EXPECT_TRUE(request->IsDone());
        return request;
    }

    std::string m_Error;
};

TEST_F(StartUpTest, TheStandInSharesTheGamesDateAndARandomKey) {
    ASSERT_TRUE(app::StartServices({}, m_Error)) << m_Error;
    // Sets the game's calendar after the start, so the reply proves that the server follows it and
    // does not keep a clock of its own.
    GetEngine().GetCalendar().Set(platform::DateTime(2031, 5, 6, 7, 8, 9));
    EXPECT_EQ(ReplyOfNextFrame("/karvelo/time.php")->Text(), "2031-05-06 07:08:09");

    // Copied, because it is compared with the key of the next start after the restart.
    const std::string key = Engine::State<GameServer>().ScoreKey;
    EXPECT_EQ(ReplyOfNextFrame("/plumvale/addregid.php?regid=r&hash=" + platform::Md5("r" + key))->Error(), "");
    // The key signs posts to the server, so it must not turn up in the log even after a request
    // that used it.
    EXPECT_EQ(CountLogged(key), 0);

    Restart();
    ASSERT_TRUE(app::StartServices({}, m_Error)) << m_Error;
    EXPECT_NE(Engine::State<GameServer>().ScoreKey, key);
}

TEST_F(StartUpTest, WhatTheStandInLogsReachesTheGamesLog) {
    Restart(TemporaryFolder());
    ASSERT_TRUE(app::StartServices({}, m_Error)) << m_Error;
    const std::string key = Engine::State<GameServer>().ScoreKey;
    {
        // Fails every write to the score database's log while the block lasts, so the registration
        // cannot be stored.
        const FailingWrites failing(TemporaryFolder() + "/scores.db-wal", FailingWrites::Kind::Error,
                                    FailingWrites::kEveryTime);
        EXPECT_TRUE(ReplyOfNextFrame("/plumvale/addregid.php?regid=r&hash=" + platform::Md5("r" + key))->Failed());
    }
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre("The stand-in server answers /plumvale/addregid.php with 500: disk I/O error"));
}

TEST_F(StartUpTest, ARunFailsWhenItsProfileCannotBeSavedByTheEnd) {
    const std::string log = TemporaryFolder() + "/profile.db-wal";
    // The first run keeps the disk failing through the quit, and the second repairs it just
    // before.
    for (const bool mends_before_the_end : {false, true}) {
        Restart(TemporaryFolder());
        ASSERT_TRUE(app::StartServices({}, m_Error)) << m_Error;
        auto failing = std::make_unique<FailingWrites>(log, FailingWrites::Kind::Error, FailingWrites::kEveryTime);
        platform::PlainStore().SetInt("Gold", 7);
        // This frame's attempt to save fails in both runs, hence the error expected at the end of
        // each.
        Step();
        if (mends_before_the_end) failing.reset();
        // Quitting tries the save once more, so it succeeds exactly when the disk was repaired in
        // time.
        EXPECT_EQ(app::QuitGame(GetEngine()), mends_before_the_end);
        failing.reset();
        EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Cannot save " + TemporaryFolder())));
    }
}

TEST_F(StartUpTest, TheStandInServesEveryBundleThatTheBuildPacked) {
    ASSERT_TRUE(app::StartServices({}, m_Error)) << m_Error;
    auto manifest = platform::BundleFetch::ForManifest("/karvelo2018/Android/", "Android");
    Step();
    ASSERT_TRUE(manifest.Poll() && manifest.Result()) << manifest.Error();
    // Fetches every entry under the hash that the manifest gives for it, so a missing or
    // mismatched bundle is named in the failure.
    for (const auto& [name, entry] : manifest.Result()->Manifest->Entries) {
        auto fetch = platform::BundleFetch::ForScenes("/karvelo2018/Android/", name, entry.Hash);
        Step();
        EXPECT_TRUE(fetch.Poll() && fetch.Result()) << name << ": " << fetch.Error();
    }
}

TEST_F(StartUpTest, AGivenServerTakesTheStandInsPlace) {
    ASSERT_TRUE(app::StartServices({.Server = "https://scores.example/", .ScoreKey = "given"}, m_Error));
    // The server ends in a slash and the path begins with one, but the address must hold just one
    // between them.
    EXPECT_EQ(Engine::State<GameServer>().Url("/a"), "https://scores.example/a");
    EXPECT_EQ(Engine::State<GameServer>().ScoreKey, "given");
}

TEST_F(StartUpTest, ASecondCopyDoesNotStart) {
    // Holds the folder open for the whole test, as a running game would.
    platform::SettingsFile first_copy;
    ASSERT_TRUE(first_copy.Open(TemporaryFolder()));
    Restart(TemporaryFolder());
    EXPECT_FALSE(app::StartServices({}, m_Error));
    EXPECT_THAT(m_Error, testing::HasSubstr("Another copy"));
}

}  // namespace
