/*
 * Shows a text over a scene object by projecting its position into a named camera's viewport.
 * Creation finds or builds the text element on a child object and looks the camera up once; each
 * frame then decides whether the label is in sight, fades it and moves its anchor. Two component
 * types share this logic and differ only in their base class.
 */
#include "framework/demo/labels.h"

#include <algorithm>

#include "platform/render/camera.h"
#include "platform/scene/describe.h"
#include "platform/ui/canvas.h"
#include "platform/ui/elements/label.h"
#include "platform/ui/rectangle.h"

namespace Vorn::World {
namespace {

constexpr const char* kLabelObjectName = "Label";
constexpr Vec2 kLabelArea{320, 60};

platform::Camera* FindCameraNamed(const std::string& name) {
    for (platform::Camera* camera : platform::Camera::All()) {
        if (camera->Object().Name() == name) return camera;
    }
    return nullptr;
}

/// The anchors run row by row through three by three places, from the upper left.
Vec2 PivotOf(platform::TextPlace anchor) {
    // Place 5 is column 2 of row 1, giving (2, 1) / 2 = (1, 0.5); rows are flipped because y grows
    // upwards.
    const int place = static_cast<int>(anchor);
    return Vec2(place % 3, 2 - place / 3) / 2;
}

}  // namespace

// Defined in the source and not the header, so it can only be instantiated here, as both
// `Describe` functions below do.
template <class Holder>
void FloatingLabel::DescribeLabel(platform::Type<Holder>& type) {
    type.Fields(FIELD(CameraName), FIELD(LabelVerticalOffset), FIELD(LabelHorizontalOffset), FIELD(LabelColor),
                FIELD(LabelText), FIELD(ClampToScreen), FIELD(MaxDistance), FIELD(LabelStyle), FIELD(LabelAlignment),
                FIELD(LabelAnchor), FIELD(clampBorderSize));
}

void FloatingLabel::CreateLabel(SceneObject& object) {
    SceneObject* holder = object.FindChild(kLabelObjectName);
    if (!holder) holder = &platform::CreateObject(kLabelObjectName, &object);
    m_TextElement = holder->GetComponent<platform::Label>();
    // An element already on the child keeps its own alignment and font style, since only a new one
    // is set up from those fields.
    if (!m_TextElement) m_TextElement = &AddTextElement(*holder);

    m_LabelCamera = FindCameraNamed(CameraName);
    if (LabelText.empty()) LabelText = object.Name();
}

platform::Label& FloatingLabel::AddTextElement(SceneObject& holder) const {
    using enum platform::FontStyle;
    holder.GetOrAddComponent<platform::Canvas>();
    auto& area = holder.GetOrAddComponent<platform::Rectangle>();
    area.Size = kLabelArea;
    area.Pivot = PivotOf(LabelAnchor);

    auto& text = holder.AddComponent<platform::Label>();
    // Left, center and right become 0, 0.5 and 1.
    text.Align = platform::Anchor::At({static_cast<int>(LabelAlignment) / 2.0f, area.Pivot->y});
    text.Tint = LabelColor;
    text.Bold = LabelStyle == Bold || LabelStyle == BoldItalic;
    text.Italic = LabelStyle == Italic || LabelStyle == BoldItalic;
    return text;
}

void FloatingLabel::UpdateLabel(const Vec3& position) {
    if (!m_TextElement) return;
    m_TextElement->Text = LabelText;
    m_TextElement->SetEnabled(IsInSight(position));
    // Also guards the camera used below, as the label is never in sight without one.
    if (!m_TextElement->IsEnabled()) return;

    const float distance = std::max(Distance(m_LabelCamera->GetTransform().Position(), position), 1.0f);
    // Fades linearly: at 25 of a `MaxDistance` of 100 the alpha is 0.75.
    m_TextElement->Tint = LabelColor.WithAlpha(1 - distance / MaxDistance);
    auto& area = m_TextElement->Object().GetOrAddComponent<platform::Rectangle>();
    area.Anchor = platform::Anchor::At(ViewportPointOf(position));
}

bool FloatingLabel::IsInSight(const Vec3& position) const {
    if (!m_LabelCamera || !m_LabelCamera->IsActiveAndEnabled()) return false;
    const Transform& eye = m_LabelCamera->GetTransform();
    const Vec3 heading = position - eye.Position();
    return heading.Length() < MaxDistance && (ClampToScreen || Angle(eye.Forward(), heading) < 90);
}

Vec2 FloatingLabel::ViewportPointOf(Vec3 position) const {
    if (ClampToScreen) {
        const Transform& eye = m_LabelCamera->GetTransform();
        const Vec3 seen = eye.InverseTransformPoint(position);
        // A point behind the camera is brought to depth 1 in front, because projecting it as it
        // stands would give a mirrored place.
        position = eye.TransformPoint(seen.WithZ(std::max(seen.z, 1.0f)));
    }
    const Vec3 offset(LabelHorizontalOffset, LabelVerticalOffset, 0);
    const Vec3 point = m_LabelCamera->ToViewport(position + offset);
    if (!ClampToScreen) return {point.x, point.y};
    // With a border of 0.05, an x of 1.3 becomes 0.95.
    return {platform::Clamp(point.x, clampBorderSize, 1 - clampBorderSize),
            platform::Clamp(point.y, clampBorderSize, 1 - clampBorderSize)};
}

void VornWorldLabel::Describe(platform::Type<VornWorldLabel>& type) {
    type.Extends<VornWorldBehaviour>();
    DescribeLabel(type);
}

void VornWorldLabel::OnCreate() {
    VornWorldBehaviour::OnCreate();
    CreateLabel(Object());
}

void VornObjectLabel::Describe(platform::Type<VornObjectLabel>& type) { DescribeLabel(type); }

}  // namespace Vorn::World
