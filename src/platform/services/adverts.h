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

    void Initialize(std::string project_id, bool test_mode);
    const std::string& ProjectId() const { return m_ProjectId; }
    bool IsTestMode() const { return m_IsTestMode; }

    /// An empty placement is the default one.
    bool IsReady(std::string_view placement = {}) const;
    bool IsShowing() const { return m_IsShowing; }
    /// Of the advert that was shown last.
    const std::string& Placement() const { return m_Placement; }

    /// `on_result` runs once, unless `owner` is gone by then. With no advert ready it gets `Failed` at once.
    void Show(std::string placement, const Referable& owner, std::function<void(AdvertResult)> on_result);

    /// Ends the advert on screen, if there is one.
    void End(AdvertResult result);

    void Interact() override;

    /// While this is off, no advert is ready.
    bool IsInStock = true;

private:
    void OpenPanel();
    void ShowSecondsLeft();

    std::string m_ProjectId;
    bool m_IsTestMode = false;
    bool m_IsInitialized = false;
    bool m_IsShowing = false;
    std::string m_Placement;
    float m_SecondsLeft = 0;
    Handle m_Owner;
    std::function<void(AdvertResult)> m_OnResult;
    Ref<SceneObject> m_Panel;
    Ref<Label> m_Countdown;
};

}  // namespace platform
