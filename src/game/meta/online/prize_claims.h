#pragma once

#include <memory>
#include <vector>

#include "platform/platform.h"

namespace platform {
class WebRequest;
}

/// The winners' claims that the server has yet to answer; reached as `Engine::State<PrizeClaims>()`. The server grants
/// a prize only once, so its answer must not be dropped with the menu's scene.
class PrizeClaims final : public platform::System {
public:
    /// If the reply grants the gems, pays them and tells the machine on `claimant`, should that still exist.
    void Await(std::shared_ptr<const platform::WebRequest> reply, int gems, SceneObject& claimant);

    void Interact() override;

private:
    struct Claim {
        std::shared_ptr<const platform::WebRequest> Reply;
        int Gems = 0;
        Ref<SceneObject> Claimant;
    };

    static void Settle(const Claim& claim);

    std::vector<Claim> m_Pending;
};
