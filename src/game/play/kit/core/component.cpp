/*
 * Gives scene components an event hub, named states, lookups of related parts and a delayed
 * switch-off. Creation builds the state manager, enabling and disabling join and leave the hub,
 * and the first frame runs Init. Single parts and hubs are looked up through cached members, while
 * Siblings, Family, Renderers and AudioSources search again at each call.
 */
#include "game/play/kit/core/component.h"

#include <algorithm>

#include "game/play/kit/events/player_event_handler.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/renderers/renderer.h"
#include "platform/scene/describe.h"

using platform::Inactive;

void rk_Component::Describe(platform::Type<rk_Component>& type) {
    type.Fields(FIELD(Persist), FIELD(States));
    type.Methods(METHOD(Refresh), METHOD(ResetState), METHOD(Activate), METHOD(Deactivate));
}

void rk_Component::OnCreate() { StateManager(); }

void rk_Component::OnEnable() {
    if (rk_EventHandler* hub = EventHandler()) hub->Register(this);
}

void rk_Component::OnDisable() {
    if (rk_EventHandler* hub = EventHandler()) hub->Unregister(this);
}

void rk_Component::OnFrame() {
    // The flag is set before Init runs, so Init can't be entered twice.
    if (!std::exchange(m_Initialized, true)) Init();
}

// Built on first use from the States and field values of that moment. OnCreate calls it so that
// the defaults are recorded before any state is laid over them; later edits to States have no
// effect.
rk_StateManager& rk_Component::StateManager() {
    if (!m_StateManager) m_StateManager.emplace(*this, States);
    return *m_StateManager;
}

void rk_Component::SetState(std::string_view state, bool enabled, bool recursive, bool include_disabled) {
    if (StateManager().SetState(state, enabled)) Refresh();
    if (!recursive) return;
    for (rk_Component* child : Children()) {
        // Children() already holds components at every depth, so each child is called without
        // recursion; otherwise deeper ones would be visited repeatedly. The null test passes over
        // children destroyed since the list was made.
        if (child && (include_disabled || child->IsActiveAndEnabled())) child->SetState(state, enabled);
    }
}

// Being const, it can't build the manager, so every state reads as off until StateManager() has
// run.
bool rk_Component::StateEnabled(std::string_view state_name) const {
    return m_StateManager && m_StateManager->IsEnabled(state_name);
}

void rk_Component::ResetState() {
    if (StateManager().Reset()) Refresh();
}

void rk_Component::Activate() {
    // A pending DeactivateWhenSilent would otherwise switch the object off again after it was
    // reactivated.
    m_DeactivationTimer.Cancel();
    rk_Utility::Activate(Object());
}

void rk_Component::Deactivate() { rk_Utility::Activate(Object(), false); }

void rk_Component::DeactivateWhenSilent() {
    constexpr float kListenInterval = 0.1f;
    // Looping sources don't count, since waiting for them would never end.
    const auto will_end = [](const platform::AudioSource* audio) { return audio->IsPlaying() && !audio->Loop; };
    if (std::ranges::none_of(AudioSources(), will_end)) return Deactivate();
    SetRendering(false);
    // Looks again every 0.1 seconds until no source is left to wait for. Passing the same handle
    // keeps at most one such check pending.
    rk_Timer::In(kListenInterval, {*this, [this] { DeactivateWhenSilent(); }}, &m_DeactivationTimer);
}

bool rk_Component::Rendering() const {
    const auto* first = Object().GetComponentInChildren<platform::Renderer>(Inactive::Include);
    return first && first->IsEnabled();
}

void rk_Component::SetRendering(bool rendering) {
    for (platform::Renderer* renderer : Renderers()) renderer->SetEnabled(rendering);
}

platform::AudioSource* rk_Component::Audio() const { return m_Audio.On(Object()); }
platform::Collider* rk_Component::Collider() const { return m_Collider.On(Object()); }
platform::Camera* rk_Component::Camera() const { return m_Camera.On(Object()); }
rk_EventHandler* rk_Component::EventHandler() const { return m_EventHandler.Around(Object()); }
rk_PlayerEventHandler* rk_Component::Player() const { return m_Player.Around(Object()); }
rk_FPPlayerEventHandler* rk_Component::FPPlayer() const { return m_FPPlayer.Around(Object()); }

const std::vector<Ref<rk_Component>>& rk_Component::Children() {
    if (m_Children) return *m_Children;
    m_Children.emplace();
    for (rk_Component* each : Object().GetComponentsInChildren<rk_Component>(Inactive::Include)) {
        // Leaves out everything on this very object, so siblings are skipped along with this
        // component.
        if (&each->Object() != &Object()) m_Children->push_back(each);
    }
    return *m_Children;
}

std::vector<rk_Component*> rk_Component::Siblings() const {
    std::vector<rk_Component*> siblings = Object().GetComponents<rk_Component>();
    std::erase(siblings, this);
    return siblings;
}

std::vector<rk_Component*> rk_Component::Family() const {
    std::vector<rk_Component*> family = Object().Root().GetComponentsInChildren<rk_Component>(Inactive::Include);
    std::erase(family, this);
    return family;
}

std::vector<platform::Renderer*> rk_Component::Renderers() const {
    return Object().GetComponentsInChildren<platform::Renderer>(Inactive::Include);
}

std::vector<platform::AudioSource*> rk_Component::AudioSources() const {
    return Object().GetComponentsInChildren<platform::AudioSource>(Inactive::Include);
}
