#pragma once

#include <array>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

enum class Pass { PhysicsStep, Frame, AfterFrame, Overlay };

/// The components that each per-frame hook is called on, oldest first.
class Passes {
public:
    /// A component that has not started takes part only after its `OnStart`.
    void Join(Component& component);
    void Leave(Component& component);
    void LeaveForGood(Component& component, Pass pass);

    void StartNewcomers();
    void Run(Pass pass);

private:
    /// Stays sound while it is walked: a removal leaves a hole, and a newcomer waits for the next walk.
    class Roster {
    public:
        struct Entry {
            int Id;
            Component* Member;
        };

        void Add(Component& component);
        void Remove(const Component& component);
        const std::vector<Entry>& Tidy();

    private:
        Entry* FindEntry(int id);

        std::vector<Entry> m_Entries;
        std::vector<Entry> m_Arrivals;
        bool m_HasHoles = false;
    };

    template <void (Component::*Hook)()>
    static void Call(Roster& roster);

    std::array<Roster, 4> m_Rosters;
    std::vector<Ref<Component>> m_Newcomers;
};

}  // namespace platform
