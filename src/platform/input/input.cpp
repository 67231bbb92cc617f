/*
 * Gathers what the window reports into one frame of input while the game reads another. Reports
 * change `m_Next`; queries read `m_Now`; `BeginFrame` copies the first over the second and then
 * clears what counts for one frame only. `Interact` then hands the frame to the event system.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/input/bindings.h"
#include "platform/ui/event_system.h"

namespace platform {
namespace {

constexpr float kAxisPerMousePixel = 0.1f;
constexpr float kAxisPerWheelNotch = 0.1f;

}  // namespace

void Input::Press(KeyCode key) {
    if (!IsKnown(key)) return;
    // Taken before the key is marked as held, or a first stroke would count as a repeat.
    m_Next.Keystrokes.push_back({{}, key, Has(m_Next.Held, key)});
    if (Has(m_Next.Held, key)) return;
    m_Next.Held.set(static_cast<int>(key));
    m_Next.Down.set(static_cast<int>(key));
    if (key != KeyCode::MouseLeft) return;
    m_Next.UsesTouch = false;
    ReportMouse(PointerEvent::Kind::Down);
}

void Input::Release(KeyCode key) {
    // A key that is not held leaves no `Up`, so `ReleaseAllKeys` can run through all codes.
    if (!Has(m_Next.Held, key)) return;
    m_Next.Held.reset(static_cast<int>(key));
    m_Next.Up.set(static_cast<int>(key));
    if (key == KeyCode::MouseLeft) ReportMouse(PointerEvent::Kind::Up);
}

void Input::ReleaseAllKeys() {
    for (int code = 0; code <= kEnumLimit<KeyCode>; ++code) Release(static_cast<KeyCode>(code));
}

void Input::MoveMouseTo(Vec2 position) {
    m_Next.PointerPosition = position;
    ReportMouse(PointerEvent::Kind::Move);
}

void Input::ReportMouse(PointerEvent::Kind what) {
    m_Next.PointerEvents.push_back({what, PointerEvent::kMouse, m_Next.PointerPosition});
}

void Input::Touch(PointerEvent::Kind what, int finger, Vec2 position) {
    m_Next.UsesTouch = true;
    m_Next.PointerPosition = position;
    m_Next.PointerEvents.push_back({what, finger, position});
}

void Input::Type(std::string text) { m_Next.Keystrokes.push_back({std::move(text)}); }

float Input::Axis(std::string_view name) const {
    const auto held = m_Now.Axes.find(name);
    const float base = held == m_Now.Axes.end() ? 0 : held->second;
    if (name == "Mouse X") return base + m_Now.MouseMotion.x * kAxisPerMousePixel;
    if (name == "Mouse Y") return base + m_Now.MouseMotion.y * kAxisPerMousePixel;
    if (name == "Mouse ScrollWheel") return base + m_Now.Wheel * kAxisPerWheelNotch;

    // Keys are clamped before the held value is added: two keys of 1 each give 1, and with a held
    // 0.5 the axis reads 1.5.
    float keys = 0;
    for (const Binding& binding : Bindings()) {
        if (IsHeld(binding.Key) && binding.Name == name) keys += binding.Amount;
    }
    return base + Clamp(keys, -1, 1);
}

bool Input::PointerWentDown() const {
    return std::ranges::count(m_Now.PointerEvents, PointerEvent::Kind::Down, &PointerEvent::What) > 0;
}

void Input::BeginFrame() {
    m_Now = m_Next;
    // Held keys, axes and the pointer's position carry over. A key struck and let go between two
    // frames shows in `Down` and `Up` but not in `Held`.
    m_Next.Down.reset();
    m_Next.Up.reset();
    m_Next.MouseMotion = {};
    m_Next.Wheel = 0;
    m_Next.PointerEvents.clear();
    m_Next.Keystrokes.clear();
}

void Input::Interact() { GetEventSystem().Dispatch(*this); }

}  // namespace platform
