#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "platform/math/color.h"
#include "platform/render/texture.h"

namespace platform {

enum class Shader {
    Lit,
    Unlit,
    Additive,  ///< Unlit, and added to what is behind it.
};

/// How a surface looks.
class Material : public Asset {
public:
    static void Describe(Type<Material>& type);

    Material() = default;
    explicit Material(Shader shader) : Shading(shader) {}

    Shader Shading = Shader::Lit;
    Color Tint = Color::White();  ///< An alpha below 1 makes the surface translucent.
    Color Emission = Color::Black();
    std::shared_ptr<Texture> MainTexture;
    float TileSize = 0;  ///< World units that the texture covers before it repeats; 0 stretches it over the shape.
    bool Transparent = false;  ///< Lets the texture's own alpha through.

    std::shared_ptr<Material> Copy() const;
    /// Such a surface is drawn after the opaque ones and writes no depth.
    bool IsBlended() const { return Transparent || Tint.a < 1 || Shading == Shader::Additive; }
};

}  // namespace platform
