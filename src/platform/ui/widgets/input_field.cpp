/*
 * Edits a text by keystrokes while it is focused. The event system offers keystrokes to the
 * selected widget only, so Focus has to select the field as well as set its flag. A keystroke
 * first adds its text, then erases, then may end the typing, so a changed event comes before the
 * submit event.
 */
#include "platform/ui/widgets/input_field.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"
#include "platform/ui/painter.h"

namespace platform {
namespace {

constexpr float kFieldPadding = 10;
constexpr float kFieldRadius = 5;
constexpr float kPlaceholderOpacity = 0.4f;

// In UTF-8, the bytes that continue a character have the top bits 10; any other byte counts as a
// start.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

bool IsControlCharacter(char byte) { return static_cast<unsigned char>(byte) < ' ' || byte == '\x7f'; }

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Extends<Widget>();
    type.Fields(FIELD(Text), FIELD(Placeholder), FIELD(MaxLength), EXTENT_FIELD(Size), FIELD(Tint));
    type.Methods(METHOD(Focus));
}

void InputField::Focus() {
    if (!IsUsable()) return;
    Select();
    m_IsFocused = true;
}

void InputField::Paint(Painter& painter) const {
    const Color frame = m_IsFocused ? kAccent : Color::Gray();
    painter.Draw(PanelShape{painter.Area(), kWell, painter.Pixels(kFieldRadius), painter.Pixels(2), frame});

    const bool hints = Text.empty() && !m_IsFocused;
    painter.Draw(TextShape{.Area = Inset(painter.Area(), {painter.Pixels(kFieldPadding), 0}),
                           .Text = hints ? Placeholder : Text + (m_IsFocused ? "|" : ""),
                           .Size = painter.Pixels(Size),
                           .Tint = hints ? Tint.WithAlpha(kPlaceholderOpacity) : Tint,
                           .Alignment = {0, 0.5f}});
}

bool InputField::OnKeystroke(const Keystroke& stroke) {
    if (!m_IsFocused) return false;
    const std::size_t length = Text.size();
    Append(stroke.Text);
    if (stroke.Key == KeyCode::Backspace) EraseLast();
    // Typed text may be dropped and an empty field has nothing to erase, so the size decides, not
    // the key.
    if (Text.size() != length) SendEvent(&Object(), kChangedEvent);
    if (stroke.Key == KeyCode::Return || stroke.Key == KeyCode::Escape) EndTyping();
    // Keys without an effect here count as taken too, which keeps them from button shortcuts.
    return true;
}

void InputField::Append(std::string_view typed) {
    for (const char byte : typed) {
        if (IsControlCharacter(byte)) continue;
        // Counts characters, not bytes: "né" is three bytes but two characters, so a MaxLength of
        // 3 leaves room for one. Zero or less sets no limit.
        const bool is_full = MaxLength > 0 && std::ranges::count_if(Text, StartsCharacter) >= MaxLength;
        // Continuing bytes still pass when the text is full, or the last character that fits would
        // be cut in half.
        if (is_full && StartsCharacter(byte)) return;
        Text += byte;
    }
}

void InputField::EraseLast() {
    while (!Text.empty() && !StartsCharacter(Text.back())) Text.pop_back();
    // The loop has removed the continuing bytes; this takes the character's first byte.
    if (!Text.empty()) Text.pop_back();
}

void InputField::EndTyping() {
    // The flag is cleared before the event goes out, so ending twice submits once.
    if (std::exchange(m_IsFocused, false)) SendEvent(&Object(), kSubmitEvent);
}

}  // namespace platform
