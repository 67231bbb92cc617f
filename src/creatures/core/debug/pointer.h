#pragma once

#include <string>
#include <string_view>

#include "creatures/forward.h"
#include "framework/objects/settings_objects.h"
#include "platform/render/mesh.h"

namespace Vorn::Creatures::inline Objects {

/// A translucent marker in the scene, which exists only while it is enabled.
class PointerObject : public VornObject {
public:
    static constexpr const char* kDefaultName = "Pointer";
    static constexpr Vec3 kDefaultSize{0.5f, 0.5f, 0.5f};

    static void Describe(platform::Type<PointerObject>& type);

    PointerObject() = default;
    explicit PointerObject(const Color& color, std::string_view name = {}) : PointerObject(kDefaultSize, color, name) {}
    PointerObject(const Vec3& size, const Color& color, std::string_view name);

    Color PointerColor{1, 0, 0, 0.2f};
    std::string PointerName = kDefaultName;
    Vec3 PointerSize = kDefaultSize;

    bool Enabled() const { return m_Enabled; }
    void SetEnabled(bool enabled);
    platform::Shape PointerType() const { return m_PointerType; }
    void SetPointerType(platform::Shape shape);

    /// Makes the marker if need be, and brings its looks up to date. Null while disabled.
    SceneObject* Pointer();
    void DestroyPointer();

    /// Zero while disabled.
    Vec3 Position();
    /// Stands the marker on that point.
    void SetPosition(const Vec3& position);

private:
    bool m_Enabled = false;
    platform::Shape m_PointerType = platform::Shape::Cylinder;
    Ref<SceneObject> m_Pointer;
};

}  // namespace Vorn::Creatures::inline Objects
