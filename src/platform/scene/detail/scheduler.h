#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// The game time at which `delay` scaled seconds from now have passed.
double DeadlineAfter(float delay);
/// Forgives the rounding that summing frame times brings.
bool HasPassed(double deadline);

/// Holds the delayed calls and the running routines.
class Scheduler {
public:
    CallId Schedule(Component& target, std::string_view method, float delay);
    void Cancel(CallId call);
    void RunDelayedCalls();

    /// The routine does not run before `Begin`, so that its owner can keep the handle first.
    std::shared_ptr<RoutineRun> Adopt(Routine routine);
    static void Begin(RoutineRun& run);
    void ResumeRoutines();
    void ResumeAtEndOfFrame();
    void DropEndedRoutines();

private:
    struct DelayedCall {
        CallId Id;
        Ref<Component> Target;  ///< Null once the call is made or cancelled.
        std::string Method;
        double Due;
    };

    void Fire(std::size_t index);

    std::vector<DelayedCall> m_Calls;
    std::vector<std::size_t> m_DueCalls;
    CallId m_LastCallId = 0;
    std::vector<std::shared_ptr<RoutineRun>> m_Runs;
};

}  // namespace platform
