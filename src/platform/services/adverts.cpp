/*
 * Shows an advert as a dialog inside the game and reports how it ended through a callback. Show
 * opens the panel and starts the countdown, Interact takes the frame's time off it, and End closes
 * the panel, called either when time runs out or by the skip button. The flag `m_IsShowing` ties
 * them together: it allows one advert at a time and one result for each.
 */
#include "platform/services/adverts.h"

#include <cmath>

#include "platform/scene/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/elements/dialog.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/rectangle.h"
#include "platform/ui/widgets/button.h"

namespace platform {
namespace {

constexpr float kAdvertDepth = 10'000;  ///< Over every canvas of the game.
constexpr Color kAdvertBackground{0.04f, 0.05f, 0.06f};
constexpr Color kSkipBackground{0.2f, 0.22f, 0.25f};

Label& AddAdvertLine(SceneObject& panel, std::string name, Vec2 position, Vec2 size) {
    SceneObject& line = CreateObject(std::move(name), &panel);
    Rectangle& place = line.AddComponent<Rectangle>();
    place.Position = position;
    place.Size = size;
    return line.AddComponent<Label>();
}

Button& AddSkipButton(SceneObject& panel) {
    SceneObject& skip = CreateObject("Skip", &panel);
    Rectangle& place = skip.AddComponent<Rectangle>();
    place.Position = {0, -110};
    place.Size = {260, 56};

    Button& button = skip.AddComponent<Button>();
    button.Key = KeyCode::Escape;
    Image& face = skip.AddComponent<Image>();
    face.Tint = kSkipBackground;
    face.Radius = 8;
    skip.AddComponent<Label>().Text = "Skip (no reward)";
    return button;
}

}  // namespace

void Adverts::Initialize(std::string_view /*project_id*/, bool /*test_mode*/) { m_IsInitialized = true; }

bool Adverts::IsReady(std::string_view) const { return m_IsInitialized && IsInStock && !m_IsShowing; }

void Adverts::Show(std::string_view placement, const Referable& owner, std::function<void(AdvertResult)> on_result) {
    // A refused request gets its answer at once, before Show returns, and leaves an advert that is
    // already showing undisturbed.
    if (!IsReady(placement)) return on_result(AdvertResult::Failed);

    m_IsShowing = true;
    m_SecondsLeft = kLength;
    // A handle, because the owner may be destroyed while the advert runs.
    m_Owner = owner.GetHandle();
    m_OnResult = std::move(on_result);
    OpenPanel();
    // Needs the label that OpenPanel makes, and fills it without waiting for the next Interact.
    ShowSecondsLeft();
}

void Adverts::End(AdvertResult result) {
    if (!m_IsShowing) return;
    // Cleared before the callback runs, or a Show from within it would be refused.
    m_IsShowing = false;
    if (m_Panel) m_Panel->SetActive(false);
    Destroy(m_Panel.Get());

    // The callback may show the next advert.
    const auto on_result = std::exchange(m_OnResult, nullptr);
    // The function was moved into a local, so a new Show can set `m_OnResult` without destroying
    // the one now running. If the owner is gone, the result is dropped.
    if (m_Owner.IsAlive()) on_result(result);
}

void Adverts::Interact() {
    if (!m_IsShowing) return;
    m_SecondsLeft -= UnscaledFrameTime();
    // Returns before the label is updated, so the countdown never reads 0.
    if (m_SecondsLeft <= 0) return End(AdvertResult::Finished);
    ShowSecondsLeft();
}

void Adverts::OpenPanel() {
    m_Panel = &CreateObject("Advert");
    KeepAcrossLoads(*m_Panel);
    m_Panel->AddComponent<Canvas>().Depth = kAdvertDepth;
    m_Panel->AddComponent<Dialog>().Shade = kAdvertBackground;

    Label& title = AddAdvertLine(*m_Panel, "Title", {0, 70}, {900, 80});
    title.Text = "Advertisement";
    title.Size = 56;
    title.Bold = true;
    m_Countdown = &AddAdvertLine(*m_Panel, "Countdown", {0, -10}, {900, 40});
    AddSkipButton(*m_Panel).Clicked.Subscribe(*this, [this] { End(AdvertResult::Skipped); });
}

void Adverts::ShowSecondsLeft() {
    // Rounded up: 4.2 seconds left reads "Ends in 5 s". lround makes it an integer, since
    // to_string would write a float as "5.000000".
    if (m_Countdown) m_Countdown->Text = "Ends in " + std::to_string(std::lround(std::ceil(m_SecondsLeft))) + " s";
}

}  // namespace platform
