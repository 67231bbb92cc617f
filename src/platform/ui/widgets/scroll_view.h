#pragma once

#include "platform/ui/rectangle.h"
#include "platform/ui/widgets/widget.h"

namespace platform {

/// Shows the part of its content that lies inside it; dragging and the mouse wheel move the content.
class ScrollView final : public Widget {
public:
    static void Describe(Type<ScrollView>& type);

    Ref<Rectangle> Content;   ///< Without one, the first child that has a rectangle.
    bool Horizontal = false;  ///< It scrolls sideways instead of up and down.

    /// 1 is the top, or, sideways, the right end.
    float Position() const;
    void SetPosition(float position);
    /// Positive goes towards the top or the left end.
    void TurnWheel(float notches);

    void Affect(CanvasPlace& place) const override;
    void Paint(Painter& painter) const override;

private:
    /// Pixels along the direction of scrolling.
    struct Travel {
        float Range = 0;   ///< By how much the content is longer than the view.
        float Offset = 0;  ///< How much of it lies before the view's top or left edge.
    };

    bool KeepsDrag() const override { return true; }
    bool IsSelectable() const override { return false; }
    void OnDrag(Vec2 position, Vec2 motion) override;
    void OnAfterFrame() override { ScrollTo(Measure().Offset); }

    Rectangle* FindContent() const;
    Travel Measure() const;
    void ScrollTo(float offset);
};

}  // namespace platform
