/*
 * Keeps the scene's tree of objects in step with each object's activity and its entries in the
 * scene index. Switching an object or moving it to another parent leads to `RefreshActivity`,
 * which updates flags and index for the whole subtree and only then hands the changed objects to
 * `Scene::Settle`. The component lookups don't use the index: they walk components and tree
 * directly and skip expired components, which stay in the list until the frame ends.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/detail/scene_store.h"
#include "platform/scene/engine.h"
#include "platform/scene/layers.h"

namespace platform {

SceneObject::SceneObject(int instance_id, std::string name) : m_InstanceId(instance_id), m_Name(std::move(name)) {}

void SceneObject::SetName(std::string name) {
    SceneIndex& index = Engine::State<Scene>().Index;
    // `Remove` is given only the object, so it has to run while the old name can still be read
    // from it.
    if (m_IsActive) index.Remove(*this);
    m_Name = std::move(name);
    if (m_IsActive) index.Add(*this);
}

void SceneObject::SetTag(std::string tag) {
    SceneIndex& index = Engine::State<Scene>().Index;
    if (m_IsActive) index.Remove(*this);
    m_Tag = std::move(tag);
    if (m_IsActive) index.Add(*this);
}

void SceneObject::SetLayer(int layer) {
    if (LayerBit(layer) != 0) m_Layer = layer;
}

// Nothing is cached, so a rename or a move further up shows in the next call.
std::string SceneObject::Path() const { return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name; }

void SceneObject::SetActive(bool active) {
    // Below an inactive parent only the switch is stored: `MarkActivity` then finds no change, and
    // the new value counts once the parent becomes active.
    if (std::exchange(m_IsActiveSelf, active) != active) RefreshActivity();
}

// Works in two passes, so that whatever `Settle` runs finds the flags and the index final for the
// whole subtree.
void SceneObject::RefreshActivity() {
    std::vector<SceneObject*> changed;
    MarkActivity(changed);
    Scene::Settle(changed);
}

void SceneObject::MarkActivity(std::vector<SceneObject*>& changed) {
    // Reads the parent's computed flag, not its switch, so a parent has to be marked before its
    // children.
    const bool active = m_IsInScene && m_IsActiveSelf && !m_IsDying && (!m_Parent || m_Parent->m_IsActive);
    // Children depend on this object only through `m_IsActive`. If that stays the same, nothing
    // below can change on its account and the walk ends here.
    if (std::exchange(m_IsActive, active) == active) return;

    SceneIndex& index = Engine::State<Scene>().Index;
    if (active) {
        index.Add(*this);
        ForEachComponent([&](Component& each) { index.Add(each); });
    } else {
        index.Remove(*this);
        ForEachComponent([&](Component& each) {
            index.Remove(each);
            // Becoming active again does not restart these routines here.
            each.StopAllRoutines();
        });
    }
    changed.push_back(this);
    for (SceneObject* child : m_Children) child->MarkActivity(changed);
}

SceneObject& SceneObject::Root() const { return m_Parent ? m_Parent->Root() : m_Transform.Object(); }

// For "a/b" it looks for a child "a" and asks that for "b". If the first "a" has no "b", the
// search goes on with the next child named "a".
SceneObject* SceneObject::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (SceneObject* child : m_Children) {
        if (child->m_Name != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        if (SceneObject* found = child->FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

bool SceneObject::SetParent(SceneObject* parent, Keep keep) {
    if (parent == m_Parent) return true;
    // `IsWithin` is true for the object itself, so this also refuses to make an object its own
    // parent.
    if (!m_IsInScene || m_IsDying || (parent && (!parent->m_IsInScene || parent->IsWithin(*this)))) return false;

    // A copy, taken before `LinkTo`: afterwards the world pose would be worked out from the new
    // parent.
    const Transform::Pose world = m_Transform.World();
    LinkTo(parent);
    if (keep == Keep::WorldPose) m_Transform.SetWorld(world);
    // Comes last, so that code run by `Settle` sees the new parent and the final pose.
    RefreshActivity();
    return true;
}

// An object in the scene is listed either in its parent's children or in the roots. One outside
// the scene that has no parent is in neither.
void SceneObject::LinkTo(SceneObject* parent) {
    SceneIndex::Objects& roots = Engine::State<Scene>().Roots;
    if (m_Parent) {
        std::erase(m_Parent->m_Children, this);
    } else {
        roots.erase(m_InstanceId);
    }
    m_Parent = parent;
    if (parent) {
        parent->m_Children.push_back(this);
    } else if (m_IsInScene) {
        roots.emplace(m_InstanceId, this);
    }
    // The same local pose means another world pose under the new parent.
    m_Transform.Invalidate();
}

Component& SceneObject::AddComponent(const ComponentClass& component_class) {
    Component& component = Attach(component_class);
    // A component added to an expired object expires at once, so lookups pass over it.
    if (IsExpired()) component.Expire();
    if (m_IsActive) Engine::State<Scene>().Index.Add(component);
    // Comes last, so that the hooks find a component that is already wired up and indexed.
    component.Settle();
    return component;
}

Component& SceneObject::Attach(const ComponentClass& component_class) {
    Scene& scene = Engine::State<Scene>();
    // The reference stays good when the vector grows, since the component itself lies on the heap.
    Component& component = *m_Components.emplace_back(component_class.New());
    component.m_Object = this;
    component.m_Transform = &m_Transform;
    component.m_Class = &component_class;
    component.m_QueryAnswers = &scene.QueryAnswersOf(component_class);
    component.m_InstanceId = scene.NewInstanceId();
    return component;
}

// The order of the components decides, not the closeness of the match: an earlier component
// derived from the named class wins over a later one of exactly that class.
Component* SceneObject::GetComponent(std::string_view class_name) const {
    for (const auto& component : m_Components) {
        if (component->IsExpired()) continue;
        for (const TypeInfo* type = &component->GetType(); type; type = type->Base()) {
            if (type->Name() == class_name) return component.get();
        }
    }
    return nullptr;
}

Component* SceneObject::FirstComponent(const ComponentQuery& query) const {
    for (const auto& component : m_Components) {
        if (component->Is(query) && !component->IsExpired()) return component.get();
    }
    return nullptr;
}

Component* SceneObject::FirstInParents(const ComponentQuery& query) const {
    Component* own = FirstComponent(query);
    // Reads as `(own || !m_Parent) ? own : ...`, so the climb ends at the first match or at the
    // root, where `own` may be null.
    return own || !m_Parent ? own : m_Parent->FirstInParents(query);
}

Component* SceneObject::FirstInChildren(const ComponentQuery& query, Inactive inactive) const {
    if (Component* own = FirstComponent(query)) return own;
    for (const SceneObject* child : m_Children) {
        // Tests the child's own switch, not `IsActive`, so a search that starts in a template or
        // an inactive object still goes down.
        if (inactive == Inactive::Skip && !child->m_IsActiveSelf) continue;
        if (Component* found = child->FirstInChildren(query, inactive)) return found;
    }
    return nullptr;
}

std::vector<Component*> SceneObject::Collect(const ComponentQuery& query, Reach reach, Inactive inactive) const {
    std::vector<Component*> found;
    CollectInto(found, query, reach, inactive);
    return found;
}

void SceneObject::CollectInto(std::vector<Component*>& found, const ComponentQuery& query, Reach reach,
                              Inactive inactive) const {
    ForEachComponent([&](Component& each) {
        if (each.Is(query)) found.push_back(&each);
    });
    if (reach == Reach::Parents && m_Parent) m_Parent->CollectInto(found, query, reach, inactive);
    if (reach != Reach::Children) return;
    for (const SceneObject* child : m_Children) {
        if (inactive == Inactive::Include || child->m_IsActiveSelf) child->CollectInto(found, query, reach, inactive);
    }
}

bool SceneObject::SendMessage(std::string_view method, const Value& argument) {
    if (!m_IsActive) return false;
    // An empty value means a call without arguments, not a call with one empty argument.
    const std::span<const Value> arguments(&argument, argument.IsEmpty() ? 0 : 1);
    bool received = false;
    ForEachComponent([&](Component& each) { received |= each.CallMethod(method, arguments).has_value(); });
    return received;
}

bool SceneObject::SendMessageToParents(std::string_view method, const Value& argument) {
    SceneObject* parent = m_Parent;  // A receiver may move or destroy this object.
    const bool received = SendMessage(method, argument);
    // The parent is asked first because `||` would skip it once `received` is true. An inactive
    // object passes the message on too, though it gets none itself.
    return (parent && parent->SendMessageToParents(method, argument)) || received;
}

bool SceneObject::SendMessageToChildren(std::string_view method, const Value& argument) {
    if (!m_IsActive) return false;
    // Receivers may change `m_Children` during the loop. Destroyed children can still be called,
    // as their memory is kept until the frame ends.
    const std::vector<SceneObject*> children = m_Children;
    bool received = SendMessage(method, argument);
    for (SceneObject* child : children) received |= child->SendMessageToChildren(method, argument);
    return received;
}

}  // namespace platform
