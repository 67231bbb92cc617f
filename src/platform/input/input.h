#pragma once

#include <bitset>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/key_code.h"
#include "platform/math/vector.h"
#include "platform/scene/engine.h"

namespace platform {

/// Something that the mouse (with its left button) or one finger did.
struct PointerEvent {
    enum class Kind { Down, Move, Up };
    static constexpr int kMouse = -1;

    Kind What;
    int Pointer;  ///< `kMouse`, or a finger's number from 0 up.
    Vec2 Position;
};

/// Text that was typed, or else a key that was struck.
struct Keystroke {
    std::string Text;
    KeyCode Key = KeyCode::None;
    bool IsRepeat = false;
};

/// Keys, mouse and fingers; reached as `Engine::State<Input>()`. What the window or a test reports is seen from the
/// next frame on. Positions are pixels from the screen's lower left corner.
class Input final : public System {
public:
    /// Pressing a key that is already held is a repeat, which only typing sees.
    void Press(KeyCode key);
    void Release(KeyCode key);
    void MoveMouseTo(Vec2 position);
    /// The mouse's own motion in pixels, which goes on while the pointer is captured.
    void MoveMouseBy(Vec2 motion) { m_Next.MouseMotion += motion; }
    void TurnWheel(float notches) { m_Next.Wheel += notches; }
    void Touch(PointerEvent::Kind what, int finger, Vec2 position);
    /// UTF-8.
    void Type(std::string text);
    /// Holds a named axis at a value, on top of what its keys give.
    void HoldAxis(std::string name, float value) { m_Next.Axes[std::move(name)] = value; }
    /// For when the window loses the keyboard.
    void ReleaseAllKeys();

    bool IsHeld(KeyCode key) const { return Has(m_Now.Held, key); }
    bool WentDown(KeyCode key) const { return Has(m_Now.Down, key); }
    bool WentUp(KeyCode key) const { return Has(m_Now.Up, key); }
    /// "Horizontal", "Vertical", "Mouse X", "Mouse Y", "Mouse ScrollWheel", or a button of `Controls` as 0 or 1.
    /// 0 for an unknown name.
    float Axis(std::string_view name) const;

    /// Of the mouse or the finger that moved last.
    Vec2 PointerPosition() const { return m_Now.PointerPosition; }
    Vec2 MouseMotion() const { return m_Now.MouseMotion; }
    float Wheel() const { return m_Now.Wheel; }
    /// The left mouse button or a finger went down in this frame.
    bool PointerWentDown() const;
    /// From the first touch until the mouse is clicked.
    bool UsesTouch() const { return m_Now.UsesTouch; }
    const std::vector<PointerEvent>& PointerEvents() const { return m_Now.PointerEvents; }
    const std::vector<Keystroke>& Keystrokes() const { return m_Now.Keystrokes; }

    /// A captured pointer is hidden and held in place, and the interface does not see the mouse.
    bool IsPointerCaptured() const { return m_IsPointerCaptured; }
    void SetPointerCaptured(bool captured) { m_IsPointerCaptured = captured; }

    void BeginFrame() override;
    void Interact() override;

private:
    using Keys = std::bitset<kEnumLimit<KeyCode> + 1>;

    struct Frame {
        Keys Held;
        Keys Down;
        Keys Up;
        Vec2 PointerPosition;
        Vec2 MouseMotion;
        float Wheel = 0;
        bool UsesTouch = false;
        std::map<std::string, float, std::less<>> Axes;
        std::vector<PointerEvent> PointerEvents;
        std::vector<Keystroke> Keystrokes;
    };

    static bool IsKnown(KeyCode key) { return key > KeyCode::None && key <= KeyCode::MouseMiddle; }
    static bool Has(const Keys& keys, KeyCode key) { return IsKnown(key) && keys[static_cast<int>(key)]; }
    void ReportMouse(PointerEvent::Kind what);

    Frame m_Now;
    Frame m_Next;
    bool m_IsPointerCaptured = false;
};

inline Input& GetInput() { return Engine::State<Input>(); }
inline bool KeyHeld(KeyCode key) { return GetInput().IsHeld(key); }
inline bool KeyWentDown(KeyCode key) { return GetInput().WentDown(key); }
inline bool KeyWentUp(KeyCode key) { return GetInput().WentUp(key); }
inline float InputAxis(std::string_view name) { return GetInput().Axis(name); }
inline Vec2 PointerPosition() { return GetInput().PointerPosition(); }

}  // namespace platform
