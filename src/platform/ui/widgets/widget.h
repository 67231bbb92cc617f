#pragma once

#include "platform/ui/element.h"

namespace platform {

struct Keystroke;

/// An element that answers the pointer. Positions are pixels.
class Widget : public Element {
public:
    static void Describe(Type<Widget>& type);

    static constexpr Color kAccent{0.85f, 0.62f, 0.2f};
    static constexpr Color kWell{0.07f, 0.08f, 0.09f};

    bool Interactable = true;  ///< Otherwise it is dimmed and does not answer.

    bool IsUsable() const { return Interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return m_Presses > 0; }
    bool IsSelected() const;
    void Select();
    /// The nearest usable widget further down the screen that can be selected.
    Widget* FindBelow() const;

    void Affect(CanvasPlace& place) const override;
    bool Catches(const CanvasPlace& place, Vec2 point) const override { return Covers(place, point); }

protected:
    /// Otherwise a drag that starts on it goes to the scroll view around it.
    virtual bool KeepsDrag() const { return false; }
    virtual bool IsSelectable() const { return true; }

    virtual void OnPress(Vec2 /*position*/) {}
    virtual void OnDrag(Vec2 /*position*/, Vec2 /*motion*/) {}
    /// Ends every press, however it ends.
    virtual void OnRelease() {}
    /// After the release, if the pointer is still on it.
    virtual void OnClick(Vec2 /*position*/) {}
    virtual void OnDeselect() {}
    /// While it is selected. Answers whether it used the stroke.
    virtual bool OnKeystroke(const Keystroke& /*stroke*/) { return false; }

private:
    friend class EventSystem;

    int m_Presses = 0;
    bool m_IsHovered = false;
};

}  // namespace platform
