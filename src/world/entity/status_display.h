#pragma once

#include <string>
#include <utility>

#include "framework/components/world_behaviour.h"

namespace platform {
class Image;
}

namespace Vorn::World {

inline namespace Objects {

/// A prompt and a name that float over an entity. Copying takes only the info fields.
class EntityStatusDisplayObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<EntityStatusDisplayObject>& type);

    EntityStatusDisplayObject() = default;
    explicit EntityStatusDisplayObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit EntityStatusDisplayObject(const EntityStatusDisplayObject* source) : VornOwnerObject(source) {}

    bool ShowInfo = true;  ///< For an inspector only.
    bool ShowName = true;
    bool ShowCommand = true;
    std::string Command = "Press F to Pickup\n";
    Vec3 Offset;  ///< Of the label's upper left corner, in the owner's frame.

    /// An empty one is replaced for good by the owner's.
    const std::string& Name() const;
    void SetName(std::string name) { m_Name = std::move(name); }

    /// In the overlay pass.
    void Display() const;

private:
    mutable std::string m_Name;
};

}  // namespace Objects

/// Shows the durability of the entity on its object as a bar, and for a while on request its label.
class VornWorldEntityStatusUI : public VornWorldBehaviour {
public:
    static void Describe(platform::Type<VornWorldEntityStatusUI>& type);

    Ref<platform::Image> HealthBar;

    VornWorldEntity* Entity() const;
    virtual EntityStatusDisplayObject& StatusUI() const { return m_StatusUI.Get(AsOwner()); }
    virtual void SetStatusUI(const EntityStatusDisplayObject* display) { StatusUI().Copy(display); }

    /// Shows the label a little longer than `delay` seconds, so that it stays up when asked at that interval.
    void DisplayInfos(float delay);

protected:
    /// Fills the bar, and colours it from red through yellow to green.
    static void ShowOnBar(platform::Image& bar, float percent);

    void OnEnable() override { StatusUI().Init(this); }
    void OnDisable() override { StatusUI().Reset(); }
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlay() override;

private:
    mutable Ref<VornWorldEntity> m_Entity;
    Lazy<EntityStatusDisplayObject> m_StatusUI;
    bool m_DisplayInfo = false;
    float m_InfoDelayTime = 0;
    float m_InfoDelayTimer = 0;
};

}  // namespace Vorn::World
