/*
 * Sets a clock once, from the device's calendar or from a web reply, and then carries it on by
 * frame time. ReadClock ends either in StartClock, which also clears an earlier error, or with the
 * error flag and text set.
 */
#include "platform/services/world_clock_rewards.h"

#include <cmath>

#include "platform/scene/describe.h"
#include "platform/services/web/web.h"

namespace platform {
namespace {

// For blank text the search gives npos, and npos + 1 wraps to 0, so the result is empty.
std::string_view WithoutLineEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \r\n") + 1); }

}  // namespace

void WorldClockRewards::Describe(Type<WorldClockRewards>& type) {
    type.Fields(FIELD(UsesWorldClock), FIELD(ClockUrl), FIELD(ClockFormat), FIELD(ClockRetries));
}

Routine WorldClockRewards::ReadClock() {
    if (!UsesWorldClock) {
        StartClock(Engine::Current().GetCalendar().Now());
        co_return;
    }

    std::string error;
    // The first try is not a retry: ClockRetries = 3 allows four requests, each sent after the one
    // before has ended.
    for (int retries = 0; retries <= ClockRetries; ++retries) {
        const auto reply = HttpGet(ClockUrl);
        co_await Completion(reply);
        if (const auto time = DateTime::Parse(WithoutLineEnd(reply->Text()), ClockFormat)) {
            StartClock(*time);
            co_return;
        }
        error = reply->Failed() ? reply->Error() : "The reply is not a time of the form " + ClockFormat;
    }
    isErrorConnect = true;
    ClockError = "The world clock cannot be read: " + error;
    LogWarning(ClockError);
}

void WorldClockRewards::OnFrame() {
    // In ticks, since whole milliseconds would make each frame at 60 a second 2 % too long.
    if (isInitialized) now += TimeSpan(std::llround(double{UnscaledFrameTime()} * kTicksPerSecond));
}

void WorldClockRewards::StartClock(DateTime time) {
    now = time;
    isInitialized = true;
    isErrorConnect = false;
    ClockError.clear();
}

}  // namespace platform
