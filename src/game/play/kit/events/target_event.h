#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/platform.h"

template <class Signature>
class rk_TargetEvent;

/// A named call addressed to a scene object, for a sender that knows nothing of the components that answer it.
/// A receiver hears it while it is enabled, and registers once, when it is created.
template <class Result, class... Args>
class rk_TargetEvent<Result(Args...)> {
public:
    constexpr explicit rk_TargetEvent(std::string_view name) : m_Name(name) {}

    void Register(const SceneObject& target, platform::Component& receiver,
                  std::function<Result(Args...)> handler) const {
        std::vector<Listener>& listeners = platform::Engine::State<std::vector<Listener>>();
        std::erase_if(listeners, [](const Listener& each) { return !each.Target || !each.Receiver; });
        listeners.push_back({m_Name, &target, &receiver, std::move(handler)});
    }

    /// Gives the answer of the last receiver; zero without one.
    Result Send(const SceneObject& target, Args... arguments) const {
        std::vector<std::function<Result(Args...)>> handlers;
        for (const Listener& each : platform::Engine::State<std::vector<Listener>>()) {
            const bool listens = each.Receiver && each.Receiver->IsActiveAndEnabled();
            if (listens && each.Target == &target && each.Name == m_Name) handlers.push_back(each.Handler);
        }
        if (handlers.empty()) return Result();
        for (std::size_t i = 0; i + 1 < handlers.size(); ++i) handlers[i](arguments...);
        return handlers.back()(arguments...);
    }

private:
    struct Listener {
        std::string_view Name;
        Ref<const SceneObject> Target;
        Ref<platform::Component> Receiver;
        std::function<Result(Args...)> Handler;
    };

    std::string_view m_Name;
};

namespace target_events {

// To a player's root object.
inline constexpr rk_TargetEvent<void(Vec3 force)> kForceImpact("ForceImpact");
inline constexpr rk_TargetEvent<void(float strength)> kCameraBombShake("CameraBombShake");
inline constexpr rk_TargetEvent<void(float strength)> kCameraGroundStomp("CameraGroundStomp");

/// To an object that was spawned by a death: who is to blame.
inline constexpr rk_TargetEvent<void(Transform* source)> kSetSource("SetSource");
/// To a body that a player walks into, in multiplayer.
inline constexpr rk_TargetEvent<void(Vec3 direction, Vec3 point)> kPush("Push");

}  // namespace target_events
