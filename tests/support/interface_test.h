#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "platform/input/input.h"
#include "platform/ui/widgets/widget.h"
#include "support/scene_test.h"

/// A scene test with a person's hands. Everything goes in where the window puts it and takes frames, and the test
/// fails where a person could not do it.
class InterfaceTest : public SceneTest {
protected:
    /// Whether the widget on the active object at that path is usable, on the screen and not covered.
    testing::AssertionResult CanReach(std::string_view path);
    /// With the mouse, or with a finger while the pointer is captured. A list is scrolled to it first.
    void Click(std::string_view path);
    void ClickAt(Vec2 pixel);
    void Drag(Vec2 from, Vec2 to);
    /// The pixel at that fraction of the element's rectangle.
    Vec2 PointOn(std::string_view path, Vec2 fraction = {0.5f, 0.5f});

    /// Into the field that has the focus.
    void TypeText(std::string text);
    void Tap(platform::KeyCode key);

    /// Puts a finger on the touch button of that name ("Attack") until `ReleaseControl`.
    void HoldControl(const std::string& name);
    void ReleaseControl(const std::string& name);
    void TapControl(const std::string& name);
    /// Keeps a finger on the stick; zero lifts it.
    void TiltStick(Vec2 tilt);
    /// Drags over the look area by that many pixels, within one frame.
    void Swipe(Vec2 motion);

    /// The text of the label on that object.
    const std::string& TextOf(std::string_view path);

private:
    SceneObject& FindShown(std::string_view path);
    void ScrollIntoView(const SceneObject& object);
    void PutFinger(const std::string& name, const platform::Widget& control, Vec2 pixel);

    std::map<std::string, platform::PointerEvent> m_Fingers;
    int m_NextFinger = 1;
};
