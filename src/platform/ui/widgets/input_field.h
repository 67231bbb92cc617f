#pragma once

#include <string>

#include "platform/ui/widgets/widget.h"

namespace platform {

/// One line of typed text. Its object's state machines get "changed" for each edit and "submit" when typing ends.
class InputField final : public Widget {
public:
    static void Describe(Type<InputField>& type);

    std::string Text;  ///< UTF-8.
    std::string Placeholder;
    int MaxLength = 0;  ///< Characters; 0 for no limit.
    float Size = 22;
    Color Tint = Color::White();

    /// Selects it and lets typing start.
    void Focus();
    bool IsFocused() const { return m_IsFocused; }

    void Paint(Painter& painter) const override;

private:
    void OnClick(Vec2) override { Focus(); }
    void OnDeselect() override { EndTyping(); }
    void OnDisable() override { m_IsFocused = false; }
    bool OnKeystroke(const Keystroke& stroke) override;

    void Append(std::string_view typed);
    void EraseLast();
    void EndTyping();

    bool m_IsFocused = false;
};

}  // namespace platform
