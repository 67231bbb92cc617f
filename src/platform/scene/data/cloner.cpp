/*
 * Copies a tree in three passes: objects with their components, then fields, then the after-read
 * hooks. By the second pass each copy is known, so a field can be redirected even to an object
 * that comes later in the tree. The lists are not cleared, so a cloner serves one tree.
 */
#include "platform/scene/data/cloner.h"

#include "platform/scene/detail/scene_store.h"
#include "platform/scene/engine.h"

namespace platform {

SceneObject& Cloner::CopyTree(const SceneObject& source) {
    SceneObject& root = CopyShape(source, nullptr);
    for (const auto& [copy, model] : m_Components) {
        // The casts give the address of the whole object, whichever base the pointer names, and
        // the type's table works from there.
        copy->GetType().CopyFields(dynamic_cast<void*>(copy), dynamic_cast<const void*>(model), *this);
    }
    for (const auto& [copy, model] : m_Components) copy->FinishReading();
    return root;
}

Referable* Cloner::Redirect(Referable* target) const {
    const auto found = m_Copies.find(target);
    // Null has no entry and so comes back as null.
    return found == m_Copies.end() ? target : found->second;
}

SceneObject& Cloner::CopyShape(const SceneObject& source, SceneObject* parent) {
    SceneObject& copy = Engine::State<Scene>().NewObject(source.m_Name, parent);
    copy.m_Tag = source.m_Tag;
    copy.m_Layer = source.m_Layer;
    copy.m_IsActiveSelf = source.m_IsActiveSelf;
    copy.m_Transform.SetLocalPosition(source.m_Transform.LocalPosition());
    copy.m_Transform.SetLocalRotation(source.m_Transform.LocalRotation());
    copy.m_Transform.SetLocalScale(source.m_Transform.LocalScale());
    m_Copies.emplace(&source, &copy);
    // The transform is a member of its object, so it needs an entry of its own; without one,
    // references to it would still lead into the source.
    m_Copies.emplace(&source.m_Transform, &copy.m_Transform);

    source.ForEachComponent([&](const Component& model) {
        Component& component = copy.Attach(model.Class());
        component.m_IsEnabled = model.m_IsEnabled;
        m_Copies.emplace(&model, &component);
        m_Components.emplace_back(&component, &model);
    });
    for (const SceneObject* child : source.m_Children) CopyShape(*child, &copy);
    return copy;
}

}  // namespace platform
