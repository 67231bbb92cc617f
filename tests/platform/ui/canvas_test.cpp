/*
 * Loads small interfaces from JSON text, plays pointer, key and text input on them, and checks
 * where elements lie, what is painted and which events come out. `CanvasTest` wraps the given
 * children in a canvas and gathers the events of their state machines into one string, so a single
 * comparison covers both what happened and in what order. Positions are in pixels from the bottom
 * left corner, with y upwards, and the numbers start from a 1280 by 720 screen. The last test goes
 * past the canvas to a collider in the scene.
 */
#include <cmath>

#include "platform/machines/state_machine.h"
#include "platform/render/screen.h"
#include "platform/scene/types/enum_names.h"
#include "platform/ui/elements/bar.h"
#include "platform/ui/elements/dialog.h"
#include "platform/ui/elements/image.h"
#include "platform/ui/event_system.h"
#include "platform/ui/painter.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/dropdown.h"
#include "platform/ui/widgets/input_field.h"
#include "platform/ui/widgets/scroll_view.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/toggle.h"
#include "support/interface_test.h"

namespace {

using namespace platform;

class CanvasTest : public InterfaceTest {
protected:
    CanvasTest() {
        // A row has a state machine so that its clicks are heard, and a size of 200 by 50 on which
        // the expected positions in the tests rest.
        ProvideFile("templates/row.json", R"({ "components": {
            "Rectangle": { "Size": [200, 50] }, "Image": {}, "Button": {}, "StateMachine": {} } })");
    }

    /// Every event that reaches a machine is noted in `Heard` as "object:event ".
    void LoadCanvas(const std::string& children) {
        Load(R"({ "name": "Canvas", "components": { "Canvas": {} }, "children": [)" + children + "] }");
        // Hidden objects are included because some tests show them later and expect to hear them.
        // A machine added after loading would not be heard.
        for (StateMachine* machine : Find("Canvas").GetComponentsInChildren<StateMachine>(Inactive::Include)) {
            machine->Received.Subscribe(*machine, [this, machine](const std::string& event) {
                Heard += machine->Object().Name() + ':' + event + ' ';
            });
        }
    }
    Rect AreaOf(std::string_view path) { return PlacementOf(Find(path)).Area; }

    // Grows through the whole test and is never cleared, so an expected text lists the events
    // since loading, with a blank after the last one too.
    std::string Heard;
};

TEST_F(CanvasTest, AnchorsFollowTheScreenAndScaleWithItsTighterSide) {
    LoadCanvas(R"(
        { "name": "corner", "components": { "Rectangle": { "Anchor": "TopRight", "Position": [-20, -10], "Size": [100, 40] } } },
        { "name": "margin", "components": { "Rectangle": { "Anchor": "Fill", "Size": [-40, -40] } } },
        { "name": "grown", "scale": 2, "components": { "Rectangle": { "Size": [100, 40] } } })");
    // The offset and the pivot are both taken from the corner: 1280 - 20 - 100 = 1160 and 720 - 10
    // - 40 = 670.
    EXPECT_EQ(AreaOf("corner"), (Rect{1160, 670, 100, 40}));
    EXPECT_EQ(AreaOf("grown"), (Rect{540, 320, 200, 80}));
    // The width grows by 1.875 and the height by 1.5, and the smaller factor scales everything.
    // The corner's offset of 20 becomes 30, so its left edge is at 2400 - 30 - 150 = 2220.
    SetScreenSize(2400, 1080);
    EXPECT_EQ(AreaOf("corner"), (Rect{2220, 1005, 150, 60}));
    // A filling element's size is added to that of its parent: -40 leaves 20 on either side, which
    // is 30 after scaling.
    EXPECT_EQ(AreaOf("margin"), (Rect{30, 30, 2340, 1020}));
}

TEST_F(CanvasTest, AGridSkipsHiddenChildrenAndFitsItsContent) {
    LoadCanvas(R"({ "name": "grid", "components": {
            "Rectangle": { "Anchor": "TopLeft", "Size": [500, 0] },
            "Layout": { "Flow": "Grid", "Spacing": 10, "Padding": 5, "Align": "TopLeft", "FitsContent": true } },
        "children": [ { "template": "row", "name": "a" }, { "template": "row", "name": "off", "active": false },
                      { "template": "row", "name": "b" }, { "template": "row", "name": "c" } ] })");
    // Inside the padding 490 is left, enough for two rows of 200 with 10 between them but not for
    // three. The three visible children make two lines, so the height is 5 + 50 + 10 + 50 + 5 =
    // 120, measured down from the top at 720.
    EXPECT_EQ(AreaOf("grid"), (Rect{0, 600, 500, 120}));
    EXPECT_EQ(AreaOf("b"), (Rect{215, 665, 200, 50}));
    EXPECT_EQ(AreaOf("c"), (Rect{5, 605, 200, 50}));
    EXPECT_EQ(Get<Button>("a").FindBelow(), &Get<Button>("c"));
    EXPECT_EQ(Get<Button>("c").FindBelow(), nullptr);
}

