#pragma once

#include <mutex>
#include <typeinfo>

#include "framework/components/world_behaviour.h"

namespace Vorn::World {

/// Base of the components that a scene has at most one of.
class VornWorldSingleton : public VornWorldBehaviour {
public:
    /// Any singleton of the scene, or null.
    static VornWorldSingleton* Instance() { return FindInstance<VornWorldSingleton>(); }

    /// The scene's `T`: remembered until it is destroyed, and searched for while there is none. Never creates one.
    template <class T>
    static T* FindInstance() {
        Ref<T>& instance = platform::Engine::State<Cache<T>>().Instance;
        if (!instance) instance = platform::FindComponent<T>();
        return instance;
    }

protected:
    VornWorldSingleton() = default;

private:
    template <class T>
    struct Cache {
        Ref<T> Instance;
    };
};

namespace detail {

/// What one kind of self-creating singleton remembers for the run.
struct SingletonSlot {
    Ref<platform::Component> Instance;
    std::recursive_mutex Lock;  ///< Held for a lookup; a new instance may look itself up while it is made.
    bool ApplicationIsQuitting = false;

    platform::Component* FindOrCreate(const std::type_info& type, const platform::ComponentClass& component_class,
                                      const platform::ComponentQuery& query);
};

}  // namespace detail

/// Base of a singleton `T` that creates itself on first use and outlives scene loads. Once destroyed it stays away.
template <class T>
class VornWorldSingletons : public VornWorldBehaviour {
public:
    static T* Instance() {
        return static_cast<T*>(platform::Engine::State<Slot>().FindOrCreate(
            typeid(T), platform::ComponentClass::Of<T>(), platform::ComponentQuery::Of<T>()));
    }

protected:
    VornWorldSingletons() = default;

    void OnDestroy() override { platform::Engine::State<Slot>().ApplicationIsQuitting = true; }

private:
    struct Slot : detail::SingletonSlot {};
};

}  // namespace Vorn::World
