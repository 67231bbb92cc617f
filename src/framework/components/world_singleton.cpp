/*
 * Finds or makes the single instance behind each self-creating singleton type. A lookup first
 * gives way to the quit flag, then returns the remembered instance, then searches the scene, and
 * creates an object only when the search finds nothing. The result stays in the slot, so later
 * calls skip the search while it lives.
 */
#include "framework/components/world_singleton.h"

#include <cxxabi.h>

#include <cstdlib>
#include <string>

#include "framework/debug.h"

namespace Vorn::World::detail {
namespace {

std::string NameWithNamespace(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `free` as the deleter; it is null on
    // failure, and the raw type name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

platform::Component& CreateSingleton(const std::string& type_name, const platform::ComponentClass& component_class) {
    SceneObject& object = platform::CreateObject("(VornWorldSingletons) " + type_name);
    platform::KeepAcrossLoads(object);
    VornDebug::Log("[VornWorldSingletons] An instance of " + type_name + " is needed in the scene, so '" +
                   object.Name() + "' was created to survive scene loads.");
    return object.AddComponent(component_class);
}

}  // namespace

platform::Component* SingletonSlot::FindOrCreate(const std::type_info& type,
                                                 const platform::ComponentClass& component_class,
                                                 const platform::ComponentQuery& query) {
    if (ApplicationIsQuitting) {
        VornDebug::LogWarning("[VornWorldSingletons] Instance '" + NameWithNamespace(type) +
                              "' already destroyed on application quit. Won't create again - returning null.");
        return nullptr;
    }
    const std::lock_guard lock(Lock);
    if (Instance) return Instance;

    const std::vector<platform::Component*> found = platform::FindComponents(query);
    // `Instance` is still null while the new component is made, so a lookup from within it
    // searches again. With several found, the first is used and an error logged.
    Instance = found.empty() ? &CreateSingleton(NameWithNamespace(type), component_class) : found.front();
    if (found.size() == 1) {
        VornDebug::Log("[VornWorldSingletons] Using instance already created: " + Instance->Object().Name());
    } else if (found.size() > 1) {
        VornDebug::LogError(
            "[VornWorldSingletons] Something went really wrong  - there should never be more than 1 singleton! "
            "Reopening the scene might fix it.");
    }
    return Instance;
}

}  // namespace Vorn::World::detail
