/*
 * Looks up component classes by name and tells which components go first.
 */
#include "platform/scene/type_registry.h"

#include <algorithm>

namespace platform {

void TypeRegistry::Add(const ComponentClass& component_class) {
    // Keeps only a pointer, so the class must outlive the registry; a later namesake replaces it.
    m_Classes[component_class.Table.Name()] = &component_class;
}

const ComponentClass* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_Classes.find(name);
    return found == m_Classes.end() ? nullptr : found->second;
}

bool TypeRegistry::ComesFirst(const Component& component) const {
    return std::ranges::any_of(m_FirstClasses, [&](const ComponentQuery* query) { return component.Is(*query); });
}

}  // namespace platform
