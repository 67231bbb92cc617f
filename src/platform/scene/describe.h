/*
 * Turns the members of a class into table entries that can be used at run time by name. The macros
 * take the class from the type of `type` and pass a pointer to the member as a template argument
 * to MakeField or MakeMethod. The functions generated from it know the exact types, while the
 * entry holds their addresses behind a common signature. A method can be called with boxed values
 * or through a typed direct pointer.
 */
#pragma once

// The entries of a type table. Include this where a `Describe` is defined, whose parameter must be named `type`:
//
//     void Door::Describe(platform::Type<Door>& type) {
//         type.Extends<Fixture>();
//         type.Fields(FIELD(Speed), FIELD(m_Hinge));                 // "Speed" and "Hinge" in scene data
//         type.Fields(EXTENT_FIELD(Width), AMOUNT_FIELD(Delay));     // refused below zero
//         type.Fields(FRACTION_FIELD(Opening));                      // refused outside 0 to 1
//         type.Methods(METHOD(Close), OVERLOAD(Open), OVERLOAD(Open, float));
//         type.Properties(PROPERTY(Angle), GETTER(IsOpen));          // Angle() and SetAngle(); IsOpen()
//     }

#include <array>
#include <type_traits>
#include <utility>

#include "platform/scene/types/field_traits.h"

#define DESCRIBED_CLASS typename std::remove_reference_t<decltype(type)>::Self
// The member is named inside `Describe`, where access is checked, so private members can be listed
// too.
#define DESCRIBED_MEMBER(member) &std::remove_reference_t<decltype(type)>::Self::member

#define FIELD_AS(name, member) ::platform::detail::MakeField<DESCRIBED_CLASS, DESCRIBED_MEMBER(member)>(name)
#define FIELD(member) FIELD_AS(#member, member)
#define RANGE_FIELD(member, range) \
    ::platform::detail::MakeField<DESCRIBED_CLASS, DESCRIBED_MEMBER(member), ::platform::range>(#member)
#define EXTENT_FIELD(member) RANGE_FIELD(member, SizeRange)
#define AMOUNT_FIELD(member) RANGE_FIELD(member, AmountRange)
#define FRACTION_FIELD(member) RANGE_FIELD(member, FractionRange)

#define METHOD_AS(name, member) ::platform::detail::MakeMethod<DESCRIBED_MEMBER(member)>(name)
#define METHOD(member) METHOD_AS(#member, member)
// The arguments after the name are the parameter types, spelled as declared; none at all picks the
// overload without parameters.
#define OVERLOAD(member, ...) \
    ::platform::detail::MakeMethod<::platform::detail::Overload<__VA_ARGS__>::Pick(DESCRIBED_MEMBER(member))>(#member)

#define PROPERTY_AS(name, getter, setter) \
    (::platform::PropertyInfo{name, METHOD_AS(name, getter), METHOD_AS(name, setter)})
#define PROPERTY(member) PROPERTY_AS(#member, member, Set##member)
#define GETTER_AS(name, getter) (::platform::PropertyInfo{name, METHOD_AS(name, getter), {}})
#define GETTER(member) GETTER_AS(#member, member)

namespace platform::detail {

// A cast from void* adjusts nothing, so `object` must have been a Class* before its type was
// erased, not a pointer to some base.
template <class Class, auto Member>
void* FieldAddress(void* object) {
    return &(static_cast<Class*>(object)->*Member);
}

/// `Range`, when there is one, holds the numbers that scene data and state machines may give the field.
template <class Class, auto Member, class Range = void>
FieldInfo MakeField(std::string_view name) {
    using Field = std::remove_reference_t<decltype(std::declval<Class&>().*Member)>;
    const FieldCodec* codec = &kFieldCodec<Field>;
    if constexpr (!std::is_void_v<Range>) codec = &kRangeCodec<Field, Range>;
    return {name.starts_with("m_") ? name.substr(2) : name, codec, &FieldAddress<Class, Member>};
}

// Args are fixed here and only Result and Class are deduced, which singles out one method of an
// overloaded name. A const and a non-const method with the same parameters would fit both versions
// of Pick and not compile.
template <class... Args>
struct Overload {
    template <class Result, class Class>
    static constexpr auto Pick(Result (Class::*method)(Args...)) {
        return method;
    }
    template <class Result, class Class>
    static constexpr auto Pick(Result (Class::*method)(Args...) const) {
        return method;
    }
};

template <class T>
Fit FitOf(const Value& argument) {
    return argument.FitFor<T>();
}

template <class... Args>
inline constexpr std::array<ParameterInfo, sizeof...(Args)> kParameters{ParameterInfo{&typeid(Args), &FitOf<Args>}...};

template <auto Method, class Class, class Result, class... Args>
struct MethodAdapter {
    // The cast is unchecked: `target` must really be a Class. Arguments arrive as const
    // references, so a method that takes a non-const reference does not compile.
    static Result Direct(Component& target, const Args&... arguments) {
        return (static_cast<Class&>(target).*Method)(arguments...);
    }

    template <std::size_t... Index>
    static Value Unbox(Component& target, [[maybe_unused]] std::span<const Value> boxed,
                       std::index_sequence<Index...>) {
        // For parameters (float, bool) this expands to As<float> of boxed[0] and As<bool> of
        // boxed[1]. Neither count nor fit is checked here, so that is up to the caller.
        const auto call = [&] { return Direct(target, *boxed[Index].template As<Args>()...); };
        if constexpr (std::is_void_v<Result>) {
            call();
        } else if constexpr (std::same_as<Result, Routine>) {
            // A routine is started on the target instead of being returned; as with void, the
            // caller gets an empty Value.
            target.StartRoutine(call());
        } else {
            return Value(call());
        }
        return {};
    }

    static Value Call(Component& target, std::span<const Value> boxed) {
        return Unbox(target, boxed, std::index_sequence_for<Args...>());
    }

    // The type of Direct is kept next to its erased pointer because the pointer may be called only
    // after a cast back to that exact type.
    static MethodInfo Info(std::string_view name) {
        return {name,  &typeid(Result),  kParameters<Args...>,
                &Call, &typeid(&Direct), reinterpret_cast<void (*)()>(&Direct)};
    }
};

// Used only inside decltype, so it needs no body. Decay turns a `const std::string&` parameter
// into std::string, and a returned reference into a copy.
template <auto Method, class Result, class Class, class... Args>
auto AdapterFor(Result (Class::*)(Args...))
    -> MethodAdapter<Method, Class, std::decay_t<Result>, std::decay_t<Args>...>;
template <auto Method, class Result, class Class, class... Args>
auto AdapterFor(Result (Class::*)(Args...) const)
    -> MethodAdapter<Method, Class, std::decay_t<Result>, std::decay_t<Args>...>;

/// Parameters are values, const references, or pointers to scene objects, transforms or components.
template <auto Method>
MethodInfo MakeMethod(std::string_view name) {
    return decltype(AdapterFor<Method>(Method))::Info(name);
}

}  // namespace platform::detail
