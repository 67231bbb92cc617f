#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/scene_object.h"

namespace platform {

/// An empty, active object at the origin of its parent.
SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);

/// Copies an object or a template into the scene, with the source's local pose.
SceneObject& Clone(const SceneObject& source, SceneObject* parent = nullptr);
/// The same at a world pose, which it has before any of its hooks run.
SceneObject& Clone(const SceneObject& source, const Vec3& position, const Quat& rotation,
                   SceneObject* parent = nullptr);
/// Copies the described fields of one component into another of the same class; otherwise does nothing.
void CopyFields(Component& to, const Component& from);

// Destruction happens at the end of the frame in which `delay` scaled seconds have passed. Null and templates are
// ignored. Even after `DestroyNow`, memory is only released when the frame ends.
void Destroy(SceneObject* object, float delay = 0);
void Destroy(Component* component, float delay = 0);
void DestroyNow(SceneObject* object);
void DestroyNow(Component* component);

/// Lets the object's root, with all that is then below it, outlive scene loads.
void KeepAcrossLoads(SceneObject& object);

// Searches see active objects only, oldest first, and are indexed.

/// By name, by the end of a path ("Dialogs/Buy_Dialog") or by a whole path ("/Canvas/Dialogs").
SceneObject* FindObject(std::string_view path);
SceneObject* FindObjectWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag);
std::vector<SceneObject*> FindObjectsNamed(std::string_view name);
std::vector<SceneObject*> ActiveObjects();
/// Inactive ones too.
std::vector<SceneObject*> RootObjects();

Component* FindComponent(const ComponentQuery& query);
std::vector<Component*> FindComponents(const ComponentQuery& query);

/// Disabled components are found too.
template <class T>
T* FindComponent() {
    return static_cast<T*>(FindComponent(ComponentQuery::Of<T>()));
}
template <class T>
std::vector<T*> FindComponents() {
    return SceneObject::Downcast<T>(FindComponents(ComponentQuery::Of<T>()));
}
/// The `T` on the object that `FindObject` gives; null when either is missing.
template <class T>
T* FindComponentOn(std::string_view path) {
    const SceneObject* object = FindObject(path);
    return object ? object->GetComponent<T>() : nullptr;
}

/// Chooses the object whose components get `OnSelectedGizmos`; null for none.
void SelectForGizmos(SceneObject* object);

}  // namespace platform
