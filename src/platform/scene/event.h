#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

/// Names one subscription of an event. 0 names none.
using SubscriptionId = int;

/// Calls its handlers in the order they were added. A handler may subscribe, unsubscribe or destroy anything, the
/// event too: one that is added during a call waits for the next, one that is removed is not called any more.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    ~Event() { Clear(); }

    /// The subscription ends with `owner` at the latest.
    SubscriptionId Subscribe(const Referable& owner, std::function<void(Args...)> handler) {
        auto list = LiveSubscriptions();
        list->push_back(
            std::make_shared<Subscription>(Subscription{++m_LastId, owner.GetHandle(), std::move(handler)}));
        m_List = std::move(list);
        return m_LastId;
    }

    template <class Owner, class Class>
    SubscriptionId Subscribe(Owner& owner, void (Class::*method)(Args...)) {
        return Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
    }

    void Unsubscribe(SubscriptionId id) {
        EndIf([id](const Subscription& each) { return each.Id == id; });
    }
    /// Ends every subscription of `owner`.
    void Unsubscribe(const Referable& owner) {
        EndIf([handle = owner.GetHandle()](const Subscription& each) { return each.Owner == handle; });
    }
    void Clear() {
        EndIf([](const Subscription&) { return true; });
    }

    bool HasHandlers() const {
        if (!m_List) return false;
        for (const auto& each : *m_List) {
            if (each->Owner.IsAlive()) return true;
        }
        return false;
    }

    void operator()(Args... args) const {
        if (!m_List) return;
        const std::shared_ptr<const List> list = m_List;
        for (const auto& each : *list) {
            if (each->Owner.IsAlive()) each->Handler(args...);
        }
    }

private:
    struct Subscription {
        SubscriptionId Id;
        Handle Owner;
        std::function<void(Args...)> Handler;
    };
    using List = std::vector<std::shared_ptr<Subscription>>;

    std::shared_ptr<List> LiveSubscriptions() const {
        auto list = m_List ? std::make_shared<List>(*m_List) : std::make_shared<List>();
        std::erase_if(*list, [](const auto& each) { return !each->Owner.IsAlive(); });
        return list;
    }

    template <class Predicate>
    void EndIf(Predicate ends) {
        if (!m_List) return;
        for (const auto& each : *m_List) {
            if (ends(*each)) each->Owner = Handle();
        }
    }

    std::shared_ptr<const List> m_List;  ///< Replaced, never changed, so that a running call keeps its own.
    SubscriptionId m_LastId = 0;
};

}  // namespace platform
