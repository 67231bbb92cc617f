#pragma once

#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {

enum class LookInvisibleType { None, AllRenderer, SkinnedMeshRendererOnly, ShaderManipulation };

}  // namespace EnumTypes

inline namespace Objects {

/// Whether a behaviour rule hides the creature.
class LookDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<LookDataObject>& type);

    LookDataObject() = default;
    /// Leaves `Foldout`.
    explicit LookDataObject(const LookDataObject* source);

    bool UseInvisibility = false;
    LookInvisibleType InvisibilityType = LookInvisibleType::None;  ///< Every kind hides all renderers.
};

/// Applies a rule's look to its owner.
class LookObject : public VornOwnerObject {
public:
    LookObject() = default;
    explicit LookObject(SceneObject* owner) { Init(owner); }

    using VornOwnerObject::Init;
    void Init(SceneObject* owner) { SetOwner(owner); }

    /// A look that is not enabled leaves the renderers as they are.
    void Adapt(const LookDataObject* look) const;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
