/*
 * Drives the interface under test as a person would, with mouse, wheel, fingers and keys. Methods
 * find an object by path or a touch control by name, work out its pixel from PlacementOf, feed
 * input to GetInput() and call Step() so that it takes effect. Fingers on touch controls stay in
 * m_Fingers from PutFinger until ReleaseControl, so they can be down over many calls and several
 * at once.
 */
#include "support/interface_test.h"

#include "platform/input/touch_controls.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/scroll_view.h"

using platform::GetInput;
using platform::PlacementOf;
using PointerKind = platform::PointerEvent::Kind;

namespace {

constexpr int kMostWheelTurns = 200;
constexpr int kDragSteps = 4;

std::string DescribeElementAt(Vec2 pixel) {
    const platform::Element* element = platform::EventSystem::ElementAt(pixel);
    return element ? element->Object().Path() : "nothing";
}

}  // namespace

testing::AssertionResult InterfaceTest::CanReach(std::string_view path) {
    const SceneObject& object = FindShown(path);
    const auto* widget = object.GetComponent<platform::Widget>();
    if (!widget) return testing::AssertionFailure() << object.Path() << " has no widget";
    if (!widget->IsUsable()) return testing::AssertionFailure() << object.Path() << " is switched off";

    const platform::CanvasPlace place = PlacementOf(object);
    const Vec2 pixel = place.Area.Center();
    if (!place.Clip.Contains(pixel)) return testing::AssertionFailure() << object.Path() << " is out of view";
    // Being in view is not enough: something else may cover the object, so the widget that the
    // event system finds at its centre must be this very one.
    if (platform::EventSystem::WidgetAt(pixel) == widget) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "a click on " << object.Path() << " lands on " << DescribeElementAt(pixel);
}

void InterfaceTest::Click(std::string_view path) {
    ScrollIntoView(FindShown(path));
    // A failed ASSERT_TRUE returns from Click, so no click goes to whatever lies there instead.
    ASSERT_TRUE(CanReach(path));
    ClickAt(PointOn(path));
}

void InterfaceTest::ClickAt(Vec2 pixel) {
    if (GetInput().IsPointerCaptured()) {
        // Finger 0 is free for clicks and drags, as PutFinger numbers its fingers from 1.
        GetInput().Touch(PointerKind::Down, 0, pixel);
        Step();
        GetInput().Touch(PointerKind::Up, 0, pixel);
        Step();
    } else {
        GetInput().MoveMouseTo(pixel);
        Tap(platform::KeyCode::MouseLeft);
    }
}

void InterfaceTest::Drag(Vec2 from, Vec2 to) {
    GetInput().Touch(PointerKind::Down, 0, from);
    for (int step = 1; step <= kDragSteps; ++step) {
        Step();
        // With four steps the finger goes to 25, 50, 75 and 100 percent of the way. The last move
        // and the lift share one Step().
        GetInput().Touch(PointerKind::Move, 0, Lerp(from, to, static_cast<float>(step) / kDragSteps));
    }
    GetInput().Touch(PointerKind::Up, 0, to);
    Step();
}

Vec2 InterfaceTest::PointOn(std::string_view path, Vec2 fraction) {
    // Both corners get the same fraction, so the part shrinks to a single point.
    return PartOf(PlacementOf(FindShown(path)).Area, fraction, fraction).Min();
}

void InterfaceTest::TypeText(std::string text) {
    GetInput().Type(std::move(text));
    Step();
}

void InterfaceTest::Tap(platform::KeyCode key) {
    GetInput().Press(key);
    Step();
    GetInput().Release(key);
    Step();
}

void InterfaceTest::HoldControl(const std::string& name) {
    for (const auto* button : platform::FindComponents<platform::TouchButton>()) {
        if (button->Name == name) return PutFinger(name, *button, PlacementOf(button->Object()).Area.Center());
    }
    FAIL() << "there is no touch button " << name;
}

void InterfaceTest::ReleaseControl(const std::string& name) {
    // An empty handle means that no finger was on the control; then nothing is lifted and only
    // Step() runs.
    const auto finger = m_Fingers.extract(name);
    if (finger) GetInput().Touch(PointerKind::Up, finger.mapped().Pointer, finger.mapped().Position);
    Step();
}

void InterfaceTest::TapControl(const std::string& name) {
    HoldControl(name);
    ReleaseControl(name);
}

void InterfaceTest::TiltStick(Vec2 tilt) {
    if (tilt == Vec2::Zero()) return ReleaseControl("stick");
    const auto* stick = platform::FindComponent<platform::TouchStick>();
    ASSERT_TRUE(stick) << "there is no stick";
    const platform::Rect area = PlacementOf(stick->Object()).Area;
    if (!m_Fingers.contains("stick")) PutFinger("stick", *stick, area.Center());
    // The tilt is a share of half the width: on a stick 200 pixels wide, a tilt of (1, 0) puts the
    // finger 100 pixels from the centre.
    GetInput().Touch(PointerKind::Move, m_Fingers["stick"].Pointer, area.Center() + tilt * (area.Width / 2));
    Step();
}

void InterfaceTest::Swipe(Vec2 motion) {
    for (auto* area : platform::FindComponents<platform::TouchLookArea>()) {
        if (area->As<platform::TouchButton>()) continue;
        const Vec2 start = PlacementOf(area->Object()).Area.Center();
        PutFinger("look", *area, start);
        // No Step() comes between the move and the lift, so both fall in one frame.
        GetInput().Touch(PointerKind::Move, m_Fingers["look"].Pointer, start + motion);
        return ReleaseControl("look");
    }
    FAIL() << "there is no look area";
}

const std::string& InterfaceTest::TextOf(std::string_view path) { return Get<platform::Label>(path).Text; }

SceneObject& InterfaceTest::FindShown(std::string_view path) {
    SceneObject* active = platform::FindObject(path);
    return active ? *active : Find(path);
}

void InterfaceTest::ScrollIntoView(const SceneObject& object) {
    const auto* view = object.GetComponentInParents<platform::ScrollView>();
    // Placement is read anew on each turn, as the wheel may have moved the list. Running out of
    // turns is no failure here; Click leaves the verdict to CanReach.
    for (int turn = 0; view && object.IsActive() && turn < kMostWheelTurns; ++turn) {
        const platform::Rect window = PlacementOf(view->Object()).Area;
        const Vec2 pixel = PlacementOf(object).Area.Center();
        if (window.Contains(pixel)) return;
        const Vec2 way = pixel - window.Center();
        GetInput().MoveMouseTo(window.Center());
        GetInput().TurnWheel(platform::Sign(view->Horizontal ? -way.x : way.y));
        Step();
    }
}

void InterfaceTest::PutFinger(const std::string& name, const platform::Widget& control, Vec2 pixel) {
    // A finger already there stays down and keeps its number.
    if (m_Fingers.contains(name)) return;
    // A dialog may open in the very frame of the touch.
    const bool was_in_reach = platform::EventSystem::WidgetAt(pixel) == &control;
    // Stored ahead of the check below, so that ReleaseControl can lift the finger even if that
    // check fails.
    m_Fingers[name] = {PointerKind::Down, m_NextFinger, pixel};
    GetInput().Touch(PointerKind::Down, m_NextFinger++, pixel);
    Step();
    EXPECT_TRUE(was_in_reach || control.IsPressed())
        << "a finger on " << name << " lands on " << DescribeElementAt(pixel);
}
