/*
 * Names the material's data fields and duplicates materials.
 */
#include "platform/render/material.h"

#include "platform/scene/describe.h"

namespace platform {

void Material::Describe(Type<Material>& type) {
    type.Fields(FIELD_AS("Shader", Shading), FIELD_AS("Color", Tint), FIELD(Emission), FIELD_AS("Texture", MainTexture),
                FIELD(TileSize), FIELD(Transparent));
}

// Copies field by field, so a new field must be added here too or the copy keeps its default. The
// texture is shared with the original, not duplicated.
std::shared_ptr<Material> Material::Copy() const {
    auto copy = std::make_shared<Material>(Shading);
    copy->SetName(Name());
    copy->Tint = Tint;
    copy->Emission = Emission;
    copy->MainTexture = MainTexture;
    copy->TileSize = TileSize;
    copy->Transparent = Transparent;
    return copy;
}

}  // namespace platform
