/*
 * Reads the thread's processor clock and picks percentiles from recorded frame times.
 */
#include "support/frame_times.h"

#include <algorithm>
#include <ctime>

double ThreadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double FrameTimes::Percentile(double share) const {
    if (m_Seconds.empty()) return 0;
    // Works on a copy, since nth_element reorders what it searches.
    std::vector<double> seconds = m_Seconds;
    // Rounds down: half of ten frames is 0.5 * 9 = 4.5, so the fifth fastest.
    const auto mark = seconds.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(seconds.size() - 1));
    std::ranges::nth_element(seconds, mark);
    return *mark;
}
