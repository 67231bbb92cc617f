#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

struct AnalyticsEvent {
    using Parameter = std::variant<int, float, std::string>;

    std::string Name;
    std::map<std::string, Parameter> Parameters;

    bool operator==(const AnalyticsEvent&) const = default;
};

/// Takes the game's events, which never leave the machine; reached as `Engine::State<Analytics>()`. It keeps a lasting
/// user id and an id of this run in the plain store.
class Analytics {
public:
    static constexpr std::string_view kUserIdKey = "analytics.user_id";
    static constexpr std::string_view kSessionIdKey = "analytics.session_id";

    Analytics();

    /// As the plain store has them now.
    std::string UserId() const;
    std::string SessionId() const;

    void Send(std::string name, std::map<std::string, AnalyticsEvent::Parameter> parameters = {});

    /// The latest events of this run, oldest first.
    const std::deque<AnalyticsEvent>& Events() const { return m_Events; }

private:
    std::deque<AnalyticsEvent> m_Events;
};

}  // namespace platform
