#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/platform.h"

class rk_EventHandler;

/// Base of the named events of a hub. The hub binds the methods of its registrants to them by name and signature.
class rk_Event {
public:
    /// One kind of method that an event takes: its prefix and the signature it must have.
    struct Invoker {
        std::string_view Prefix;
        const std::type_info& Result;
        const std::type_info& Parameter;  ///< `void` for none.
    };

    // The prefixes under which the two halves of a property "OnValue_..." are bound.
    static constexpr std::string_view kGetterPrefix = "Get OnValue_";
    static constexpr std::string_view kSetterPrefix = "Set OnValue_";

    /// `name` is a literal: that of the hub's field.
    rk_Event(rk_EventHandler& hub, std::string_view name);
    rk_Event(const rk_Event&) = delete;
    rk_Event& operator=(const rk_Event&) = delete;
    virtual ~rk_Event() = default;

    std::string_view Name() const { return m_Name; }

    virtual std::span<const Invoker> Invokers() const = 0;
    /// The method has the signature of that invoker.
    virtual void Register(platform::Component& target, const platform::MethodInfo& method, int invoker) = 0;
    virtual void Unregister(const platform::Component& target) = 0;

protected:
    const rk_EventHandler& Hub() const { return m_Hub; }

private:
    const rk_EventHandler& m_Hub;
    std::string_view m_Name;
};

/// A method of one component, of which the last to be bound counts.
template <class Result, class... Args>
class rk_Binding {
public:
    void Bind(platform::Component& target, const platform::MethodInfo& method) {
        m_Target = &target;
        m_Method = method.As<Result, Args...>();
    }
    /// Leaves another component's method bound.
    void Release(const platform::Component& target) {
        if (m_Target == &target) m_Target = nullptr;
    }

    explicit operator bool() const { return m_Target != nullptr; }
    Result operator()(const Args&... arguments) const { return m_Method(*m_Target, arguments...); }

private:
    Ref<platform::Component> m_Target;
    platform::MethodInfo::Direct<Result, Args...> m_Method = nullptr;
};

/// `typeid` of the one type given, or of `void`.
template <class Argument = void>
const std::type_info& rk_ArgumentType() {
    return typeid(Argument);
}

/// An action that may fail, with at most one argument; answered by "OnAttempt_" and its name. Unanswered, it succeeds.
template <class... Argument>
class rk_Attempt : public rk_Event {
public:
    using rk_Event::rk_Event;

    bool Try(const Argument&... argument) const { return !m_Try || m_Try(argument...); }

    std::span<const Invoker> Invokers() const override {
        static const Invoker invokers[] = {{"OnAttempt_", typeid(bool), rk_ArgumentType<Argument...>()}};
        return invokers;
    }
    void Register(platform::Component& target, const platform::MethodInfo& method, int) override {
        m_Try.Bind(target, method);
    }
    void Unregister(const platform::Component& target) override { m_Try.Release(target); }

private:
    rk_Binding<bool, Argument...> m_Try;
};

/// News, with at most one argument, for every method named "OnMessage_" and its name.
template <class... Argument>
class rk_Message : public rk_Event {
public:
    using rk_Event::rk_Event;

    void Send(const Argument&... argument) const { m_Receivers(argument...); }

    std::span<const Invoker> Invokers() const override {
        static const Invoker invokers[] = {{"OnMessage_", typeid(void), rk_ArgumentType<Argument...>()}};
        return invokers;
    }
    void Register(platform::Component& target, const platform::MethodInfo& method, int) override {
        m_Receivers.Subscribe(target, std::bind_front(method.As<void, Argument...>(), std::ref(target)));
    }
    void Unregister(const platform::Component& target) override { m_Receivers.Unsubscribe(target); }

private:
    Event<const Argument&...> m_Receivers;
};

/// A message that gives the answer of its last receiver, or zero.
template <class Argument, class Result>
class rk_Message<Argument, Result> : public rk_Event {
public:
    using rk_Event::rk_Event;

    Result Send(const Argument& argument) const {
        Result result{};
        m_Receivers(argument, result);
        return result;
    }

    std::span<const Invoker> Invokers() const override {
        static const Invoker invokers[] = {{"OnMessage_", typeid(Result), typeid(Argument)}};
        return invokers;
    }
    void Register(platform::Component& target, const platform::MethodInfo& method, int) override {
        m_Receivers.Subscribe(
            target, [&target, call = method.As<Result, Argument>()](const Argument& argument, Result& result) {
                result = call(target, argument);
            });
    }
    void Unregister(const platform::Component& target) override { m_Receivers.Unsubscribe(target); }

private:
    Event<const Argument&, Result&> m_Receivers;
};

/// A value kept by the property "OnValue_" and its name. Unanswered, it reads zero and ignores writes.
template <class T>
class rk_Value : public rk_Event {
public:
    using rk_Event::rk_Event;

    T Get() const { return m_Get ? m_Get() : T{}; }
    void Set(const T& value) const {
        if (m_Set) m_Set(value);
    }

    std::span<const Invoker> Invokers() const override {
        static const Invoker invokers[] = {{kGetterPrefix, typeid(T), typeid(void)},
                                           {kSetterPrefix, typeid(void), typeid(T)}};
        return invokers;
    }
    void Register(platform::Component& target, const platform::MethodInfo& method, int invoker) override {
        invoker == 0 ? m_Get.Bind(target, method) : m_Set.Bind(target, method);
    }
    void Unregister(const platform::Component& target) override {
        m_Get.Release(target);
        m_Set.Release(target);
    }

private:
    rk_Binding<T> m_Get;
    rk_Binding<void, T> m_Set;
};
