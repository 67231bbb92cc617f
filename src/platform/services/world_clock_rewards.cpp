#include "platform/services/world_clock_rewards.h"

#include <cmath>

#include "platform/scene/describe.h"
#include "platform/services/web.h"

namespace platform {
namespace {

std::string_view WithoutLineEnd(std::string_view text) { return text.substr(0, text.find_last_not_of(" \r\n") + 1); }

}  // namespace

void WorldClockRewards::Describe(Type<WorldClockRewards>& type) {
    type.Fields(FIELD(useWorldClock), FIELD(worldClockUrl), FIELD(worldClockFormat), FIELD(maxRetries));
}

Routine WorldClockRewards::InitializeDate() {
    if (!useWorldClock) {
        StartClock(Engine::Current().GetCalendar().Now());
        co_return;
    }

    std::string error;
    for (int retries = 0; retries <= maxRetries; ++retries) {
        const auto reply = HttpGet(worldClockUrl);
        co_await Completion(reply);
        if (const auto time = DateTime::Parse(WithoutLineEnd(reply->Text()), worldClockFormat)) {
            StartClock(*time);
            co_return;
        }
        error = reply->Failed() ? reply->Error() : "The reply is not a time of the form " + worldClockFormat;
    }
    isErrorConnect = true;
    errorMessage = "The world clock cannot be read: " + error;
    LogWarning(errorMessage);
}

void WorldClockRewards::OnFrame() {
    // In ticks, since whole milliseconds would make each frame at 60 a second 2 % too long.
    if (isInitialized) now += TimeSpan(std::llround(double{UnscaledFrameTime()} * kTicksPerSecond));
}

void WorldClockRewards::StartClock(DateTime time) {
    now = time;
    isInitialized = true;
    isErrorConnect = false;
    errorMessage.clear();
}

}  // namespace platform
