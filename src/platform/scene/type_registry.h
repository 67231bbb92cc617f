#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

/// The component classes that scene data can name.
class TypeRegistry {
public:
    template <class... Components>
    void Add() {
        (Add(ComponentClass::Of<Components>()), ...);
    }
    void Add(const ComponentClass& component_class);

    const ComponentClass* Find(std::string_view name) const;
    const std::map<std::string_view, const ComponentClass*>& All() const { return m_Classes; }

    /// When objects are switched on or off together, the components of this class, and of those derived from it, get
    /// their hooks before any other does. It is for what the other hooks rely on, such as colliders.
    template <class T>
    void PutFirst() {
        m_FirstClasses.push_back(&ComponentQuery::Of<T>());
    }
    bool ComesFirst(const Component& component) const;

private:
    std::map<std::string_view, const ComponentClass*> m_Classes;
    std::vector<const ComponentQuery*> m_FirstClasses;
};

}  // namespace platform
