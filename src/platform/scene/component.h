#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"
#include "platform/scene/types/type_info.h"

namespace platform {

class Collider;
class Component;
class SceneObject;
class Transform;
struct Collision;
struct ControllerHit;

/// Names one delayed call. 0 names none.
using CallId = std::uint64_t;

/// A class of component that can be made.
struct ComponentClass {
    const TypeInfo& Table;
    Component* (*New)();

    template <class T>
    static const ComponentClass& Of() {
        static const ComponentClass of{TypeOf<T>(), []() -> Component* { return new T(); }};
        return of;
    }
};

/// Asks whether components are of one C++ class or derived from it.
struct ComponentQuery {
    std::size_t Id;
    bool (*Matches)(const Component&);

    template <class T>
    static const ComponentQuery& Of() {
        static const ComponentQuery of{NewId(), [](const Component& each) { return !!dynamic_cast<const T*>(&each); }};
        return of;
    }

private:
    static std::size_t NewId();
};

/// A piece of behaviour on a scene object. It is attached after its constructor has run, so a constructor sets
/// defaults and nothing else.
class Component : public Referable {
public:
    SceneObject& Object() const { return *m_Object; }
    Transform& GetTransform() const { return *m_Transform; }
    const ComponentClass& Class() const { return *m_Class; }
    const TypeInfo& GetType() const { return m_Class->Table; }
    int InstanceId() const { return m_InstanceId; }

    bool IsEnabled() const { return m_IsEnabled; }
    /// On an active object this runs `OnEnable` or `OnDisable` at once.
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return m_IsAwake; }

    bool Is(const ComponentQuery& query) const;
    /// A quick `dynamic_cast`.
    template <class T>
    T* As() {
        return Is(ComponentQuery::Of<T>()) ? static_cast<T*>(this) : nullptr;
    }

    /// A described field by name, for whoever sets fields from text.
    FieldAccess FindField(std::string_view name);
    /// Calls a described method. Gives no value at all when no method of that name takes these arguments.
    std::optional<Value> CallMethod(std::string_view name, std::span<const Value> arguments = {});

    /// Calls a described method after `delay` scaled seconds, even while disabled or inactive.
    CallId CallLater(std::string_view method, float delay);
    void CancelCall(CallId call);

    /// Runs the routine to its first wait. It ends when the object is deactivated or the component destroyed;
    /// on an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // The hooks that the platform's systems raise, on disabled components too.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnControllerHit(const ControllerHit&) {}
    virtual void OnEnterView() {}
    virtual void OnLeaveView() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown() {}
    virtual void OnPointerClick() {}
    virtual void OnGizmos() {}
    /// Only on the object given to `SelectForGizmos`, and below it.
    virtual void OnSelectedGizmos() {}

protected:
    /// A field whose value the other fields rule out, and why.
    struct FieldProblem {
        std::string_view Field;
        std::string_view Problem;
    };

    /// Asked once scene data has given every field, which then refuses the one named.
    virtual std::optional<FieldProblem> CheckFields() const { return std::nullopt; }
    /// The fields have been loaded or cloned. Also runs on inactive objects and templates, so it looks for nothing.
    virtual void OnAfterRead() {}
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnQuit() {}

private:
    friend class Cloner;
    friend class Passes;
    friend class Scene;
    friend class SceneLoader;
    friend class SceneObject;

    // Override these as usual. They are private here because they must not be called from an override: reaching
    // one shows that the class has no use for the pass, and takes the component out of it for good.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    virtual void OnOverlay();

    void FinishReading();
    /// Runs whichever of the creation, enable and disable hooks the component's state now calls for.
    void Settle();
    void RunDestruction();

    SceneObject* m_Object = nullptr;
    Transform* m_Transform = nullptr;
    const ComponentClass* m_Class = nullptr;
    std::vector<std::int8_t>* m_QueryAnswers = nullptr;  ///< Shared by the class, indexed by query.
    std::vector<RoutineHandle> m_Routines;
    int m_InstanceId = 0;
    std::uint8_t m_UnusedPasses = 0;
    bool m_IsEnabled = true;
    bool m_IsCreated = false;
    bool m_IsAwake = false;
    bool m_IsStarted = false;
    bool m_IsDying = false;
};

}  // namespace platform
