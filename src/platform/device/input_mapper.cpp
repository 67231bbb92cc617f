/*
 * Translates SDL events into the engine's input state: keys, text, wheel, mouse and fingers.
 * `Handle` takes one event at a time, and `Update`, called after them, switches mouse capture and
 * text input to suit what the game now wants. The capture state set there decides how
 * `HandleMouse` places the pointer for the events that follow. Positions are passed on in screen
 * pixels with y growing upwards, whereas SDL counts it downwards.
 */
#include "platform/device/input_mapper.h"

#include <SDL.h>

#include "platform/render/screen.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/input_field.h"

namespace platform {
namespace {

// Keys that do not belong to a run that `KeyAt` can count through. 0 is here because SDL places it
// after 9, not before 1. Both Enter keys give `Return`.
constexpr std::pair<SDL_Scancode, KeyCode> kNamedKeys[] = {
    // clang-format off
    {SDL_SCANCODE_BACKSPACE, KeyCode::Backspace}, {SDL_SCANCODE_TAB, KeyCode::Tab},
    {SDL_SCANCODE_RETURN, KeyCode::Return},       {SDL_SCANCODE_KP_ENTER, KeyCode::Return},
    {SDL_SCANCODE_ESCAPE, KeyCode::Escape},       {SDL_SCANCODE_SPACE, KeyCode::Space},
    {SDL_SCANCODE_0, KeyCode::Digit0},            {SDL_SCANCODE_DELETE, KeyCode::Delete},
    {SDL_SCANCODE_UP, KeyCode::ArrowUp},          {SDL_SCANCODE_DOWN, KeyCode::ArrowDown},
    {SDL_SCANCODE_RIGHT, KeyCode::ArrowRight},    {SDL_SCANCODE_LEFT, KeyCode::ArrowLeft},
    {SDL_SCANCODE_INSERT, KeyCode::Insert},       {SDL_SCANCODE_HOME, KeyCode::Home},
    {SDL_SCANCODE_END, KeyCode::End},             {SDL_SCANCODE_PAGEUP, KeyCode::PageUp},
    {SDL_SCANCODE_PAGEDOWN, KeyCode::PageDown},
    {SDL_SCANCODE_RSHIFT, KeyCode::RightShift},   {SDL_SCANCODE_LSHIFT, KeyCode::LeftShift},
    {SDL_SCANCODE_RCTRL, KeyCode::RightControl},  {SDL_SCANCODE_LCTRL, KeyCode::LeftControl},
    {SDL_SCANCODE_RALT, KeyCode::RightAlt},       {SDL_SCANCODE_LALT, KeyCode::LeftAlt},
    // clang-format on
};

/// By its place on the keyboard, so that W A S D lie together in every layout.
KeyCode KeyAt(SDL_Scancode code) {
    // Keeps the distance from the start of the run: C is 2 past A for SDL, so it gives
    // `KeyCode::A` + 2. The letters, the digits 1 to 9 and F1 to F12 must therefore each stay
    // consecutive in `KeyCode`.
    const auto counted = [code](SDL_Scancode first, KeyCode key) {
        return static_cast<KeyCode>(static_cast<int>(key) + code - first);
    };
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z) return counted(SDL_SCANCODE_A, KeyCode::A);
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9) return counted(SDL_SCANCODE_1, KeyCode::Digit1);
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12) return counted(SDL_SCANCODE_F1, KeyCode::F1);
    for (const auto& [named, key] : kNamedKeys) {
        if (named == code) return key;
    }
    return KeyCode::None;
}

KeyCode KeyOfMouseButton(int button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return KeyCode::MouseLeft;
        case SDL_BUTTON_RIGHT: return KeyCode::MouseRight;
        case SDL_BUTTON_MIDDLE: return KeyCode::MouseMiddle;
        default: return KeyCode::None;
    }
}

bool IsFieldFocused() {
    Widget* selected = GetEventSystem().Selected();
    const InputField* field = selected ? selected->As<InputField>() : nullptr;
    return field && field->IsFocused();
}

}  // namespace