TEST_F(CanvasTest, AClickLandsOnTheTopmostActiveElementOnly) {
    LoadCanvas(
        R"({ "template": "row", "name": "raised", "active": false, "components": { "Canvas": { "Depth": 101 } } },
        { "template": "row", "name": "under" },
        { "template": "row", "name": "over", "children": [ { "name": "icon", "components": { "Image": {} } } ] },
        { "name": "text", "components": { "Label": { "Text": "lets clicks through" } } })");
    const Vec2 middle = PointOn("under");
    // All the elements lie on the same point. The click hits the icon and goes up to the button of
    // "over", while the label on top lets it through.
    ClickAt(middle);
    EXPECT_FALSE(CanReach("under"));
    Get<Button>("over").Interactable = false;
    // A button that is not interactable still covers what lies behind it, so this click is heard
    // by nobody.
    ClickAt(middle);
    Find("over").SetActive(false);
    ClickAt(middle);
    // The pointer is let go 100 above the middle, outside a row that reaches 25 up, so the press
    // does not become a click.
    Drag(middle, middle + Vec2(0, 100));
    Find("raised").SetActive(true);
    // "raised" comes first in the list and would lie at the bottom; its canvas depth puts it on
    // top.
    ClickAt(middle);
    EXPECT_EQ(Heard, "over:click under:click raised:click ");
}

TEST_F(CanvasTest, ADialogKeepsClicksAndShortcutsFromWhatIsBehindIt) {
    LoadCanvas(R"({ "template": "row", "name": "pause", "components": {
            "Button": { "Key": "Escape" }, "StateMachine": { "On": { "click": { "show": "dialog" } } } } },
        { "template": "row", "name": "item", "components": {
            "Button": { "Key": "Digit1" }, "Rectangle": { "Anchor": "Left" } } },
        { "name": "dialog", "active": false, "components": { "Dialog": {} }, "children": [
            { "template": "row", "name": "resume", "components": { "Button": { "Key": "Escape" },
                "StateMachine": { "On": { "click": { "call": "Dialog.Close", "on": ".." } } } } } ] })");
    GetInput().Press(KeyCode::Escape);
    // The key is still down from the press before. If this counted as a new press, it would click
    // "resume", which has the same shortcut, and close the dialog again.
    Tap(KeyCode::Escape);
    EXPECT_TRUE(Dialog::IsAnyOpen()) << "a key that repeats clicks once";
    // Neither this key nor the click after it may reach "item" while the dialog is open. It is
    // anchored to the left, so "resume" in the middle does not lie over it.
    Tap(KeyCode::Digit1);
    ClickAt(PointOn("item"));
    Tap(KeyCode::Escape);
    // The same key works again once the dialog is closed, which shows that it was the dialog that
    // held it back.
    Tap(KeyCode::Digit1);
    EXPECT_EQ(Heard, "pause:click resume:click item:click ");
}

TEST_F(CanvasTest, ADragScrollsAListWithoutClickingItsRows) {
    LoadCanvas(
        R"({ "name": "list", "components": { "Rectangle": { "Size": [200, 100] }, "ScrollView": {} }, "children": [
        { "name": "content", "components": { "Rectangle": { "Anchor": "Fill", "Pivot": [0, 0] }, "Layout": { "FitsContent": true } },
          "children": [ { "template": "row", "name": "a" }, { "template": "row", "name": "b" },
                        { "template": "row", "name": "c" }, { "template": "row", "name": "d" } ] } ] })");
    ScrollView& list = Get<ScrollView>("list");
    // Position 1 is the top of the list. Its four rows are 200 high in a view of 100, so "d" lies
    // below the view and the click on its place is not heard.
    list.SetPosition(1);
    ClickAt(PointOn("d"));
    Drag(PointOn("b"), PointOn("b") + Vec2(0, 40));
    // Dragging up by 40 of the 100 that can be scrolled takes the position from 1 to 0.6.
    EXPECT_FLOAT_EQ(list.Position(), 0.6f);
    Drag(PointOn("b"), PointOn("b") - Vec2(0, 300));
    // A pull far beyond the top stops at 1.
    EXPECT_FLOAT_EQ(list.Position(), 1);
    EXPECT_EQ(Heard, "");

    // A movement of 4 pixels is still a click, unlike the 40 above.
    Drag(PointOn("a"), PointOn("a") + Vec2(0, 4));
    Click("d");
    EXPECT_EQ(Heard, "a:click d:click ");
    // The last shape painted is cut to the list's area, so rows outside the view do not show.
    EXPECT_EQ(PaintCanvases().back().Clip, AreaOf("list"));
}

