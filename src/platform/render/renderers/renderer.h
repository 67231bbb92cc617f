#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/math/geometry.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace platform {

/// Something that cameras draw while it is enabled. It raises the visibility hooks of its object's other components.
class Renderer : public Component {
public:
    using MaterialList = std::vector<std::shared_ptr<Material>>;

    static void Describe(Type<Renderer>& type);

    /// The first is the one drawn; an empty slot draws plain white.
    const MaterialList& Materials() const { return m_Materials; }
    void SetMaterials(MaterialList materials) { m_Materials = std::move(materials); }
    void SetMaterial(std::shared_ptr<Material> material) { m_Materials = {std::move(material)}; }
    /// The first material, which other renderers may share; null when there is none.
    const Material* SharedMaterial() const { return m_Materials.empty() ? nullptr : m_Materials.front().get(); }
    /// The first material, copied beforehand if anyone else holds it.
    Material& OwnMaterial();

    virtual Bounds WorldBounds() const = 0;

protected:
    void OnAfterRead() override;
    void OnStart() override;

private:
    MaterialList m_Materials{nullptr};

    // Shorthand for scene data, which is moved into the first material once it has been read.
    std::shared_ptr<Material> m_Material;
    std::shared_ptr<Texture> m_Texture;
    std::optional<Shader> m_Shader;
    std::optional<Color> m_Color;
    std::optional<Color> m_Emission;
    std::optional<float> m_TileSize;
    std::optional<bool> m_Transparent;
};

}  // namespace platform
