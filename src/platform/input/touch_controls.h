#pragma once

#include <string>
#include <vector>

#include "platform/ui/widgets/widget.h"

namespace platform {

/// A widget that feeds `Controls`. It is there only while all its groups are switched on in the layout above it.
class TouchControl : public Widget {
public:
    static void Describe(Type<TouchControl>& type);

    std::vector<std::string> Groups;

    void Affect(CanvasPlace& place) const override;

protected:
    bool KeepsDrag() const override { return true; }
    bool IsSelectable() const override { return false; }
};

/// Holds two axes at the finger's offset from its centre, and draws its knob there.
class TouchStick final : public TouchControl {
public:
    static void Describe(Type<TouchStick>& type);

    std::string AxisX = "Horizontal";
    std::string AxisY = "Vertical";
    float DeadZone = 0.1f;  ///< A fraction of its radius.

    void Paint(Painter& painter) const override;

private:
    void OnPress(Vec2 position) override;
    void OnDrag(Vec2 position, Vec2) override { OnPress(position); }
    void OnRelease() override { Tilt({}); }
    void OnDisable() override { Tilt({}); }
    void Tilt(Vec2 tilt);

    Vec2 m_Tilt;
};

/// Turns a drag into the look axes.
class TouchLookArea : public TouchControl {
public:
    static void Describe(Type<TouchLookArea>& type);

    float Sensitivity = 0.04f;  ///< Axis units for a drag of one canvas unit.

protected:
    void OnDrag(Vec2 position, Vec2 motion) override;
};

/// Holds a named button. The finger on it can go on aiming.
class TouchButton final : public TouchLookArea {
public:
    static void Describe(Type<TouchButton>& type);

    std::string Name;

private:
    void OnPress(Vec2) override { Hold(true); }
    void OnRelease() override { Hold(m_IsHeld && IsPressed()); }
    void OnDisable() override { Hold(false); }
    void Hold(bool held);

    bool m_IsHeld = false;
};

}  // namespace platform