TEST_F(CanvasTest, AFieldTakesUtf8ByWholeCharactersAndKeepsShortcutsToItself) {
    LoadCanvas(R"({ "template": "row", "name": "item", "components": { "Button": { "Key": "Digit1" } } },
        { "name": "field", "components": { "InputField": { "MaxLength": 4 }, "StateMachine": {} } })");
    // A reference to the field's own text, so the checks below see it as it changes.
    const std::string& text = Get<InputField>("field").Text;
    // The field has not been clicked yet, so this text goes nowhere.
    TypeText("early");
    Click("field");
    // The line break is dropped and the x is one character too many. The four that stay take 2 + 2
    // + 3 + 2 = 9 bytes, so `MaxLength` counts characters and not bytes.
    TypeText("Çı\n€ğx");
    EXPECT_EQ(text, "Çı€ğ");
    // While the field is being edited the key must not click "item", which would show up in
    // `Heard`.
    Tap(KeyCode::Digit1);
    // Takes away the whole ğ, both of its bytes.
    Tap(KeyCode::Backspace);
    // Submitting also ends the editing, so the text typed next is ignored.
    Tap(KeyCode::Return);
    TypeText("late");
    EXPECT_EQ(text, "Çı€");
    EXPECT_EQ(Heard, "field:changed field:changed field:submit ");
}

TEST_F(CanvasTest, SliderToggleAndDropdownFollowThePointer) {
    LoadCanvas(R"(
        { "name": "drop", "components": { "Rectangle": { "Position": [0, 50], "Size": [200, 50] },
            "Dropdown": { "Options": ["Fast", "Good"], "Index": 1 }, "StateMachine": {} } },
        { "name": "toggle", "components": { "Rectangle": { "Size": [200, 50] }, "Toggle": {}, "StateMachine": {} } },
        { "name": "slider", "components": { "Rectangle": { "Anchor": "BottomLeft", "Size": [120, 20] },
            "Slider": { "Max": 10, "Step": 0.5 } } })");
    Click("drop");
    // The open list hangs over the toggle, just below the dropdown, so this click picks the first
    // option and leaves the toggle alone.
    ClickAt(PointOn("toggle"));
    EXPECT_EQ(Get<Dropdown>("drop").Caption(), "Fast");
    Click("toggle");
    EXPECT_TRUE(Get<Toggle>("toggle").IsOn);
    EXPECT_EQ(Heard, "drop:changed toggle:changed ");

    // The pointer ends far above the slider, which is 20 high: a drag that began on it goes on
    // following x wherever the pointer is.
    Drag({20, 10}, {86, 200});
    EXPECT_EQ(Get<Slider>("slider").Value(), 7.5f);
}

TEST_F(CanvasTest, ABarPaintsItsValueOrItsFill) {
    LoadCanvas(
        R"({ "name": "bar", "components": { "Rectangle": { "Size": [200, 10] }, "Bar": { "Max": 10, "Value": 4 } } })");
    // Paints anew on every call, so it sees the latest change. The bar's filled part has to be the
    // last shape painted, and a panel, or `std::get` throws.
    const auto painted_width = [] { return std::get<PanelShape>(PaintCanvases().back().Shape).Area.Width; };
    EXPECT_FLOAT_EQ(painted_width(), 80);
    Get<Bar>("bar").SetFill(0.555f);
    EXPECT_FLOAT_EQ(painted_width(), 111);
    // 12 is over the maximum of 10, so the bar is full at 200 and not 240 wide. Setting a value
    // also replaces the fill set before.
    Get<Bar>("bar").SetValue(12);
    EXPECT_FLOAT_EQ(painted_width(), 200);
}

