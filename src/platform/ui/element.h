#pragma once

#include "platform/scene/component.h"
#include "platform/ui/placement.h"

namespace platform {

class Painter;

/// A component of an object in a canvas. It covers its object's `Rectangle`, or, without one, its parent's.
class Element : public Component {
public:
    /// Changes how its object and all below it are shown.
    virtual void Affect(CanvasPlace& /*place*/) const {}
    virtual void Paint(Painter& /*painter*/) const {}
    /// Whether a pointer at `point` stops here instead of reaching what lies behind.
    virtual bool Catches(const CanvasPlace& /*place*/, Vec2 /*point*/) const { return false; }

protected:
    static bool Covers(const CanvasPlace& place, Vec2 point) {
        return place.Area.Contains(point) && place.Clip.Contains(point);
    }
};

}  // namespace platform
