/*
 * Exercises the saved profile, an SQLite file in the data folder, through the plain store and the
 * checked store that lies over it. Tests write values, end the run, then damage, edit or block the
 * file or its log and see what the next run makes of it. Restart with no folder lets go of the
 * profile so that its files can be handled; NextRun opens it again. Disk faults last as long as
 * the guard object that causes them, so the blocks in the tests mark when the disk fails and when
 * it mends. The last test kills a real child process in the middle of its work.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <optional>
#include <set>

#include "platform/render/overlay.h"
#include "platform/render/screen.h"
#include "platform/services/files.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/services/storage/database.h"
#include "platform/services/storage/settings_file.h"
#include "platform/services/storage/settings_keeper.h"
#include "support/disk_faults.h"
#include "support/folders.h"
#include "support/scene_test.h"

namespace {

using platform::CheckedStore;
using platform::PlainStore;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class StoredSettingsTest : public SceneTest {
protected:
    StoredSettingsTest() { NextRun(); }

    // Ending a run also saves what is pending, so a value set just before this call is there in
    // the next run even without a Step.
    void NextRun() { Restart(TemporaryFolder()); }
    std::string ProfilePath() { return TemporaryFolder() + "/profile.db"; }

    /// Goes behind the game's back, between two runs.
    void EditProfile(const char* sql) {
        // The running game has to let go of the profile before another connection edits it, and
        // its pending values have to be in the file by then.
        Restart();
        platform::Database database;
        ASSERT_TRUE(database.Open(ProfilePath()) && database.Run(sql)) << database.Error();
        NextRun();
    }

    // A set is sorted, so the tests can list the expected names in alphabetical order.
    std::set<std::string> FolderContents() { return NamesIn(TemporaryFolder()); }

    /// As a game leaves the folder that dies after a commit: the commit, of Gold = `gold`, lies in the log.
    void LeaveInTheLog(int gold) {
        Restart();
        // The file as it was before the commit; it is put back below.
        const auto before = platform::ReadWholeFile(ProfilePath());
        std::optional<std::string> log;
        {
            platform::Database database;
            ASSERT_TRUE(database.Open(ProfilePath()) &&
                        database.Run("REPLACE INTO settings VALUES ('Gold', ?)", {int64_t{gold}}))
                << database.Error();
            // Read while the connection is open: when the last connection closes, SQLite moves the
            // log into the main file and removes it.
            log = platform::ReadWholeFile(ProfilePath() + "-wal");
        }
        // Closing has merged the commit into the file, so the older file and the copied log are
        // both written back. The new value then lies in the log alone.
        ASSERT_TRUE(before && log && platform::WriteWholeFile(ProfilePath(), *before) &&
                    platform::WriteWholeFile(ProfilePath() + "-wal", *log));
    }

    // The notice counts only if the whole of it is on the screen. Its far corner is tested one
    // unit further in, so that a notice flush with the edge still passes.
    static bool ShowsUnsavedNotice() {
        const platform::Rect screen{0, 0, platform::ScreenSize().x, platform::ScreenSize().y};
        const auto is_notice = [&](const platform::Overlay::Item& item) {
            return item.Text == "Progress is not being saved" && screen.Contains(item.Area.Min()) &&
                   screen.Contains(item.Area.Max() - platform::Vec2(1, 1));
        };
        return std::ranges::any_of(platform::Engine::State<platform::Overlay>().Items(), is_notice);
    }
};

TEST_F(StoredSettingsTest, ValuesKeepTheirKindAcrossRuns) {
    // Serves as both key and value, with a quote, SQL and a null character in it. The length has
    // to be given, as a string made from the pointer alone would end at the null: 27 characters,
    // the null and the two bytes of the last letter make 30.
    const std::string awkward("'); DROP TABLE settings; --\0ü", 30);
    PlainStore().SetInt("int", -7);
    PlainStore().SetFloat("whole float", 5);
    PlainStore().SetFloat("float", 0.1f);
    PlainStore().SetString("digits", "12");
    PlainStore().SetString(awkward, awkward);
    PlainStore().SetInt("deleted", 1);
    // Saves the entry first, so that Delete has to remove a stored row and not just a pending
    // value.
    Step();
    PlainStore().Delete("deleted");
    NextRun();

    EXPECT_EQ(PlainStore().GetInt("int"), -7);
    EXPECT_EQ(PlainStore().GetFloat("whole float"), 5);
    EXPECT_EQ(PlainStore().GetFloat("float"), 0.1f);
    EXPECT_EQ(PlainStore().GetString("digits"), "12");
    // Text is not converted: "12" read as an integer gives the default, 0.
    EXPECT_EQ(PlainStore().GetInt("digits"), 0);
    EXPECT_EQ(PlainStore().GetString(awkward), awkward);
    EXPECT_FALSE(PlainStore().Has("deleted"));
}

TEST_F(StoredSettingsTest, CheckedEntriesVerifyAsTheirOwnKindInALaterRun) {
    CheckedStore().SetInt("Gold", 1000);
    CheckedStore().SetFloat("look", 0.3f);
    CheckedStore().SetString("name", "");
    // Commas, quotes and empty elements have to come back as they were, so the stored form must
    // keep the elements apart.
    CheckedStore().SetStringArray("loadout", {"a,\"b\"", "", "0"});
    CheckedStore().SetIntArray("levels", {0, 9, -1});
    NextRun();

    const platform::CheckedSettings& store = CheckedStore();
    EXPECT_TRUE(store.VerifyInt("Gold") && store.VerifyFloat("look") && store.VerifyString("name"));
    EXPECT_TRUE(store.VerifyArray("loadout") && store.VerifyArray("levels"));
    // The values are untouched here; the check fails because it covers the kind as well.
    EXPECT_FALSE(store.VerifyFloat("Gold") || store.VerifyInt("look") || store.VerifyArray("name"));
    EXPECT_THAT(store.GetStringArray("loadout"), ElementsAre("a,\"b\"", "", "0"));
    EXPECT_THAT(store.GetIntArray("levels"), ElementsAre(0, 9, -1));

    EXPECT_FALSE(store.VerifyInt("missing") || store.VerifyArray("missing"));
    EXPECT_THAT(store.GetIntArray("missing"), IsEmpty());
}

TEST_F(StoredSettingsTest, AnEditedEntryFailsItsCheckAndStillReads) {
    // Each edit is paired with what Gem reads as afterwards: the altered value, the old value
    // without its check, 0 once the value is gone, and Gold's value. The last edit copies both
    // Gold and Gold#check over Gem's rows, so it is caught only because the check depends on the
    // key too.
    const std::pair<const char*, int> edits[] = {
        {"UPDATE settings SET value = 9999 WHERE key = 'Gem'", 9999},
        {"DELETE FROM settings WHERE key = 'Gem#check'", 10},
        {"DELETE FROM settings WHERE key = 'Gem'", 0},
        {"REPLACE INTO settings SELECT replace(key, 'Gold', 'Gem'), value FROM settings WHERE key LIKE 'Gold%'", 1000},
    };
    for (const auto& [sql, gems] : edits) {
        // Writes both entries anew, which mends what the edit of the round before did to Gem.
        CheckedStore().SetInt("Gold", 1000);
        CheckedStore().SetInt("Gem", 10);
        ASSERT_TRUE(CheckedStore().VerifyInt("Gem"));
        EditProfile(sql);
        EXPECT_FALSE(CheckedStore().VerifyInt("Gem")) << sql;
        EXPECT_EQ(CheckedStore().GetInt("Gem"), gems) << sql;
        EXPECT_TRUE(CheckedStore().VerifyInt("Gold")) << sql;
    }
}

TEST_F(StoredSettingsTest, AnEntryIsHashedOnlyWhenItChanges) {
    CheckedStore().SetIntArray("levels", {1});
    // Taken after the first write. Verifying, reading and writing back an equal value must leave
    // this count as it is, frame after frame.
    const int digests = CheckedStore().DigestCount();
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_TRUE(CheckedStore().VerifyArray("levels"));
        CheckedStore().SetIntArray("levels", CheckedStore().GetIntArray("levels"));
        Step();
    }
    EXPECT_EQ(CheckedStore().DigestCount(), digests);

    // Both stores share the same entries, so a plain write changes the value without renewing its
    // check. The array still reads, with its new content.
    PlainStore().SetString("levels", "[9]");
    EXPECT_FALSE(CheckedStore().VerifyArray("levels"));
    EXPECT_THAT(CheckedStore().GetIntArray("levels"), ElementsAre(9));
}

TEST_F(StoredSettingsTest, TheFirstKeeperOfARunGivesTheKeys) {
    const auto keeper = [](const std::string& keys) {
        return R"({"name": "Keeper", "components": {"SettingsKeeper": {"Keys": )" + keys + "}}}";
    };
    Load(keeper(R"(["ab", "c"])"));
    CheckedStore().SetInt("Gold", 5);
    // A keeper that arrives later in the same run must neither change the keys nor remain as a
    // second one.
    Load(keeper(R"(["other"])"));
    Step();
    EXPECT_TRUE(CheckedStore().VerifyInt("Gold"));
    EXPECT_EQ(platform::FindComponents<platform::SettingsKeeper>().size(), 1u);

    NextRun();
    // Joined together, these keys spell the same "abc" as the first pair. The check must still
    // fail, so where one key ends and the next begins has to count.
    Load(keeper(R"(["a", "bc"])"));
    EXPECT_FALSE(CheckedStore().VerifyInt("Gold"));
    // The right keys make the entry verify again, so the failed check has not altered it.
    CheckedStore().SetKeys({"ab", "c"});
    EXPECT_TRUE(CheckedStore().VerifyInt("Gold"));
}

TEST_F(StoredSettingsTest, EachDamagedProfileIsMovedAsideWhole) {
    // Enough entries to make the file reach well past the bytes overwritten below.
    for (int i = 0; i < 500; ++i) PlainStore().SetInt("entry " + std::to_string(i), i);
    Restart();
    const std::string whole = *platform::ReadWholeFile(ProfilePath());
    std::string scribbled_on = whole;
    // The header at the start of the file stays whole, so the damage shows only to something that
    // looks further in.
    scribbled_on.replace(8192, 64, 64, '\xff');
    // The missing end of its last page reads as zeros, as a short read does, but lies past the end of the file.
    const std::string cut_short = whole.substr(0, whole.size() - 100);

    // One file that is no database at all, one damaged inside and one cut short. Each takes the
    // next free number, as the files moved aside earlier are still there.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(5000, 'x'), ".damaged-1"}, {scribbled_on, ".damaged-2"}, {cut_short, ".damaged-3"}};
    for (const auto& [bytes, ending] : cases) {
        ASSERT_TRUE(platform::WriteWholeFile(ProfilePath(), bytes));
        NextRun();
        EXPECT_FALSE(PlainStore().Has("entry 1"));
        EXPECT_EQ(CountLogged(ProfilePath() + ending), 1);
        // The profile that replaces the damaged one must take a value and keep it for the next
        // run.
        PlainStore().SetInt("fresh", 1);
        NextRun();
        EXPECT_EQ(PlainStore().GetInt("fresh"), 1);
        // Lets go of the new profile before the next round overwrites it.
        Restart();
    }
    // Compared after the last round, so this also shows that no later file has replaced an earlier
    // one.
    for (const auto& [bytes, ending] : cases) EXPECT_TRUE(platform::ReadWholeFile(ProfilePath() + ending) == bytes);
}

TEST_F(StoredSettingsTest, ADamagedProfileIsMovedAsideWithItsLogUntouched) {
    for (int i = 0; i < 500; ++i) PlainStore().SetInt("entry " + std::to_string(i), i);
    Restart();
    // Copied before the late commit, so that commit exists only in the log saved below.
    std::string scribbled_on = *platform::ReadWholeFile(ProfilePath());
    scribbled_on.replace(8192, 64, 64, '\xff');
    std::string log;
    {
        // A game that dies after a commit leaves the commit in the log, beside the file.
        platform::Database database;
        ASSERT_TRUE(database.Open(ProfilePath()) && database.Run("INSERT INTO settings VALUES ('late', 1)"));
        log = *platform::ReadWholeFile(ProfilePath() + "-wal");
    }
    // Closing the connection merged the log into the file. Writing both back gives a damaged file
    // with an unmerged log beside it.
    ASSERT_TRUE(platform::WriteWholeFile(ProfilePath(), scribbled_on) &&
                platform::WriteWholeFile(ProfilePath() + "-wal", log));

    NextRun();
    // The late entry is not carried over into the new profile; it survives only in the log that
    // was moved aside.
    EXPECT_FALSE(PlainStore().Has("late"));
    EXPECT_EQ(CountLogged(ProfilePath() + ".damaged-1"), 1);
    Restart();
    EXPECT_TRUE(platform::ReadWholeFile(ProfilePath() + ".damaged-1") == scribbled_on);
    // The log's new name is the moved file's name with "-wal" added, which is where SQLite looks
    // for it, so the pair still belongs together.
    EXPECT_TRUE(platform::ReadWholeFile(ProfilePath() + ".damaged-1-wal") == log);
}

TEST_F(StoredSettingsTest, OneFaultOnOpeningIsTriedAgainAndTheProfileKept) {
    int gold = 7;
    PlainStore().SetInt("Gold", gold);
    for (const OpeningFault& fault : OpeningFaults(ProfilePath())) {
        // The fault strikes once and stays armed until the end of the round, so the count below
        // covers the whole opening.
        const auto failing = fault.Begin(1);
        NextRun();
        // Reads what the round before wrote, which shows that the profile opened after each fault
        // was the old one and not a fresh one.
        EXPECT_EQ(PlainStore().GetInt("Gold"), gold) << fault.Name;
        EXPECT_EQ(failing->Failed(), 1) << fault.Name;
        EXPECT_EQ(PlainStore().OpenError(), "") << fault.Name;
        // The profile opened for writing, too.
        PlainStore().SetInt("Gold", ++gold);
        Step();
    }
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), gold);
    Restart();
    EXPECT_EQ(CountLogged("damaged"), 0);
    // A run that ends in good order leaves no log or other companion beside the profile.
    EXPECT_THAT(FolderContents(), ElementsAre("profile.db"));
}

TEST_F(StoredSettingsTest, AnOpeningFaultThatLastsOrComesAndGoesIsReportedAndTheProfileLeftAsItIs) {
    PlainStore().SetInt("Gold", 7);
    Restart();
    const auto bytes = platform::ReadWholeFile(ProfilePath());
    for (const OpeningFault& fault : AllOpeningFaults(ProfilePath())) {
        {
            const auto failing = fault.Begin(DiskFault::kEveryTime);
            NextRun();
            const std::string error = PlainStore().OpenError();
            // The reason at the end comes from the fault, so the report has to pass on the actual
            // cause.
            const std::string lasting = "Cannot open " + ProfilePath() + ": " + fault.LastingError;
            // A fault that strikes now and then may let the open through, and then it is as though there were none.
            if (!fault.MayPass || !error.empty()) {
                EXPECT_EQ(error, lasting) << fault.Name;
            }
            // With the profile not open, reads give the default 0 instead of the stored 7.
            EXPECT_EQ(PlainStore().GetInt("Gold"), error.empty() ? 7 : 0) << fault.Name;
            // A lasting fault strikes the open and its second try.
            EXPECT_GE(failing->Failed(), fault.MayPass ? 1 : 2) << fault.Name;
            // The run ends while the fault is still in force, so closing, too, must leave the
            // folder as it was.
            Restart();
        }
        EXPECT_EQ(CountLogged("damaged"), 0) << fault.Name;
        EXPECT_THAT(FolderContents(), ElementsAre("profile.db")) << fault.Name;
        EXPECT_TRUE(platform::ReadWholeFile(ProfilePath()) == bytes) << fault.Name;
    }
    // With the faults gone the untouched profile opens again with its value.
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);
}

TEST_F(StoredSettingsTest, ALogThatOpensForReadingOnlyFailsTheOpenAndIsTriedAgain) {
    PlainStore().SetInt("Gold", 7);
    // The file still says 7 and only the log says 8, so losing or skipping the log would show in
    // the value read at the end.
    LeaveInTheLog(8);
    const auto bytes = platform::ReadWholeFile(ProfilePath());
    const auto log = platform::ReadWholeFile(ProfilePath() + "-wal");
    {
        const FailingOpens failing(ProfilePath() + "-wal", DiskFault::kEveryTime);
        NextRun();
        EXPECT_EQ(PlainStore().OpenError(), "Cannot open " + ProfilePath() + ": attempt to write a readonly database");
        // Both the first open and its second try have to meet the fault before it is reported.
        EXPECT_GE(failing.Failed(), 2);
        Restart();
    }
    // The failed run has neither merged the log nor removed it, so the commit in it is still to be
    // had.
    EXPECT_THAT(FolderContents(), ElementsAre("profile.db", "profile.db-wal"));
    EXPECT_TRUE(platform::ReadWholeFile(ProfilePath()) == bytes);
    EXPECT_TRUE(platform::ReadWholeFile(ProfilePath() + "-wal") == log);
    {
        // A single failure: the second try gets through, reads the 8 out of the log and can write
        // as well.
        const FailingOpens failing(ProfilePath() + "-wal", 1);
        NextRun();
        EXPECT_EQ(PlainStore().OpenError(), "");
        EXPECT_EQ(failing.Failed(), 1);
    }
    EXPECT_EQ(PlainStore().GetInt("Gold"), 8);
    PlainStore().SetInt("Gold", 9);
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 9);
    EXPECT_EQ(CountLogged("damaged"), 0);
}

TEST_F(StoredSettingsTest, AProfileThatTheSystemCannotOpenIsReportedWithTheSystemsReason) {
    Restart();
    // A directory under the profile's name exists but cannot be opened as a file, so the reason
    // comes from the system.
    std::filesystem::create_directory(ProfilePath());
    NextRun();
    EXPECT_EQ(PlainStore().OpenError(), "Cannot open " + ProfilePath() + ": Is a directory");
    Restart();
    EXPECT_THAT(FolderContents(), ElementsAre("profile.db"));
    EXPECT_TRUE(std::filesystem::is_directory(ProfilePath()));

    // The same goes for its log.
    std::filesystem::remove(ProfilePath());
    NextRun();
    PlainStore().SetInt("Gold", 7);
    Restart();
    // Here the profile itself is sound and only its log's name is taken, yet the message names the
    // profile.
    std::filesystem::create_directory(ProfilePath() + "-wal");
    NextRun();
    EXPECT_EQ(PlainStore().OpenError(), "Cannot open " + ProfilePath() + ": Is a directory");
    Restart();
    EXPECT_THAT(FolderContents(), ElementsAre("profile.db", "profile.db-wal"));
    std::filesystem::remove(ProfilePath() + "-wal");
    // Once the directory is removed the value is still there, so the failed start did not harm the
    // profile.
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);
}

TEST_F(StoredSettingsTest, AFirstStartOnAFullDiskLeavesNoProfileBehind) {
    // A companion that something else left is no file of this start's.
    const std::set<std::string> cases[] = {{}, {"profile.db-shm"}};
    for (const auto& left : cases) {
        for (const auto& name : left) ASSERT_TRUE(platform::WriteWholeFile(TemporaryFolder() + "/" + name, "stray"));
        {
            // The disk stays full through the end of the run as well, so the clearing up must work
            // without any room to write.
            const FullDisk full;
            NextRun();
            EXPECT_THAT(PlainStore().OpenError(), HasSubstr("Cannot open " + ProfilePath() + ": "));
            Restart();
        }
        // Whatever the start created is gone again, while the stray companion that was there
        // before it stays.
        EXPECT_EQ(FolderContents(), left);
        for (const auto& name : left) std::filesystem::remove(TemporaryFolder() + "/" + name);
    }
    NextRun();
    PlainStore().SetInt("Gold", 7);
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);
}

TEST_F(StoredSettingsTest, AFailedCommitIsReportedOnceAndTriedAgain) {
    PlainStore().SetInt("Gold", 7);
    {
        const FullDisk full;
        // Three frames fail to save, yet one error is expected: the repeats are not reported.
        Step(3);
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot save " + ProfilePath())));
    // A failed save does not lose the value, which the store goes on holding for the next try.
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);
    Step();
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);
}

TEST_F(StoredSettingsTest, WhileSavesFailANoticeSaysSoUntilOneSucceeds) {
    // A failed sync gives the same reason as a failed write, so two of the three expect equal
    // text.
    const std::pair<FailingWrites::Kind, const char*> faults[] = {
        {FailingWrites::Kind::Error, "disk I/O error"},
        {FailingWrites::Kind::DiskFull, "database or disk is full"},
        {FailingWrites::Kind::SyncError, "disk I/O error"}};
    int gold = 0;
    for (const auto& [kind, reason] : faults) {
        NextRun();  // A log of its own, which the first save begins and syncs.
        ASSERT_EQ(PlainStore().OpenError(), "");
        {
            const FailingWrites failing(ProfilePath() + "-wal", kind, FailingWrites::kEveryTime);
            PlainStore().SetInt("Gold", ++gold);
            Step();
            // One failed frame is not enough for the notice; after three more it has to be up.
            EXPECT_FALSE(ShowsUnsavedNotice()) << reason;
            Step(3);
            EXPECT_TRUE(ShowsUnsavedNotice()) << reason;
            // At least one try for each of the four frames, so the store does not stop trying
            // after the first failure.
            EXPECT_GE(failing.Failed(), 4) << reason;
        }
        EXPECT_THAT(TakeErrors(), ElementsAre("Cannot save " + ProfilePath() + ": " + reason +
                                              ". The game goes on and keeps trying."));
        Step();
        EXPECT_EQ(PlainStore().SaveError(), "") << reason;
        // The captured log lasts across restarts, and gold grows by one each round, so it is also
        // the number of recoveries so far: 1, 2, then 3.
        EXPECT_EQ(CountLogged("The profile is saved again."), gold);
        // The save succeeded in the frame before; the notice is given one more to disappear.
        Step();
        EXPECT_FALSE(ShowsUnsavedNotice()) << reason;
        NextRun();
        EXPECT_EQ(PlainStore().GetInt("Gold"), gold) << reason;
    }
}

TEST_F(StoredSettingsTest, ASaveThatStillFailsAtQuitIsTriedOnceMoreAndReported) {
    PlainStore().SetInt("Gold", 7);
    // Saves the 7 before the disk fails, so that it is what the next run finds when the 8 is lost.
    Step();
    {
        const FailingWrites failing(ProfilePath() + "-wal", FailingWrites::Kind::Error, FailingWrites::kEveryTime);
        PlainStore().SetInt("Gold", 8);
        Step(3);
        // Counted just before Quit, so any rise after it is the try that quitting makes.
        const int tries = failing.Failed();
        GetEngine().Quit();
        EXPECT_GT(failing.Failed(), tries);
    }
    const std::string error = "Cannot save " + ProfilePath() + ": disk I/O error";
    EXPECT_EQ(PlainStore().SaveError(), error);
    // The first message comes from the failing frames and the second from Quit, which tells the
    // player's loss apart from a failure that may still pass.
    EXPECT_THAT(TakeErrors(), ElementsAre(error + ". The game goes on and keeps trying.",
                                          error + ". The progress since the last save is lost."));
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 7);

    // A disk that mends after the last frame takes the last try.
    {
        const FailingWrites failing(ProfilePath() + "-wal", FailingWrites::Kind::Error, FailingWrites::kEveryTime);
        PlainStore().SetInt("Gold", 9);
        Step();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("keeps trying")));
    // No frame runs between the disk's recovery and this call, so the 9 can only be saved by the
    // try at quit.
    GetEngine().Quit();
    EXPECT_EQ(PlainStore().SaveError(), "");
    NextRun();
    EXPECT_EQ(PlainStore().GetInt("Gold"), 9);
}

TEST_F(StoredSettingsTest, AFolderServesOneCopyOfTheGameAtATime) {
    // Lets go of the folder first, or the other copy could not open it. That copy stays open until
    // the end of the test, so the next run is refused.
    Restart();
    platform::SettingsFile other_copy;
    ASSERT_TRUE(other_copy.Open(TemporaryFolder()));
    NextRun();
    EXPECT_EQ(PlainStore().OpenError(), "Another copy of the game is running on the data folder " + TemporaryFolder());
}

// Runs in the child until it is killed. Each frame moves one unit from purse to vault, so the two
// add up to 0 whenever a whole frame is saved: after three frames they hold -3 and 3. A frame
// saved in part would break the sum.
[[noreturn]] void MoveGoldForEver(const std::string& folder, int running_signal) {
    platform::Engine engine({"", folder, 0, {}});
    for (bool is_first = true;; is_first = false) {
        CheckedStore().SetInt("purse", CheckedStore().GetInt("purse") - 1);
        CheckedStore().SetInt("vault", CheckedStore().GetInt("vault") + 1);
        engine.Step(1.0f / 60);
        // Tells the parent that the first frame is done. Closing the pipe is the whole signal; no
        // byte is sent.
        if (is_first) close(running_signal);
    }
}

TEST(StoredSettingsKillTest, AKillNeverLeavesHalfAFrame) {
    const TemporaryFolder folder;
    // The fixed seed gives the same series of delays each time the test runs.
    platform::Random moments(1);
    int last_vault = 0;
    for (int round = 0; round < 20; ++round) {
        int running[2];
        ASSERT_EQ(pipe(running), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) MoveGoldForEver(folder.Path(), running[1]);

        // The parent has to close its own writing end, or the read below would wait for ever: a
        // pipe reports its end only when no writer is left.
        close(running[1]);
        char nothing;
        // Waits for the child's first frame. A result of 0 means the end of the pipe. A child that
        // died early would end it too, and then the check that the vault has grown fails.
        EXPECT_EQ(read(running[0], &nothing, 1), 0);
        close(running[0]);
        // Up to 5000 microseconds, so the kills fall at different points of the child's work.
        usleep(moments.Range(0, 5000));
        kill(child, SIGKILL);
        // The child has to be gone, and its hold on the folder with it, before the parent opens
        // the same profile.
        waitpid(child, nullptr, 0);

        // Lives only until the end of the round, so the folder is free again when the next child
        // starts.
        platform::Engine engine({"", folder.Path(), 0, {}});
        ASSERT_TRUE(CheckedStore().VerifyInt("purse") && CheckedStore().VerifyInt("vault"));
        ASSERT_EQ(CheckedStore().GetInt("purse") + CheckedStore().GetInt("vault"), 0);
        // The child saved at least one frame before it gave its signal, so the vault must have
        // grown since the round before. A profile replaced by an empty one would fail here.
        ASSERT_GT(CheckedStore().GetInt("vault"), last_vault);
        last_vault = CheckedStore().GetInt("vault");
    }
}

}  // namespace