// Compares with some tolerance, since the expected rectangles are written with at most three
// decimals. On failure it prints both rectangles.
testing::AssertionResult IsNear(const Rect& actual, const Rect& expected) {
    const auto corners = [](const Rect& rect) { return std::vector{rect.X, rect.Y, rect.Width, rect.Height}; };
    const std::vector<float> got = corners(actual);
    const std::vector<float> wanted = corners(expected);
    for (std::size_t i = 0; i < got.size(); ++i) {
        if (std::abs(got[i] - wanted[i]) > 0.01f) {
            return testing::AssertionFailure()
                   << testing::PrintToString(got) << " is not " << testing::PrintToString(wanted);
        }
    }
    return testing::AssertionSuccess();
}

class ImageFitTest : public CanvasTest {
protected:
    /// 16:9, as the menu's backdrop.
    ImageFitTest() { ProvideFile("sprites/wide.svg", R"(<svg width="1600" height="900"></svg>)"); }
};

TEST_F(ImageFitTest, ASpriteIsStretchedContainedOrCutToCoverItsRectangle) {
    LoadCanvas(R"({ "name": "square", "components": {
        "Rectangle": { "Size": [400, 400] }, "Image": { "Sprite": "sprites/wide" } } })");
    const Rect screen{0, 0, 1280, 720};
    const Rect square{440, 160, 400, 400};
    // Contain scales the 1600 by 900 sprite by 400 / 1600 to 400 by 225, centred at y = 160 + 175
    // / 2. Cover scales it by 400 / 900 to a width of 711.111, which sticks out by 155.556 on
    // either side; only there is the clip the rectangle itself.
    const struct {
        Image::Fitting Fit;
        Rect Area;
        Rect Clip;
    } cases[] = {{Image::Fitting::Stretch, square, screen},
                 {Image::Fitting::Contain, {440, 247.5f, 400, 225}, screen},
                 {Image::Fitting::Cover, {284.444f, 160, 711.111f, 400}, square}};
    for (const auto& [fit, area, clip] : cases) {
        Get<Image>("square").Fit = fit;
        const PaintedShape painted = PaintCanvases().back();
        EXPECT_TRUE(IsNear(std::get<PanelShape>(painted.Shape).Area, area)) << EnumName(fit);
        EXPECT_EQ(painted.Clip, clip) << EnumName(fit);
    }
}

TEST_F(ImageFitTest, ACoveringBackdropFillsAnyWindowInProportionAndCentred) {
    Load(
        R"({ "name": "Backdrop", "components": { "Canvas": {}, "Image": { "Sprite": "sprites/wide", "Fit": "Cover" } } })");
    // The first window has the sprite's proportions and fits exactly. A width of 2340 needs a
    // height of 1316.25, so 118.125 is lost above and below; the square window loses 272.222 on
    // the left and right instead.
    const struct {
        int Width;
        int Height;
        Rect Area;
    } windows[] = {{1280, 720, {0, 0, 1280, 720}},
                   {2340, 1080, {0, -118.125f, 2340, 1316.25f}},
                   {700, 700, {-272.222f, 0, 1244.444f, 700}}};
    for (const auto& [width, height, area] : windows) {
        SetScreenSize(width, height);
        const PaintedShape painted = PaintCanvases().back();
        EXPECT_TRUE(IsNear(std::get<PanelShape>(painted.Shape).Area, area)) << width << 'x' << height;
        EXPECT_EQ(painted.Clip, (Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}));
    }
}

// Notes the pointer callbacks in the order they come, so that missing, extra and misplaced calls
// show in one comparison.
class PointerSpy : public Component {
public:
    std::string Seen;

    void OnPointerEnter() override { Seen += "enter "; }
    void OnPointerExit() override { Seen += "exit "; }
    void OnPointerDown() override { Seen += "down "; }
    void OnPointerClick() override { Seen += "click "; }
};

TEST_F(CanvasTest, CollidersGetThePointerUnlessTheInterfaceCoversThem) {
    Load(R"([ { "name": "eye", "tag": "MainCamera", "components": { "Camera": {} } },
        { "name": "crate", "position": [0, 0, 5], "components": { "BoxCollider": {} } },
        { "name": "cover", "active": false, "components": { "Canvas": {}, "Image": {} } } ])");
    const PointerSpy& spy = Find("crate").AddComponent<PointerSpy>();
    // Misses the crate, which stands straight ahead of the camera in the middle of the screen, so
    // nothing is noted.
    ClickAt({10, 10});
    ClickAt(ScreenSize() / 2);
    Find("cover").SetActive(true);
    // The cover now takes the pointer: the crate is told that it left and gets neither the press
    // nor the click.
    ClickAt(ScreenSize() / 2);
    EXPECT_EQ(spy.Seen, "enter down click exit ");
}

}  // namespace
