#include "platform/scene/type_registry.h"

namespace platform {

void TypeRegistry::Add(const ComponentClass& component_class) {
    m_Classes[component_class.Table.Name()] = &component_class;
}

const ComponentClass* TypeRegistry::Find(std::string_view name) const {
    const auto found = m_Classes.find(name);
    return found == m_Classes.end() ? nullptr : found->second;
}

}  // namespace platform
