/*
 * Takes the text out of a label and puts it back one code point at a time. TakeText empties the
 * label and resets the progress, and OnFrame then types while the component is active. Progress is
 * counted in bytes, so each step has to end on a code point's boundary.
 */
#include "game/play/staging/rich_text_typer.h"

#include <utility>

#include "platform/machines/state_machine.h"
#include "platform/scene/describe.h"
#include "platform/ui/elements/label.h"

namespace {

// In UTF-8 the bytes after the first have 10 as their top bits. In C3 A9, C3 masks to C0 and
// starts a character, while A9 masks to 80 and continues it.
bool ContinuesCodePoint(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

void RichTextTyper::Describe(platform::Type<RichTextTyper>& type) {
    type.Fields(FIELD(_isActive), FIELD(_timeInSeconds));
    type.Methods(METHOD(Show_Bubble_Text), METHOD(Show_Text));
}

void RichTextTyper::OnStart() {
    if (_textCharacter.empty()) TakeText();  // It may have been given a text before its first frame.
}

void RichTextTyper::Show_Bubble_Text() {
    TakeText();
    Show_Text();
}

platform::Label* RichTextTyper::RichText() {
    if (!_richText) _richText = Object().GetComponent<platform::Label>();
    return _richText;
}

void RichTextTyper::TakeText() {
    platform::Label* label = RichText();
    _textCharacter = label ? std::exchange(label->Text, {}) : std::string();
    _timer = 0;
    _charCount = 0;
    m_HasFaded = false;
}

void RichTextTyper::OnFrame() {
    if (!_isActive) return;
    if (_charCount < _textCharacter.size()) TypeOn();
    // An empty text is all shown at once.
    if (_charCount == _textCharacter.size() && !m_HasFaded && Object().Name() == "txt_dialog") {
        // Set before sending, so that a listener which starts a new text at once does not have its
        // reset overwritten.
        m_HasFaded = true;
        platform::SendEvent(&Object(), "fadeout");
    }
}

void RichTextTyper::TypeOn() {
    _timer += platform::FrameTime();
    if (_timer < _timeInSeconds) return;
    // Time left over is dropped: at 0.05 seconds a character and frames of 0.02, one appears every
    // third frame.
    _timer = 0;
    TypeNextCharacter();
}

void RichTextTyper::TypeNextCharacter() {
    // Needs at least one byte left, which OnFrame checks.
    const std::size_t first = _charCount++;
    while (_charCount < _textCharacter.size() && ContinuesCodePoint(_textCharacter[_charCount])) ++_charCount;
    if (platform::Label* label = RichText()) {
        label->Text.append(_textCharacter, first, _charCount - first);
    }
}
