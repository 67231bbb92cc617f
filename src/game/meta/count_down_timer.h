#pragma once

#include <string_view>

#include "platform/platform.h"

namespace platform {
class Label;
}

/// Every countdown on the screen. The name of its object chooses the wording, and what happens at zero.
class CountDownTimer : public platform::Component {
public:
    static void Describe(platform::Type<CountDownTimer>& type);

    Ref<platform::Label> timerLabel;
    double myTimer = 120;            ///< Seconds left. With hours to go, a float would lose part of every frame.
    bool level_ended = false;        ///< The event at zero has been sent.
    bool not_level_counter = false;  ///< Otherwise zero is the mission's success.
    int connectrionRetries = 0;      ///< Failed requests for the server's clock; never reset.

    /// Makes it count to the server's next midnight, once the server has answered.
    void GetChallengeTimes() { StartRoutine(AskServerClock()); }

private:
    void OnFrame() override;

    void ShowTimeLeft() const;
    void SendEndEvent();
    platform::Routine AskServerClock();
    void CountToMidnight(std::string_view server_time);
};
