/*
 * Fits a model to a rectangle by comparing two boxes in world space, one around the rectangle's
 * corners and one around the model's enabled renderers. The start and any later change of the
 * rectangle's extent lead to Rescale, which multiplies the scale the model already has. The factor
 * is therefore relative, and has to be measured afresh for each fitting.
 */
#include "game/play/staging/canvas_element_3d.h"

#include <algorithm>
#include <cmath>

#include "platform/render/renderers/renderer.h"
#include "platform/scene/describe.h"
#include "platform/ui/rectangle.h"

namespace {

/// A model scaled to nothing could never be scaled back.
constexpr float kSmallestFittingFactor = 0.01f;

}  // namespace

void CanvasElement3D::Describe(platform::Type<CanvasElement3D>& type) {
    type.Fields(FIELD(parentTransform), FIELD(autoUpdate), FIELD(scaleOnStart), FIELD(fit), FIELD(rendererToScale));
}

void CanvasElement3D::OnStart() {
    m_LastExtent = RectangleExtent();
    if (scaleOnStart) Rescale();
}

void CanvasElement3D::OnAfterFrame() {
    if (RectangleExtent() == m_LastExtent) return;
    // Remembered even while autoUpdate is off, so turning it on later does not bring a rescale for
    // a change already past.
    m_LastExtent = RectangleExtent();
    if (autoUpdate) Rescale();
}

void CanvasElement3D::Rescale() {
    if (!parentTransform) return;
    const float factor = FittingFactor();
    // With no enabled renderer the model's size is zero and the division gives infinity or NaN,
    // which no later multiplication could undo.
    if (!std::isfinite(factor)) return;
    const bool vanishes = platform::Approximately(factor, 0);
    // A rectangle 2 high and a model 4 high give 0.5 when fitting by height, so a local scale of 3
    // becomes 1.5.
    parentTransform->SetLocalScale(parentTransform->LocalScale() * (vanishes ? kSmallestFittingFactor : factor));
}

float CanvasElement3D::FittingFactor() {
    const Vec3 room = RectangleWorldSize();
    const Vec3 model = ModelWorldSize();
    const Vec2 ratios{room.x / model.x, room.y / model.y};
    if (fit == Fit::height) return ratios.y;
    if (fit == Fit::width) return ratios.x;
    // The smaller ratio keeps the model inside on both axes: 0.5 across and 0.8 up give 0.5.
    return fit == Fit::best ? std::min(ratios.x, ratios.y) : 1;
}

Vec2 CanvasElement3D::RectangleExtent() const {
    const auto* rectangle = Object().GetComponent<platform::Rectangle>();
    return rectangle ? rectangle->Extent() : Vec2();
}

Vec3 CanvasElement3D::RectangleWorldSize() {
    platform::Bounds bounds{GetTransform().Position(), {}};
    const auto* rectangle = Object().GetComponent<platform::Rectangle>();
    if (!rectangle) return bounds.Size();
    cornersArray = rectangle->WorldCorners();
    for (const Vec3& corner : cornersArray) bounds.Encapsulate(corner);
    return bounds.Size();
}

Vec3 CanvasElement3D::ModelWorldSize() const {
    // The box grows from the parent's position, so that point counts too: renderers from 1 to 3 on
    // an axis measure 3 if the parent is at 0.
    platform::Bounds bounds{parentTransform->Position(), {}};
    for (const platform::Renderer* renderer : rendererToScale) {
        if (renderer && renderer->IsEnabled()) bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds.Size();
}
