#pragma once

#include <map>
#include <string>

#include "platform/math/date_time.h"
#include "platform/scene/engine.h"

namespace platform {

struct Notification {
    std::string Title;
    std::string Text;
    int Delay = 0;  ///< Seconds from its scheduling.
    DateTime Due;
};

/// Local notifications; reached as `Engine::State<Notifications>()`. One that falls due goes to the log, and those
/// still pending end with the run.
class Notifications final : public System {
public:
    /// Never 0, and never one that this or an earlier run has given.
    int NewId();

    /// Replaces what is pending under `id`. With a delay of 0 seconds or less nothing is scheduled.
    void Schedule(int id, int delay, std::string title, std::string text);

    /// An unknown id is ignored.
    void Cancel(int id) { m_Pending.erase(id); }

    const std::map<int, Notification>& Pending() const { return m_Pending; }

    void BeginFrame() override;

private:
    std::map<int, Notification> m_Pending;
};

}  // namespace platform
