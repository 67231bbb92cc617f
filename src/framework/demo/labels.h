#pragma once

#include <string>

#include "framework/components/world_behaviour.h"
#include "platform/render/text_style.h"

namespace platform {
class Camera;
class Label;
}  // namespace platform

namespace Vorn::World {

enum class TextAlignment { Left, Center, Right };

/// A text that follows an object over the screen and fades with distance. It lives on a child named "Label".
class FloatingLabel {
public:
    std::string CameraName;  ///< Without a camera of this name nothing is shown.
    float LabelVerticalOffset = 1;
    float LabelHorizontalOffset = 0;  ///< Along the world's x.
    Color LabelColor = Color::Red();
    std::string LabelText;       ///< The object's name when left empty.
    bool ClampToScreen = false;  ///< Stays at the screen's edge while the object is out of view.
    float MaxDistance = 100;
    platform::FontStyle LabelStyle = platform::FontStyle::Bold;
    TextAlignment LabelAlignment = TextAlignment::Center;
    platform::TextPlace LabelAnchor = platform::TextPlace::Center;
    float clampBorderSize = 0.05f;  ///< A share of the screen.

protected:
    template <class Holder>
    static void DescribeLabel(platform::Type<Holder>& type);

    void CreateLabel(SceneObject& object);
    void UpdateLabel(const Vec3& position);

private:
    platform::Label& AddTextElement(SceneObject& holder) const;
    bool IsInSight(const Vec3& position) const;
    Vec2 ViewportPointOf(Vec3 position) const;

    Ref<platform::Camera> m_LabelCamera;
    Ref<platform::Label> m_TextElement;
};

/// The label as a framework component.
class VornWorldLabel : public VornWorldBehaviour, public FloatingLabel {
public:
    static void Describe(platform::Type<VornWorldLabel>& type);

protected:
    void OnCreate() override;
    void OnFrame() override { UpdateLabel(GetTransform().Position()); }
};

/// The label as a plain component.
class VornObjectLabel : public platform::Component, public FloatingLabel {
public:
    static void Describe(platform::Type<VornObjectLabel>& type);

protected:
    void OnCreate() override { CreateLabel(Object()); }
    void OnFrame() override { UpdateLabel(GetTransform().Position()); }
};

}  // namespace Vorn::World
