/*
 * Plays the same mission over and over, from the menu and back, and checks that the heap stops
 * growing. The first trips may fill caches; the heap in use after them is the base against which
 * the end is measured.
 */
#include <malloc.h>

#include "game/meta/profile.h"
#include "platform/services/storage/checked_settings.h"
#include "play/scripted_player.h"

#ifdef __SANITIZE_ADDRESS__
// Under the address sanitizer the heap belongs to its own allocator, which has to be asked instead
// of mallinfo2.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kTripsEach = 25;
constexpr int kTripsToFillCaches = 3;
/// Room for the lines that the test's own log keeps, and for the list of analytics events until that is full.
constexpr double kBytesPerTrip = 4096;

double HeapInUse() {
#ifdef __SANITIZE_ADDRESS__
    return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    // Large blocks are mapped one by one and counted apart, so both numbers are needed.
    return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd);
#endif
}

/// The parameter is the mission.
class FlatMemoryTest : public ScriptedPlayer, public testing::WithParamInterface<int> {
protected:
    void MakeRoundTrip() {
        // Both entries are written before each trip, so that every trip starts with the same
        // energy and mission.
        platform::CheckedStore().SetInt(profile::kEnergy, 10);
        platform::CheckedStore().SetInt(profile::kLastMission, GetParam());
        EnterMission();
        TapControl("Attack");
        Click("btn_pause");
        Click("btn_give_up");
        ASSERT_TRUE(RunUntil([] { return platform::FindObject("btn_continue") != nullptr; }, 10, 0.25f));
        Click("btn_continue");
        RunFor(1, 0.25f);
        ASSERT_EQ(SceneName(), "Demo1");
    }
};

TEST_P(FlatMemoryTest, RoundTripsLeaveNothingBehind) {
    StartGame();
    double settled = 0;
    for (int trip = 1; trip <= kTripsEach; ++trip) {
        ASSERT_NO_FATAL_FAILURE(MakeRoundTrip());
        if (trip == kTripsToFillCaches) settled = HeapInUse();
    }
    // The 22 trips after the third may add 22 * 4096 = 90112 bytes together, so a single trip may
    // exceed its share.
    EXPECT_LT(HeapInUse() - settled, kBytesPerTrip * (kTripsEach - kTripsToFillCaches));
}

// Four missions with 25 trips each.
INSTANTIATE_TEST_SUITE_P(AHundredInAll, FlatMemoryTest, testing::Values(1, 4, 6, 15));

}  // namespace
