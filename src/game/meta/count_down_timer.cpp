/*
 * Counts `myTimer` down by the frame time, writes the rest into a label and sends an event once at
 * the end. The name of the object picks both the wording and, for counters that do not belong to a
 * level, whether an event is sent. The time can also come from the server's clock, which a routine
 * requests and turns into the seconds until midnight.
 */
#include "game/meta/count_down_timer.h"

#include <algorithm>
#include <string>

#include "platform/machines/state_machine.h"
#include "platform/math/date_time.h"
#include "platform/math/format.h"
#include "platform/scene/describe.h"
#include "platform/services/web/web.h"
#include "platform/ui/elements/label.h"

namespace {

constexpr double kCountdownEnd = 0.1f;
// Counts retries, not requests: a fresh timer makes up to four requests, the first and three more.
constexpr int kMaxClockRetries = 3;
constexpr std::string_view kStartCountName = "txt_count_3";

/// {0} is the hours, {1} the minutes and {2} the seconds; {3} and {4} are those two with two digits each.
std::string_view CountdownWording(std::string_view object_name) {
    static constexpr std::pair<std::string_view, std::string_view> kWordings[] = {
        {"level_challenge", "Remaining Time : {1}:{4}"},
        {"daily_challenge", "Ends In : {0}:{3}:{4}"},
        {"Scores_Dialog", "Ends In : {0}:{3}:{4}"},
        {"txt_challenge_ends_in_time", "{0}:{3}:{4}"},
        {kStartCountName, "{2}"},
        {"txt_next_reward", "Next Reward Will Be Available In : {0}:{3}:{4}"},
        {"txt_next_reward_daily", "Next Reward  : {0}:{3}:{4}"},
    };
    for (const auto& [name, wording] : kWordings) {
        if (name == object_name) return wording;
    }
    return "Survive : {1}:{4}";
}

}  // namespace

void CountDownTimer::Describe(platform::Type<CountDownTimer>& type) {
    type.Fields(FIELD(timerLabel), FIELD(myTimer), FIELD(not_level_counter));
    type.Methods(METHOD(GetChallengeTimes));
}

void CountDownTimer::OnFrame() {
    // The end is tested before the subtraction, so the event goes out on the frame after the time
    // has run down. Later frames come here again, and `level_ended` keeps them from sending twice.
    if (myTimer <= kCountdownEnd) return SendEndEvent();
    myTimer -= platform::FrameTime();
    ShowTimeLeft();
}

void CountDownTimer::ShowTimeLeft() const {
    using platform::FormatInt;
    if (!timerLabel) return;
    // The last subtraction can go below zero, hence the clamp. Fractions are cut off, so 59.9
    // shows as 59.
    const int left = platform::TruncateToInt(std::max(myTimer, 0.0));
    // 3725 seconds split into 1 hour, 2 minutes and 5 seconds, which "{0}:{3}:{4}" shows as
    // 1:02:05.
    const int hours = left / 3600;
    const int minutes = left / 60 % 60;
    const int seconds = left % 60;
    timerLabel->Text = platform::FormatText(
        CountdownWording(Object().Name()),
        {FormatInt(hours), FormatInt(minutes), FormatInt(seconds), FormatInt(minutes, 2), FormatInt(seconds, 2)});
}

void CountDownTimer::SendEndEvent() {
    // A counter outside a level stays silent at zero unless it is the start count.
    if (level_ended || (not_level_counter && Object().Name() != kStartCountName)) return;
    level_ended = true;
    platform::SendEvent(&Object(), not_level_counter ? "start_challenge" : "level_success");
}

platform::Routine CountDownTimer::AskServerClock() {
    while (true) {
        const auto reply = platform::HttpGet("/karvelo/time.php");
        co_await platform::Completion(reply);
        if (!reply->Failed()) co_return CountToMidnight(reply->Text());
        if (connectrionRetries >= kMaxClockRetries) {
            co_return platform::LogWarning("Error Loading World Clock:" + reply->Error());
        }
        platform::LogWarning("Error Loading World Clock. Retrying connection " + std::to_string(++connectrionRetries));
    }
}

void CountDownTimer::CountToMidnight(std::string_view server_time) {
    const auto now = platform::DateTime::Parse(server_time, "yyyy-MM-dd HH:mm:ss");
    // At 22:30:00 this gives 5400 seconds, and at midnight exactly a full day. A reply that does
    // not parse leaves the timer as it was.
    if (now) myTimer = (now->Date().AddDays(1) - *now).TotalSeconds();
}
