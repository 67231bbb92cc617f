#pragma once

#include <map>
#include <string_view>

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

private:
    std::map<std::string_view, const ComponentClass*> m_Classes;
};

}  // namespace platform
