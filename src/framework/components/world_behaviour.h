#pragma once

#include <string_view>
#include <vector>

#include "framework/objects/settings_objects.h"

namespace Vorn::World {

inline namespace Objects {
class VornWorldBehaviourOptionsObject;
}

/// Base of every framework component. It turns the engine's passes into overridable steps and events, and lists the
/// handlers that it offers to behaviour events.
class VornWorldBehaviour : public platform::Component, public NetworkRole {
public:
    static void Describe(platform::Type<VornWorldBehaviour>& type);

    // Of these switches only `UseDebugLogs` has an effect, on `PrintError`.
    bool UseDebug = false;
    bool ShowInfo = false;
    bool ShowHelp = false;
    bool ShowNotes = false;
    bool UseDebugLogs = false;
    bool UseDebugLogsSelectedOnly = false;
    bool UseDebugRays = false;
    bool UseDebugRaysSelectedOnly = false;

    bool UseDontDestroyOnLoad = false;  ///< Read once, at creation.

    Event<> OnUpdate;
    Event<> OnLateUpdate;
    Event<> OnFixedUpdate;

    virtual VornWorldBehaviourOptionsObject& DisplayOptions() const;
    virtual void SetDisplayOptions(const VornWorldBehaviourOptionsObject* options);

    bool ApplicationQuits() const { return m_ApplicationQuits; }
    int ObjectInstanceID() const { return Object().InstanceId(); }
    Transform& ObjectTransform() const { return GetTransform(); }

    /// Only lists the name: a message reaches any described method, listed or not. An empty name is ignored.
    void RegisterBehaviourEvent(std::string_view name,
                                BehaviourEventParameterType type = BehaviourEventParameterType::None);
    void ClearBehaviourEvents() { m_BehaviourEvents.clear(); }
    /// Builds the list anew and returns copies of its entries.
    SettingsList<BehaviourEventInfo> GetBehaviourEvents();
    SettingsList<BehaviourEventInfo> BehaviourEvents() { return GetBehaviourEvents(); }
    SettingsList<BehaviourEventInfo> BehaviourEventsInChildren();

    virtual bool GetDynamicBooleanValue(DynamicBooleanValueType) const { return false; }
    virtual int GetDynamicIntegerValue(DynamicIntegerValueType) const { return 0; }
    virtual float GetDynamicFloatValue(DynamicFloatValueType) const { return 0; }

    // A class that overrides a pass and still wants its event calls the step itself.
    virtual void DoUpdate() { OnUpdate(); }
    virtual void DoLateUpdate() { OnLateUpdate(); }
    virtual void DoFixedUpdate() { OnFixedUpdate(); }

    /// Writes only while `UseDebugLogs` is set.
    void PrintError(std::string_view text) const;

    // Per-component logging and debug drawing are switched off.
    static constexpr bool DebugLogIsEnabled() { return false; }
    static constexpr bool DebugRayIsEnabled() { return false; }
    static void PrintDebugLog(std::string_view /*text*/) {}
    static void DebugRay(const Vec3& /*origin*/, const Vec3& /*direction*/, const Color&) {}
    static void DebugLine(const Vec3& /*from*/, const Vec3& /*to*/, const Color&) {}

protected:
    /// Calls `RegisterBehaviourEvent` for each handler on offer.
    virtual void OnRegisterBehaviourEvents() {}

    void OnCreate() override;
    void OnQuit() override { m_ApplicationQuits = true; }
    void OnFrame() override { DoUpdate(); }
    void OnAfterFrame() override { DoLateUpdate(); }
    void OnPhysicsStep() override { DoFixedUpdate(); }

    /// This component as the owner of a sub-object that a const getter makes: `m_Status.Get(AsOwner())`.
    VornWorldBehaviour* AsOwner() const { return const_cast<VornWorldBehaviour*>(this); }

private:
    Lazy<VornWorldBehaviourOptionsObject> m_DisplayOptions;
    SettingsList<BehaviourEventInfo> m_BehaviourEvents;
    bool m_ApplicationQuits = false;
};

/// Base of the marker components that tag a scene object for the framework.
class VornWorldAttribute : public VornWorldBehaviour {
public:
    std::vector<VornWorldAttribute*> GetAttributes() const;
    std::vector<VornWorldAttribute*> GetAttributesInChildren() const;
    std::vector<VornWorldAttribute*> GetAttributesInParent() const;
};

}  // namespace Vorn::World
