#pragma once

#include <memory>
#include <utility>

#include "platform/scene/ref.h"

namespace platform {

class Component;

/// Base of the plain objects that a component is composed of and that scene data fills through their type tables.
/// Once a component has been loaded or cloned, each one in it gets `OnBind` and then `OnAfterRead`, innermost first.
class Settings : public Referable {
public:
    virtual void OnBind(Component& /*holder*/) {}
    virtual void OnAfterRead() {}
};

/// A sub-object that is made when it is first used. Like a pointer, it hands out a mutable object when const.
template <class T>
class Lazy {
public:
    /// The arguments are those of the constructor, should the object have to be made now.
    template <class... Args>
    T& Get(Args&&... args) const {
        if (!m_Object) m_Object = std::make_shared<T>(std::forward<Args>(args)...);
        return *m_Object;
    }
    /// As `Get`, for an argument that takes a lookup: `argument` is called only when the object has to be made.
    template <class Argument>
    T& GetOrMake(Argument argument) const {
        if (!m_Object) m_Object = std::make_shared<T>(argument());
        return *m_Object;
    }
    T& operator*() const { return Get(); }
    T* operator->() const { return &Get(); }

    /// Null while the object has not been made.
    T* Peek() const { return m_Object.get(); }
    const std::shared_ptr<T>& Share() const {
        Get();
        return m_Object;
    }
    /// Holds `object` from now on; with none, the next use makes a new one.
    void Reset(std::shared_ptr<T> object = nullptr) { m_Object = std::move(object); }

private:
    mutable std::shared_ptr<T> m_Object;
};

}  // namespace platform