void InputMapper::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN: return GetInput().Press(KeyAt(event.key.keysym.scancode));
        case SDL_KEYUP: return GetInput().Release(KeyAt(event.key.keysym.scancode));
        case SDL_TEXTINPUT: return GetInput().Type(event.text.text);
        // Both directions share one value: a turn up by 1 gives 1, and a turn to the right by 1
        // gives -1.
        case SDL_MOUSEWHEEL: return GetInput().TurnWheel(event.wheel.preciseY - event.wheel.preciseX);
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleMouse(event);
        case SDL_FINGERDOWN: return HandleFinger(PointerEvent::Kind::Down, event.tfinger);
        case SDL_FINGERMOTION: return HandleFinger(PointerEvent::Kind::Move, event.tfinger);
        case SDL_FINGERUP: return HandleFinger(PointerEvent::Kind::Up, event.tfinger);
        case SDL_WINDOWEVENT:
            // The key-up events will go to another window, so keys held now would otherwise stay
            // pressed.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) GetInput().ReleaseAllKeys();
    }
}

void InputMapper::Update() {
    const bool captures = GetInput().IsPointerCaptured() && !GetInput().UsesTouch();
    // SDL is called only when the state changes, not every frame.
    if (std::exchange(m_IsCapturing, captures) != captures) SDL_SetRelativeMouseMode(captures ? SDL_TRUE : SDL_FALSE);

    // Left on, an input method would take the movement keys for text.
    const bool types = IsFieldFocused();
    // The checks keep a session from being started again each frame while the field has focus.
    if (types && !SDL_IsTextInputActive()) SDL_StartTextInput();
    if (!types && SDL_IsTextInputActive()) SDL_StopTextInput();
}

void InputMapper::HandleMouse(const SDL_Event& event) {
    Input& input = GetInput();
    const bool moves = event.type == SDL_MOUSEMOTION;
    // SDL also reports touches as mouse events. `HandleFinger` already passes those on, so they
    // would count twice. The device id sits in a different part of the event for motion and for
    // buttons.
    const bool echoes_a_finger = (moves ? event.motion.which : event.button.which) == SDL_TOUCH_MOUSEID;
    if (echoes_a_finger) return;

    const Vec2 position = moves ? ToScreen(event.motion.x, event.motion.y) : ToScreen(event.button.x, event.button.y);
    // A captured mouse is held at the middle of the screen, and only its relative movement below
    // means anything.
    input.MoveMouseTo(m_IsCapturing ? ScreenSize() / 2 : position);
    if (moves) {
        input.MoveMouseBy({static_cast<float>(event.motion.xrel), static_cast<float>(-event.motion.yrel)});
    } else if (event.type == SDL_MOUSEBUTTONDOWN) {
        input.Press(KeyOfMouseButton(event.button.button));
    } else {
        input.Release(KeyOfMouseButton(event.button.button));
    }
}

void InputMapper::HandleFinger(PointerEvent::Kind what, const SDL_TouchFingerEvent& finger) {
    // SDL's types run from invalid at -1 through direct at 0 to the two indirect kinds, so a
    // device of unknown type still counts as a touch screen.
    if (SDL_GetTouchDeviceType(finger.touchId) > SDL_TOUCH_DEVICE_DIRECT) return;  // A touch pad is a mouse.
    // Each new contact takes the next number of a running count, so a finger id that SDL uses
    // again still gives a new touch.
    if (what == PointerEvent::Kind::Down) m_Fingers[finger.fingerId] = m_FingersSeen++;
    const auto known = m_Fingers.find(finger.fingerId);
    // A move or a lift whose start was not recorded, such as one from before the window took
    // events, is dropped.
    if (known == m_Fingers.end()) return;
    // SDL gives finger positions as fractions from the top left: a y of 0.25 on a screen 720 high
    // becomes 0.75 * 720 = 540.
    GetInput().Touch(what, known->second, {finger.x * ScreenSize().x, (1 - finger.y) * ScreenSize().y});
    // Erased only after the call above, which still reads the number from the entry.
    if (what == PointerEvent::Kind::Up) m_Fingers.erase(known);
}

// Goes through fractions because the window's units need not be pixels. Half a unit is added to
// aim at the middle: x = 399 in a window 800 wide, on a screen of 1600 pixels, gives 399.5 / 800 *
// 1600 = 799.
Vec2 InputMapper::ToScreen(int window_x, int window_y) const {
    int width = 1;
    int height = 1;
    SDL_GetWindowSize(m_Window, &width, &height);
    const Vec2 fraction((window_x + 0.5f) / width, 1 - (window_y + 0.5f) / height);
    return {fraction.x * ScreenSize().x, fraction.y * ScreenSize().y};
}

}  // namespace platform
