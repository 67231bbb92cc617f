/*
 * Keeps the list of interactors that a creature reacts to, finds the one that stands for an
 * object, and creates it on demand. The physics step and the late step are passed on to the
 * interactors. The list owns them through shared pointers.
 */
#include "creatures/behaviour/interaction/interaction.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

namespace {

// Only the property chosen by the access type is compared. An interactor bound by type stands for
// no single object, so it never matches here.
bool InteractorStandsFor(const InteractorObject& interactor, const SceneObject& object) {
    if (!interactor.IsValid()) return false;
    switch (interactor.AccessType) {
        case TargetAccessType::NAME: return interactor.TargetName() == object.Name();
        case TargetAccessType::TAG: return interactor.TargetTag() == object.Tag();
        case TargetAccessType::OBJECT: return interactor.TargetGameObject() == &object;
        case TargetAccessType::TYPE: break;
    }
    return false;
}

}  // namespace

void InteractionObject::Describe(platform::Type<InteractionObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(m_Interactors), FIELD(UseAutoInteractorDetection));
}

void InteractionObject::Copy(const InteractionObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    SetInteractors(&source->m_Interactors);
}

// The list is new but its pointers are shared, so a change made through it reaches the creature's
// own interactors.
InteractionObject::InteractorList InteractionObject::GetValidInteractors() const {
    InteractorList valid;
    std::ranges::copy_if(m_Interactors, std::back_inserter(valid), &InteractorObject::IsValidAndEnabled);
    return valid;
}

bool InteractionObject::TargetsReady() const {
    return std::ranges::any_of(m_Interactors, &InteractorObject::IsValidAndEnabled);
}

// List order decides between several matches. Being enabled is not required, so a switched-off
// interactor is found as well.
InteractorObject* InteractionObject::GetInteractor(const SceneObject* object) const {
    if (!object) return nullptr;
    for (const auto& interactor : m_Interactors) {
        if (InteractorStandsFor(*interactor, *object)) return interactor.get();
    }
    return nullptr;
}

InteractorObject* InteractionObject::AddInteractor(SceneObject* object, const StatusObject* status) {
    if (!object || !status) return nullptr;
    // Looking first keeps an object from getting a second interactor, and leaves the known one's
    // settings alone.
    if (InteractorObject* known = GetInteractor(object)) return known;

    auto interactor = std::make_shared<InteractorObject>();
    // On failure the new interactor is dropped and the list stays as it was.
    if (!interactor->AutoCreate(object, status)) return nullptr;
    return m_Interactors.emplace_back(std::move(interactor)).get();
}

void InteractionObject::FixedUpdate() {
    for (const auto& interactor : m_Interactors) {
        if (interactor->IsValidAndEnabled()) interactor->FixedUpdates();
    }
}

void InteractionObject::LateUpdate(SceneObject* owner, float speed) {
    for (const auto& interactor : m_Interactors) {
        // Less strict than FixedUpdate: an enabled interactor gets this step even while its target
        // is not valid.
        if (interactor->Enabled) interactor->LateUpdates(owner, speed);
    }
}

}  // namespace Vorn::Creatures::inline Objects
