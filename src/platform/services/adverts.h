#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/scene/engine.h"

namespace platform {

class Label;
class SceneObject;

enum class AdvertResult { Failed, Skipped, Finished };

/// Rewarded adverts; reached as `Engine::State<Adverts>()`. What it shows is a placeholder panel that runs for a few
/// seconds and can be skipped.
class Adverts final : public System {
public:
    static constexpr float kLength = 5;  ///< Unscaled seconds.

    /// The placeholder is the same for every project, in test mode or not.
    void Initialize(std::string_view project_id, bool test_mode);

    /// An empty placement is the default one.
    bool IsReady(std::string_view placement = {}) const;
    bool IsShowing() const { return m_IsShowing; }

    /// `on_result` runs once, unless `owner` is gone by then. With no advert ready it gets `Failed` at once.
    void Show(std::string_view placement, const Referable& owner, std::function<void(AdvertResult)> on_result);

    /// Ends the advert on screen, if there is one.
    void End(AdvertResult result);

    void Interact() override;

    /// While this is off, no advert is ready.
    bool IsInStock = true;

private:
    void OpenPanel();
    void ShowSecondsLeft();

    bool m_IsInitialized = false;
    bool m_IsShowing = false;
    float m_SecondsLeft = 0;
    Handle m_Owner;
    std::function<void(AdvertResult)> m_OnResult;
    Ref<SceneObject> m_Panel;
    Ref<Label> m_Countdown;
};

}  // namespace platform
