#pragma once

#include "creatures/behaviour/interaction/interactor.h"

namespace Vorn::Creatures::inline Objects {

/// The interactors of one creature.
class InteractionObject : public VornOwnerObject {
public:
    using InteractorList = SettingsList<InteractorObject>;

    static void Describe(platform::Type<InteractionObject>& type);

    InteractionObject() = default;
    explicit InteractionObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit InteractionObject(const InteractionObject* source) : VornOwnerObject(source) { Copy(source); }

    bool UseAutoInteractorDetection = false;  ///< Has no effect.

    using VornOwnerObject::Copy;
    void Copy(const InteractionObject* source);
    void Reset() override { m_Interactors.clear(); }

    InteractorList& Interactors() { return m_Interactors; }
    const InteractorList& Interactors() const { return m_Interactors; }
    void SetInteractors(const InteractorList* interactors) { CopyList(m_Interactors, interactors); }
    InteractorList GetValidInteractors() const;
    bool TargetsReady() const;

    /// The first bound interactor that stands for the object by name, by tag or as such.
    InteractorObject* GetInteractor(const SceneObject* object) const;
    /// The one that the object has already, or a new one if it is a creature or a player.
    InteractorObject* AddInteractor(SceneObject* object, const StatusObject* status);

    void FixedUpdate();
    void LateUpdate(SceneObject* owner, float speed);

    // A creature finds no interactors by itself.
    bool CheckExternalTarget(const TargetObject* /*target*/) const { return false; }
    void AutoInteractorDetection() {}
    void Sense() {}

private:
    InteractorList m_Interactors;
};

}  // namespace Vorn::Creatures::inline Objects
