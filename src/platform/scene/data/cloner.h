#pragma once

#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/scene/ref.h"

namespace platform {

class Component;
class SceneObject;

/// Copies a tree of objects and knows which copy stands for which source.
class Cloner {
public:
    /// The copy lies outside the scene, and no hook but the after-read ones has run on it.
    SceneObject& CopyTree(const SceneObject& source);

    /// The copy of something inside the source; anything else stands for itself.
    Referable* Redirect(Referable* target) const;

private:
    SceneObject& CopyShape(const SceneObject& source, SceneObject* parent);

    std::unordered_map<const Referable*, Referable*> m_Copies;
    std::vector<std::pair<Component*, const Component*>> m_Components;
};

}  // namespace platform
