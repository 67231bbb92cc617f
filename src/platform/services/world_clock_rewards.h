#pragma once

#include <string>

#include "platform/math/date_time.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

/// Base of the rewards that come with time. It keeps a clock that is set from a web service, so that turning the
/// device's clock forward earns nothing.
class WorldClockRewards : public Component {
public:
    static void Describe(Type<WorldClockRewards>& type);

    bool UsesWorldClock = true;  ///< Off takes the device's clock.
    std::string ClockUrl;        ///< A whole address, or a path ("/a/b") on the game's server.
    std::string ClockFormat = "yyyy-MM-dd HH:mm:ss";
    int ClockRetries = 3;

    DateTime now;
    bool isInitialized = false;
    bool isErrorConnect = false;
    std::string ClockError;

    /// With an error flag and an error text. The derived class raises it once it has dealt with the outcome.
    Event<bool, const std::string&> Initialized;

protected:
    /// Sets `now` and `isInitialized`, or else `isErrorConnect` and `ClockError`.
    Routine ReadClock();

    /// Moves `now` on by the unscaled frame time while initialised. An override calls this first.
    void OnFrame() override;

private:
    void StartClock(DateTime time);
};

}  // namespace platform
