#include "platform/services/analytics.h"

#include "platform/math/date_time.h"
#include "platform/services/digest.h"
#include "platform/services/storage/stored_settings.h"

namespace platform {
namespace {

constexpr std::size_t kEventsKept = 1000;

/// Made from the seed and the date, so that a run can be repeated, but not drawn from the game's generator.
std::string NewAnalyticsId(std::string_view salt) {
    Engine& engine = Engine::Current();
    return Md5(std::to_string(engine.Options().Seed) + "/" + std::to_string(engine.GetCalendar().Now().Ticks()) + "/" +
               std::string(salt));
}

}  // namespace

Analytics::Analytics() {
    if (UserId().empty()) PlainStore().SetString(kUserIdKey, NewAnalyticsId(kUserIdKey));
    PlainStore().SetString(kSessionIdKey, NewAnalyticsId(SessionId()));
}

std::string Analytics::UserId() const { return PlainStore().GetString(kUserIdKey); }

std::string Analytics::SessionId() const { return PlainStore().GetString(kSessionIdKey); }

void Analytics::Send(std::string name, std::map<std::string, AnalyticsEvent::Parameter> parameters) {
    if (m_Events.size() == kEventsKept) m_Events.pop_front();
    m_Events.push_back({std::move(name), std::move(parameters)});
}

}  // namespace platform
