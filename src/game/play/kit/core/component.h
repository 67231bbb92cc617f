#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "game/play/kit/core/state_manager.h"
#include "game/play/kit/core/timer.h"
#include "game/play/kit/core/utility.h"

namespace platform {
class AudioSource;
class Camera;
class Collider;
class Renderer;
}  // namespace platform

class rk_EventHandler;
class rk_FPPlayerEventHandler;
class rk_PlayerEventHandler;

/// Base of the kit's components: it is registered with its actor's event hub while enabled, and has states.
class rk_Component : public platform::Component {
public:
    static void Describe(platform::Type<rk_Component>& type);

    bool Persist = false;  ///< For a tuning tool: keep the values that were changed during play.
    std::vector<rk_State> States;

    void SetState(std::string_view state, bool enabled = true, bool recursive = false, bool include_disabled = false);
    bool StateEnabled(std::string_view state_name) const;
    /// Switches every state off.
    void ResetState();
    /// Takes up changed fields; every change of state calls it.
    virtual void Refresh() {}

    virtual void Activate();
    virtual void Deactivate();
    /// Hides the object at once, and deactivates it when its sounds have ended.
    void DeactivateWhenSilent();
    /// Whether the first renderer on or below the object is on.
    bool Rendering() const;
    void SetRendering(bool rendering);

    Transform* Parent() const { return GetTransform().Parent(); }
    Transform& Root() const { return Object().Root().GetTransform(); }
    platform::AudioSource* Audio() const;
    platform::Collider* Collider() const;
    platform::Camera* Camera() const;
    rk_StateManager& StateManager();

    // The first hub of each class in the hierarchy. Even a method that the hub calls can be reached by name without
    // one.
    rk_EventHandler* EventHandler() const;
    rk_PlayerEventHandler* Player() const;
    rk_FPPlayerEventHandler* FPPlayer() const;

    // These include inactive objects, and never this component.
    /// The kit components below this object, as they were at the first call.
    const std::vector<Ref<rk_Component>>& Children();
    std::vector<rk_Component*> Siblings() const;
    std::vector<rk_Component*> Family() const;

    // On and below this object.
    std::vector<platform::Renderer*> Renderers() const;
    std::vector<platform::AudioSource*> AudioSources() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    /// Runs once, in the first frame step: by then every other component has started.
    virtual void Init() {}

private:
    bool m_Initialized = false;
    std::optional<rk_StateManager> m_StateManager;
    std::optional<std::vector<Ref<rk_Component>>> m_Children;
    rk_Timer::Handle m_DeactivationTimer;
    rk_Cached<rk_EventHandler> m_EventHandler;
    rk_Cached<rk_PlayerEventHandler> m_Player;
    rk_Cached<rk_FPPlayerEventHandler> m_FPPlayer;
    rk_Cached<platform::AudioSource> m_Audio;
    rk_Cached<platform::Collider> m_Collider;
    rk_Cached<platform::Camera> m_Camera;
};
