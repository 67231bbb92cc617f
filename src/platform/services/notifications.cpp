/*
 * Holds pending notifications in memory and logs each in the first frame that finds it due. Only
 * the last new id goes to the plain store, which lets numbering go on in the next run.
 */
#include "platform/services/notifications.h"

#include <limits>

#include "platform/services/storage/stored_settings.h"

namespace platform {
namespace {

constexpr std::string_view kLastNotificationIdKey = "notifications.last_id";

/// The ids below are left to callers that choose their own.
constexpr int kFirstNewNotificationId = 1'000'000;

}  // namespace

int Notifications::NewId() {
    const int last = PlainStore().GetInt(kLastNotificationIdKey);
    // A last id of 1000000 gives 1000001; one below the range or at the largest int starts over,
    // which also avoids overflow.
    const bool can_go_on = last >= kFirstNewNotificationId && last < std::numeric_limits<int>::max();
    const int id = can_go_on ? last + 1 : kFirstNewNotificationId;
    PlainStore().SetInt(kLastNotificationIdKey, id);
    return id;
}

void Notifications::Schedule(int id, int delay, std::string title, std::string text) {
    // Cancelling comes first, so a delay of 0 still removes what was pending.
    Cancel(id);
    if (delay <= 0) return;
    m_Pending[id] = {std::move(title), std::move(text), delay, Engine::Current().GetCalendar().Now().AddSeconds(delay)};
}

void Notifications::BeginFrame() {
    // One reading of the time serves both passes, so exactly the logged entries are erased.
    const DateTime now = Engine::Current().GetCalendar().Now();
    const auto is_due = [now](const auto& pending) { return pending.second.Due <= now; };
    for (const auto& pending : m_Pending) {
        if (is_due(pending)) Log("Notification: " + pending.second.Title + " " + pending.second.Text);
    }
    std::erase_if(m_Pending, is_due);
}

}  // namespace platform
