#pragma once

#include <string>

#include "platform/platform.h"

namespace platform {
class Label;
}

/// Types out the label beside it, at most one character a frame. On an object named "txt_dialog" it then sends
/// "fadeout".
class RichTextTyper : public platform::Component {
public:
    static void Describe(platform::Type<RichTextTyper>& type);

    /// Starts over with whatever the label says now.
    void Show_Bubble_Text();
    void Show_Text() { _isActive = true; }

private:
    void OnStart() override;
    void OnFrame() override;

    /// Found when first needed, which may be before the first frame, and kept.
    platform::Label* RichText();
    void TakeText();
    void TypeOn();
    void TypeNextCharacter();

    Ref<platform::Label> _richText;
    std::string _textCharacter;  ///< The whole text, in UTF-8.
    bool _isActive = false;
    float _timeInSeconds = 0;  ///< For each character.
    float _timer = 0;
    std::size_t _charCount = 0;  ///< Bytes shown.
    bool m_HasFaded = false;     ///< "fadeout" has been sent for this text.
};
