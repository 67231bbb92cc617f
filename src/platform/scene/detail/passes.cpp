/*
 * Calls the per-frame hooks on components in order of instance id, with one roster for each pass.
 * A component that has not started waits in m_Newcomers until StartNewcomers enrols it and calls
 * its OnStart. Hooks may add and remove components during a walk, because only Tidy changes the
 * size or order of the entries; for the same reason a hook must not run its own pass again.
 */
#include "platform/scene/detail/passes.h"

#include <algorithm>

namespace platform {
namespace {

/// Arrivals that a frame usually brings; the room for a larger burst, such as a waking horde, is given back.
constexpr std::size_t kUsualArrivals = 256;

}  // namespace

void Passes::Join(Component& component) {
    if (!component.m_IsStarted) {
        m_Newcomers.emplace_back(&component);
        return;
    }
    for (std::size_t pass = 0; pass < m_Rosters.size(); ++pass) {
        // Bit n shuts the component out of pass n: a mask of 2 leaves out Frame.
        if (!(component.m_UnusedPasses & (1u << pass))) m_Rosters[pass].Add(component);
    }
}

void Passes::Leave(Component& component) {
    for (Roster& roster : m_Rosters) roster.Remove(component);
}

void Passes::LeaveForGood(Component& component, Pass pass) {
    component.m_UnusedPasses |= 1u << static_cast<int>(pass);
    m_Rosters[static_cast<int>(pass)].Remove(component);
}

void Passes::StartNewcomers() {
    // OnStart may bring more newcomers; they land in the emptied list and make the next batch.
    while (!m_Newcomers.empty()) {
        std::vector<Ref<Component>> batch = std::exchange(m_Newcomers, {});
        std::erase(batch, nullptr);
        std::ranges::sort(batch, {}, [](const Ref<Component>& each) { return each->InstanceId(); });
        for (Component* component : batch) {
            // Asked for each one in turn, since an earlier OnStart may have changed its state, and
            // a component can be queued twice.
            if (!component || !component->m_IsAwake || component->m_IsStarted) continue;
            // Set before Join, which would otherwise queue the component again.
            component->m_IsStarted = true;
            Join(*component);
            component->OnStart();
        }
    }
}

template <void (Component::*Hook)()>
void Passes::Call(Roster& roster) {
    for (const Roster::Entry& entry : roster.Tidy()) {
        if (entry.Member) (entry.Member->*Hook)();
    }
}

void Passes::Run(Pass pass) {
    Roster& roster = m_Rosters[static_cast<int>(pass)];
    switch (pass) {
        case Pass::PhysicsStep: return Call<&Component::OnPhysicsStep>(roster);
        case Pass::Frame: return Call<&Component::OnFrame>(roster);
        case Pass::AfterFrame: return Call<&Component::OnAfterFrame>(roster);
        case Pass::Overlay: return Call<&Component::OnOverlay>(roster);
    }
}

void Passes::Roster::Add(Component& component) {
    // A component that returns before the next Tidy gets its old entry back; a second entry would
    // have it called twice.
    if (Entry* hole = FindEntry(component.InstanceId())) {
        hole->Member = &component;
    } else {
        m_Arrivals.push_back({component.InstanceId(), &component});
    }
}

void Passes::Roster::Remove(const Component& component) {
    if (Entry* entry = FindEntry(component.InstanceId())) {
        entry->Member = nullptr;
        m_HasHoles = true;
    } else {
        std::erase_if(m_Arrivals, [&](const Entry& each) { return each.Member == &component; });
    }
}

const std::vector<Passes::Roster::Entry>& Passes::Roster::Tidy() {
    if (std::exchange(m_HasHoles, false)) std::erase_if(m_Entries, [](const Entry& each) { return !each.Member; });
    if (!m_Arrivals.empty()) {
        std::ranges::sort(m_Arrivals, {}, &Entry::Id);
        // With entries 3, 7 and arrivals 5, 9 the vector holds 3, 7, 5, 9 here and 3, 5, 7, 9
        // after the merge.
        const auto first_arrival = m_Entries.insert(m_Entries.end(), m_Arrivals.begin(), m_Arrivals.end());
        std::ranges::inplace_merge(m_Entries, first_arrival, {}, &Entry::Id);
        m_Arrivals.clear();
        if (m_Arrivals.capacity() > kUsualArrivals) m_Arrivals.shrink_to_fit();
    }
    return m_Entries;
}

Passes::Roster::Entry* Passes::Roster::FindEntry(int id) {
    // Holes keep their id, so they are found too, and the order that this search needs is kept.
    const auto found = std::ranges::lower_bound(m_Entries, id, {}, &Entry::Id);
    return found != m_Entries.end() && found->Id == id ? &*found : nullptr;
}

}  // namespace platform
