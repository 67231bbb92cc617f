/*
 * Checks that keys, mouse and touch controls reach the game through the same named axes and
 * buttons. Input is queued between frames and becomes visible at the next Step, so the order of
 * presses, steps and checks is part of each test. The fixture's screen holds a look area, a stick,
 * a fire button and a dialog that starts closed.
 */
#include "platform/input/controls.h"

#include "platform/input/touch_layout.h"
#include "platform/ui/event_system.h"
#include "support/interface_test.h"

namespace {

using namespace platform;

class ControlsTest : public InterfaceTest {
protected:
    ControlsTest() {
        Load(R"({ "name": "Hud", "components": { "Canvas": {}, "TouchLayout": {} }, "children": [
            { "name": "look", "components": { "TouchLookArea": { "Sensitivity": 0.5 } } },
            { "name": "stick", "components": {
                "Rectangle": { "Anchor": "BottomLeft", "Size": [200, 200] }, "TouchStick": {} } },
            { "name": "fire", "components": { "Rectangle": { "Anchor": "BottomRight", "Size": [100, 100] },
                "TouchButton": { "Name": "Attack", "Groups": ["Gameplay", "Attack"] } } },
            { "name": "pause", "active": false, "components": { "Dialog": {} } } ] })");
        Step();
    }

    static Vec2 Axes(const char* x, const char* y) { return {GetControls().Axis(x), GetControls().Axis(y)}; }
};

TEST_F(ControlsTest, AKeyGoesDownOnceAndATapWithinOneFrameIsNotLost) {
    GetInput().Press(KeyCode::A);
    EXPECT_FALSE(KeyHeld(KeyCode::A));
    Step();
    EXPECT_TRUE(KeyWentDown(KeyCode::A));
    // A second press of a key that is still held must not count as going down again.
    GetInput().Press(KeyCode::A);
    GetInput().Press(KeyCode::W);
    // W and the up arrow both push the same axis, which still stops at 1.
    GetInput().Press(KeyCode::ArrowUp);
    GetInput().Press(KeyCode::Space);
    // Pressed and released before the next frame, the key still counts as held for that one frame.
    GetInput().Release(KeyCode::Space);
    Step();
    EXPECT_FALSE(KeyWentDown(KeyCode::A));
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vec2(-1, 1));
    EXPECT_TRUE(GetControls().IsHeld("Jump"));
    GetInput().ReleaseAllKeys();
    Step();
    EXPECT_TRUE(KeyWentUp(KeyCode::A));
    EXPECT_FALSE(GetControls().IsHeld("Jump"));
}

TEST_F(ControlsTest, ThreeFingersMoveLookAndFireAtOnce) {
    // The tilt of 3 is limited to 1 on the axis.
    TiltStick({0, 3});
    HoldControl("Attack");
    EXPECT_TRUE(GetControls().WentDown("Attack"));
    Swipe({10, -4});
    // The swipe is multiplied by the look area's sensitivity of 0.5. Unlike the stick, it counts
    // for one frame only and is zero again after the next.
    EXPECT_EQ(Axes("Mouse X", "Mouse Y"), Vec2(5, -2));
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vec2(0, 1));
    EXPECT_TRUE(GetControls().IsHeld("Attack"));
    EXPECT_FALSE(GetControls().WentDown("Attack"));

    ReleaseControl("Attack");
    EXPECT_TRUE(GetControls().WentUp("Attack"));
    EXPECT_EQ(Axes("Mouse X", "Mouse Y"), Vec2::Zero());
    TiltStick({0.05f, 0});
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vec2::Zero()) << "inside the dead zone";
}

TEST_F(ControlsTest, AControlIsGoneWithItsGroupAndLetsGoWhenDestroyed) {
    TiltStick({1, 0});
    HoldControl("Attack");
    // The button belongs to two groups, and switching one of them off is enough to remove it.
    GetControls().Layout()->SetSwitch("Attack", false);
    GetControls().Layout()->ApplySwitches();
    EXPECT_FALSE(CanReach("fire"));
    // The fingers are still down when the scene goes away, so the controls themselves have to let
    // go, or the player would keep walking and firing in the next scene.
    Load("[]");
    Step();
    EXPECT_FALSE(GetControls().IsHeld("Attack"));
    EXPECT_EQ(Axes("Horizontal", "Vertical"), Vec2::Zero());
    EXPECT_FALSE(GetInput().IsPointerCaptured());
}

TEST_F(ControlsTest, TheMouseAimsAndFiresOnlyWhileCaptured) {
    // Reports whether a mouse movement reached the look axis, and checks that the click fired in
    // just the same cases. It releases the button at the end so that each call starts alike.
    const auto aims_and_fires = [&] {
        GetInput().MoveMouseBy({100, 0});
        GetInput().Press(KeyCode::MouseLeft);
        Step();
        const bool aims = GetControls().Axis("Mouse X") > 0;
        EXPECT_EQ(GetControls().IsHeld("Attack"), aims);
        GetInput().Release(KeyCode::MouseLeft);
        Step();
        return aims;
    };
    EXPECT_TRUE(aims_and_fires());
    Tap(KeyCode::Escape);
    EXPECT_FALSE(aims_and_fires()) << "this click only takes the pointer back";
    EXPECT_TRUE(aims_and_fires());

    Find("pause").SetActive(true);
    Step();
    EXPECT_FALSE(aims_and_fires());
    // No frame passes between closing the dialog and the key, so both arrive in the same one.
    Find("pause").SetActive(false);
    Tap(KeyCode::Escape);
    EXPECT_TRUE(aims_and_fires()) << "the Escape that closes a dialog does not free the pointer";
}

}  // namespace
