#pragma once

#include <concepts>
#include <cstdint>

namespace platform {

/// Tells whether the thing it was taken from still exists. A default handle never does.
class Handle {
public:
    Handle() = default;
    explicit Handle(const std::uint32_t* slot) : m_Slot(slot), m_Generation(*slot) {}

    bool IsAlive() const { return m_Slot && *m_Slot == m_Generation; }
    bool operator==(const Handle&) const = default;

private:
    const std::uint32_t* m_Slot = nullptr;
    std::uint32_t m_Generation = 0;
};

/// Base of whatever a `Ref` can point at or a subscription can belong to. It has identity, so it is never copied.
class Referable {
public:
    Referable() = default;
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;
    virtual ~Referable();

    Handle GetHandle() const { return m_Slot ? Handle(m_Slot) : TakeSlot(); }
    /// True between the destruction of a scene object or component and the release of its memory.
    bool IsExpired() const { return m_Expired; }

protected:
    /// Makes every handle read as dead, those taken later too.
    void Expire();

private:
    Handle TakeSlot() const;

    mutable std::uint32_t* m_Slot = nullptr;
    bool m_Expired = false;
};

/// A pointer that reads as null once its target is destroyed. `T` may be incomplete where it is only stored or read.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(decltype(nullptr)) {}
    Ref(T* target) : m_Target(target), m_Handle(target ? target->GetHandle() : Handle()) {}
    template <class Derived>
    requires std::convertible_to<Derived*, T*> Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

    T* Get() const { return m_Handle.IsAlive() ? m_Target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    T* m_Target = nullptr;
    Handle m_Handle;
};

}  // namespace platform
