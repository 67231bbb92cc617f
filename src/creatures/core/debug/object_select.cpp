/*
 * Selects an object by hovering or clicking and undoes the changes when the selection ends. One
 * shared slot holds the selected object, so a second one can't be picked until the first gives it
 * up. Selecting claims the slot, then changes the materials, the creature, the time scale and the
 * effect; deselecting reverts them. `OnStart` must come first, because it records the materials
 * and the time scale that are restored later.
 */
#include "creatures/core/debug/object_select.h"

#include <utility>

#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/core/components/creature_control.h"
#include "platform/scene/describe.h"
#include "world/animation/animation_player.h"

namespace Vorn::Creatures {

void VornCreatureObjectSelect::SelectedObject::SetSelectOject(SceneObject* object) {
    if (!object || !SelectOject()) platform::Engine::State<SelectedObject>().m_Object = object;
}

void VornCreatureObjectSelect::Describe(platform::Type<VornCreatureObjectSelect>& type) {
    type.Fields(FIELD(SelectType), FIELD(VisibilityType), FIELD(SelectionColor), FIELD(SelectionMaterial),
                FIELD(SelectionShader), FIELD(SelectionEffect), FIELD(FreezeCreature), FIELD(TimeScale),
                FIELD(SelectDelay));
    type.Methods(METHOD(Select), METHOD(Deselect), METHOD(ChangeSelection), METHOD(Die));
    type.Properties(GETTER(IsSelected));
}

void VornCreatureObjectSelect::OnStart() {
    m_DefaultTimeScale = platform::TimeScale();
    // Deselecting puts back these lists, so materials changed after the start are lost then, and
    // renderers added later are left as they are.
    for (platform::Renderer* renderer : Object().GetComponentsInChildren<platform::Renderer>()) {
        m_RenderDatas.push_back({renderer, renderer->Materials()});
    }
}

void VornCreatureObjectSelect::OnFrame() {
    if (!m_IsHovered) return;
    m_SelectTimer += platform::FrameTime();
    // While another object is selected the timer is not reset, so `Select` is tried again each
    // frame and succeeds once the slot is free.
    if (SelectType == ObjectSelectType::OVER && m_SelectTimer > SelectDelay) Select();
}

// A parked object is never left or clicked again, and would hold the selection and the time scale for good.
void VornCreatureObjectSelect::OnDisable() {
    m_IsHovered = false;
    Deselect();
}

void VornCreatureObjectSelect::OnDestroy() {
    // Undoes only what outlives the object: the shared slot and the time scale.
    if (m_IsSelected) EndSelection();
}

void VornCreatureObjectSelect::OnPointerExit() {
    m_IsHovered = false;
    m_SelectTimer = 0;
    if (SelectType == ObjectSelectType::OVER) Deselect();
}

void VornCreatureObjectSelect::OnPointerClick() {
    if (SelectType == ObjectSelectType::CLICK) ChangeSelection(!m_IsSelected);
}

void VornCreatureObjectSelect::Select() {
    if (SelectedObject::SelectOject()) return;
    SelectedObject::SetSelectOject(&Object());
    m_IsSelected = true;
    m_SelectTimer = 0;
    ChangeSelectionMaterials(true);
    if (FreezeCreature) Freeze();
    // `EndSelection` repeats this test, so `TimeScale` must keep its value while the object is
    // selected.
    if (TimeScale != m_DefaultTimeScale) platform::SetTimeScale(TimeScale);
    ShowEffect();
}

void VornCreatureObjectSelect::Deselect() {
    if (!m_IsSelected) return;
    EndSelection();
    ChangeSelectionMaterials(false);
    Thaw();
    platform::DestroyNow(m_SelectionEffect.Get());
    m_SelectTimer = 0;
}

void VornCreatureObjectSelect::EndSelection() {
    m_IsSelected = false;
    // The test keeps this object from clearing a slot that another one holds.
    if (SelectedObject::SelectOject() == &Object()) SelectedObject::SetSelectOject(nullptr);
    if (TimeScale != m_DefaultTimeScale) platform::SetTimeScale(m_DefaultTimeScale);
}

void VornCreatureObjectSelect::ChangeSelectionMaterials(bool selected) const {
    if (VisibilityType == ObjectSelectVisibilityType::NONE) return;
    for (const auto& [renderer, recorded] : m_RenderDatas) {
        if (!renderer) continue;
        platform::Renderer::MaterialList materials = selected ? renderer->Materials() : recorded;
        if (selected) {
            // The number of slots stays the same; each gets a separate material made by
            // `SelectionLookOf`.
            for (auto& slot : materials) slot = SelectionLookOf(*renderer);
        }
        renderer->SetMaterials(std::move(materials));
    }
}

std::shared_ptr<platform::Material> VornCreatureObjectSelect::SelectionLookOf(
    const platform::Renderer& renderer) const {
    using enum ObjectSelectVisibilityType;
    if (VisibilityType == MATERIAL) return SelectionMaterial ? SelectionMaterial->Copy() : nullptr;
    if (VisibilityType == SHADER && !SelectionShader) return nullptr;

    const platform::Material* own = renderer.SharedMaterial();
    // A copy, because tinting the shared material would change everything else that uses it.
    const auto look = own ? own->Copy() : std::make_shared<platform::Material>();
    if (VisibilityType == SHADER) look->Shading = *SelectionShader;
    if (VisibilityType == COLOR) look->Tint = SelectionColor;
    return look;
}

void VornCreatureObjectSelect::Freeze() {
    // Thawing brings a creature back to life, and one that is switched off already may be dead too.
    auto* control = Object().GetComponent<VornCreatureControl>();
    if (!control || !control->IsEnabled() || control->IsDestroyed()) return;
    // Recorded only when frozen here, so `Thaw` never wakes a creature that was off before.
    m_FrozenCreature = control;
    control->Creature().Behaviour().BehaviourAnimation().Break();
    control->SetEnabled(false);
}

void VornCreatureObjectSelect::Thaw() {
    // Emptied before the creature is enabled, so each freeze is undone once. It is null already if
    // `Die` was called.
    VornCreatureControl* control = std::exchange(m_FrozenCreature, nullptr);
    if (!control) return;
    // One that took its death blow meanwhile has to run again to fall and be removed, but enabling heals it.
    const bool is_dead = control->IsDestroyed();
    control->SetEnabled(true);
    if (is_dead) return control->Status().Kill();
    control->Creature().Behaviour().BehaviourAnimation().Play();
}

void VornCreatureObjectSelect::ShowEffect() {
    if (m_SelectionEffect || !SelectionEffect) return;
    // Zero becomes the local position once the parent is set with `LocalPose`, so the effect sits
    // at the object's origin.
    m_SelectionEffect = &platform::Clone(*SelectionEffect, Vec3::Zero(), SelectionEffect->GetTransform().Rotation());
    m_SelectionEffect->SetParent(&Object(), platform::Keep::LocalPose);
}

}  // namespace Vorn::Creatures
