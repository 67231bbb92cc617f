#pragma once

// The base classes of the plain objects that framework components are composed of. docs/framework.md describes the
// pattern that they and all derived classes follow.

#include <concepts>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/enum_types.h"
#include "framework/world_info.h"

namespace Vorn::World::inline Objects {

/// Root of the settings objects. They have identity: C++ never copies or moves one.
class VornObject : public platform::Settings {
public:
    /// Returns the run-time state to its start.
    virtual void Reset() {}
};

/// Settings of a feature that can be switched on.
class VornDataObject : public VornObject, public NetworkRole {
public:
    static void Describe(platform::Type<VornDataObject>& type);

    VornDataObject() = default;
    explicit VornDataObject(const VornDataObject* source) { Copy(source); }

    bool Enabled = false;
    bool Foldout = false;  ///< For an inspector only.

    void Copy(const VornDataObject* source);
};

/// Settings with a designer's note.
class VornInfoDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<VornInfoDataObject>& type);

    VornInfoDataObject() = default;
    /// Takes the four info fields. A class that overrides `Copy` calls it at the end of its own constructor.
    explicit VornInfoDataObject(const VornInfoDataObject* source) { VornInfoDataObject::Copy(source); }

    std::string InfoText;
    bool ShowInfoText = false;

    using VornDataObject::Copy;
    virtual void Copy(const VornInfoDataObject* source);
};

/// Settings that know the component which holds and drives them.
class VornOwnerObject : public VornInfoDataObject {
public:
    static void Describe(platform::Type<VornOwnerObject>& type);

    VornOwnerObject() = default;
    /// Binds only. A class that needs its full `Init` calls it at the end of its own constructor.
    explicit VornOwnerObject(VornWorldBehaviour* owner) { BindOwner(owner); }
    /// Takes the four info fields, the owner and `EnableDebugLog`.
    explicit VornOwnerObject(const VornOwnerObject* source);

    bool EnableDebugLog = false;
    bool EnableDebugRay = false;

    /// Binds the owner. An override calls this first and then hands the owner on to its sub-objects.
    virtual void Init(VornWorldBehaviour* component) { BindOwner(component); }
    /// Binds the object and its first framework component, if it has one.
    void SetOwner(SceneObject* owner);
    void OnBind(platform::Component& holder) override;

    // Without an owner, or after its destruction, these answer null, empty text, 0 and false.
    SceneObject* Owner() const { return m_Owner; }
    VornWorldBehaviour* OwnerComponent() const { return m_OwnerComponent; }
    Transform* OwnerTransform() const { return m_Owner ? &m_Owner->GetTransform() : nullptr; }
    /// The part, made for the owner component when it is first used. Only then is the owner looked up: parts are read
    /// many times a frame, and in a crowd each lookup of the owner is a trip to memory.
    template <class T>
    T& OwnPart(const platform::Lazy<T>& part) const {
        return part.GetOrMake([this] { return OwnerComponent(); });
    }
    std::string OwnerName() const;
    std::string OwnerTag() const;
    int OwnerInstanceID() const;
    bool OwnerEnabledDebugLog() const;
    bool OwnerDebugLogsSelectedOnly() const;
    bool OwnerEnabledDebugRay() const;
    bool OwnerDebugRaysSelectedOnly() const;

    // Per-object logging and debug drawing are switched off.
    static constexpr bool DebugLogIsEnabled() { return false; }
    static constexpr bool DebugRayIsEnabled() { return false; }
    static void PrintDebugLog(const VornOwnerObject* /*owner*/, std::string_view /*text*/) {}
    static void PrintErrorLog(const VornOwnerObject* /*owner*/, std::string_view /*text*/) {}
    static void DebugRay(const Vec3& /*origin*/, const Vec3& /*direction*/, const Color&) {}
    static void DebugLine(const Vec3& /*from*/, const Vec3& /*to*/, const Color&) {}

private:
    void BindOwner(VornWorldBehaviour* component);

    Ref<SceneObject> m_Owner;
    Ref<VornWorldBehaviour> m_OwnerComponent;
};

/// Makes settings objects that are switched on.
class VornObjectFactory {
public:
    template <std::derived_from<VornObject> T>
    static std::shared_ptr<T> Create() {
        auto object = std::make_shared<T>();
        if constexpr (std::derived_from<T, VornDataObject>) object->Enabled = object->Foldout = true;
        return object;
    }
};

template <class T>
using SettingsList = std::vector<std::shared_ptr<T>>;

/// Replaces the entries of `list` with copy-constructed ones. A null source empties it; given itself it stays as it is.
template <class T>
void CopyList(SettingsList<T>& list, const SettingsList<T>* source) {
    if (source == &list) return;
    SettingsList<T> copies;
    if (source) {
        for (const std::shared_ptr<T>& entry : *source) copies.push_back(std::make_shared<T>(entry.get()));
    }
    list = std::move(copies);
}

}  // namespace Vorn::World::inline Objects
