/*
 * Gives game code free functions to create, copy, destroy and find objects, working on the current
 * engine's `Scene`. New objects and copies are first built outside the scene and then pass through
 * `EnterScene`, so that they are complete when their hooks run. Searches read maps ordered by id:
 * single results take the first match, and lists are copies that later changes to the scene leave
 * alone.
 */
#include "platform/scene/scene.h"

#include <array>

#include "platform/scene/data/cloner.h"
#include "platform/scene/detail/scene_store.h"

namespace platform {
namespace {

Scene& TheScene() { return Engine::State<Scene>(); }

template <class T>
T* OldestOf(const std::map<int, T*>& set) {
    return set.empty() ? nullptr : set.begin()->second;
}

template <class T>
std::vector<T*> ListOf(const std::map<int, T*>& set) {
    std::vector<T*> list;
    list.reserve(set.size());
    for (const auto& [id, each] : set) list.push_back(each);
    return list;
}

SceneObject& EnterScene(SceneObject& tree, SceneObject* parent) {
    TheScene().Enter(std::array{&tree}, parent);
    return tree;
}

SceneObject& CopyOutsideScene(const SceneObject& source) {
    SceneObject& copy = Cloner().CopyTree(source);
    copy.SetName(source.Name() + "(Clone)");
    return copy;
}

/// Whether the object's path ends in `path`; a leading slash asks for the whole path.
bool PathEndsIn(const SceneObject* object, std::string_view path) {
    // Matches names from the object upwards. For "/Level/Door" the object Door leaves "/Level/",
    // then its parent Level leaves "/", which matches only if Level has no parent. "xLevel/Door"
    // leaves "x" and fails, as a name must match whole.
    for (; object && path.ends_with(object->Name()); object = object->Parent()) {
        path.remove_suffix(object->Name().size());
        if (path.empty()) return true;
        if (path == "/") return !object->Parent();
        if (!path.ends_with('/')) return false;
        path.remove_suffix(1);
    }
    return false;
}

}  // namespace

SceneObject& CreateObject(std::string name, SceneObject* parent) {
    return EnterScene(TheScene().NewObject(std::move(name), nullptr), parent);
}

SceneObject& Clone(const SceneObject& source, SceneObject* parent) {
    return EnterScene(CopyOutsideScene(source), parent);
}

SceneObject& Clone(const SceneObject& source, const Vec3& position, const Quat& rotation, SceneObject* parent) {
    SceneObject& copy = CopyOutsideScene(source);
    // The copy has no parent yet, so the world pose is first turned into the parent's frame: under
    // an unrotated, unscaled parent at x = 10, a position of x = 12 becomes 2. Posing before entry
    // lets the first hooks see the final place.
    if (parent) {
        const Transform& frame = parent->GetTransform();
        copy.GetTransform().SetPose(frame.InverseTransformPoint(position), frame.Rotation().Inverse() * rotation);
    } else {
        copy.GetTransform().SetPose(position, rotation);
    }
    return EnterScene(copy, parent);
}

void CopyFields(Component& to, const Component& from) {
    if (&to == &from || &to.Class() != &from.Class()) return;
    Cloner cloner;
    // Casting to a void pointer gives the start of the complete object, wherever its `Component`
    // base lies.
    to.GetType().CopyFields(dynamic_cast<void*>(&to), dynamic_cast<const void*>(&from), cloner);
    to.GetType().BindFields(dynamic_cast<void*>(&to), to);
}

void Destroy(SceneObject* object, float delay) {
    if (object && !object->IsTemplate()) TheScene().DestroyLater(*object, delay);
}

void Destroy(Component* component, float delay) {
    if (component && !component->Object().IsTemplate()) TheScene().DestroyLater(*component, delay);
}

void DestroyNow(SceneObject* object) {
    if (object) TheScene().DestroyNow(*object);
}

void DestroyNow(Component* component) {
    if (component) TheScene().DestroyNow(*component);
}

// The mark goes on the root, so it covers the whole tree that holds the object.
void KeepAcrossLoads(SceneObject& object) { TheScene().Keep(object); }

SceneObject* FindObject(std::string_view path) {
    // Without a slash `rfind` gives npos, and adding 1 wraps to 0, which takes the whole path as
    // the name.
    const std::string_view name = path.substr(path.rfind('/') + 1);
    for (const auto& [id, object] : TheScene().Index.Named(name)) {
        if (PathEndsIn(object, path)) return object;
    }
    return nullptr;
}

SceneObject* FindObjectWithTag(std::string_view tag) { return OldestOf(TheScene().Index.Tagged(tag)); }
std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) { return ListOf(TheScene().Index.Tagged(tag)); }
std::vector<SceneObject*> FindObjectsNamed(std::string_view name) { return ListOf(TheScene().Index.Named(name)); }
std::vector<SceneObject*> ActiveObjects() { return ListOf(TheScene().Index.All()); }
std::vector<SceneObject*> RootObjects() { return ListOf(TheScene().Roots); }

Component* FindComponent(const ComponentQuery& query) { return OldestOf(TheScene().Index.Matching(query)); }
std::vector<Component*> FindComponents(const ComponentQuery& query) { return ListOf(TheScene().Index.Matching(query)); }

// Held as a `Ref`, so the selection reads as null once the object is destroyed.
void SelectForGizmos(SceneObject* object) { TheScene().GizmoSelection = object; }

}  // namespace platform
