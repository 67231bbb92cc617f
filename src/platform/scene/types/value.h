#pragma once

#include <any>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/scene/ref.h"

namespace platform {

class SceneObject;
class Transform;

/// How well a value suits a parameter; among overloads the best fit wins.
enum class Fit { None, Converted, Exact };

template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;

/// An argument or result of a call by name: nothing, or any copyable thing. Every kind of text is kept as
/// `std::string`, a double as `float`, and a pointer or `Ref` to a `Referable` as a checked reference.
class Value {
public:
    Value() = default;

    template <class T>
    requires(!std::same_as<T, Value>) Value(const T& value) {
        if constexpr (std::is_null_pointer_v<T>) {
            m_Held = Ref<Referable>();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            m_Held = std::string(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            m_Held = static_cast<float>(value);
        } else if constexpr (std::is_pointer_v<T> || kIsRef<T>) {
            m_Held = Ref<Referable>(const_cast<Referable*>(static_cast<const Referable*>(value)));
        } else {
            m_Held = value;
        }
    }

    bool IsEmpty() const { return !m_Held.has_value(); }

    /// The held thing if it is exactly a `T`, else null.
    template <class T>
    const T* Peek() const {
        return std::any_cast<T>(&m_Held);
    }

    /// The held thing as a `T`. An int also serves as a float or an enumerator, and a scene object, its transform
    /// and its components as a pointer or `Ref` to the object or the transform.
    template <class T>
    std::optional<T> As() const {
        if constexpr (std::same_as<T, Value>) {
            return *this;
        } else if constexpr (std::same_as<T, std::string_view>) {
            if (const auto* text = Peek<std::string>()) return *text;
        } else if constexpr (kIsRef<T>) {
            if (const auto target = As<decltype(T().Get())>()) return T(*target);
        } else if constexpr (std::is_pointer_v<T>) {
            return AsPointer<std::remove_const_t<std::remove_pointer_t<T>>>();
        } else {
            if (const T* exact = Peek<T>()) return *exact;
            if constexpr (std::same_as<T, float> || std::is_enum_v<T>) {
                if (const int* number = Peek<int>()) return static_cast<T>(*number);
            }
        }
        return std::nullopt;
    }

    template <class T>
    Fit FitFor() const {
        if (m_Held.type() == typeid(T)) return Fit::Exact;
        return As<T>() ? Fit::Converted : Fit::None;
    }

private:
    template <class T>
    std::optional<T*> AsPointer() const {
        const auto* held = Peek<Ref<Referable>>();
        if (!held) return std::nullopt;
        if (!*held) return nullptr;
        T* target = nullptr;
        if constexpr (std::same_as<T, SceneObject>) {
            target = ObjectOf(**held);
        } else if constexpr (std::same_as<T, Transform>) {
            target = TransformOf(**held);
        } else {
            target = dynamic_cast<T*>(held->Get());
        }
        return target ? std::optional(target) : std::nullopt;
    }

    static SceneObject* ObjectOf(Referable& thing);
    static Transform* TransformOf(Referable& thing);

    std::any m_Held;
};

}  // namespace platform
