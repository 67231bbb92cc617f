/*
 * Owns the scene objects and takes them from creation to release. NewObject makes one outside the
 * scene, and Enter brings whole trees in and settles their components. Destruction has two stages:
 * DestroyNow runs the hooks and expires the target at once, but the memory stays until
 * ReleaseDestroyed, so raw pointers remain valid until then. DestroyLater only notes a deadline,
 * which DestroyDue acts on.
 */
#include "platform/scene/detail/scene_store.h"

#include "platform/scene/detail/scheduler.h"
#include "platform/scene/scene.h"
#include "platform/scene/type_registry.h"

namespace platform {
namespace {

/// Hooks that keep making objects while the scene is being emptied are given up on after this many sweeps.
constexpr int kMostSweeps = 16;

}  // namespace

SceneObject& Scene::NewObject(std::string name, SceneObject* parent) {
    const int id = NewInstanceId();
    SceneObject& object = *m_Objects.emplace(id, new SceneObject(id, std::move(name))).first->second;
    object.LinkTo(parent);
    return object;
}

void Scene::MarkInScene(SceneObject& object) {
    object.m_IsInScene = true;
    for (SceneObject* child : object.m_Children) MarkInScene(*child);
}

void Scene::Enter(std::span<SceneObject* const> trees, SceneObject* parent) {
    // A parent that is outside the scene or expired is ignored, and the trees become roots.
    if (parent && (!parent->m_IsInScene || parent->IsExpired())) parent = nullptr;
    std::vector<SceneObject*> activated;
    for (SceneObject* tree : trees) {
        MarkInScene(*tree);
        tree->LinkTo(parent);
        tree->MarkActivity(activated);
    }
    // Comes after the loop, so that components settle with all the trees already in place.
    Settle(activated);
}

void Scene::Settle(std::span<SceneObject* const> objects) {
    const TypeRegistry& types = Engine::Current().Types();
    for (const SceneObject* object : objects) {
        object->ForEachComponent([&](Component& each) {
            if (types.ComesFirst(each)) each.Settle();
        });
    }
    // Covers those from the first loop again, so Settle has to bear a second call.
    for (const SceneObject* object : objects) object->ForEachComponent([](Component& each) { each.Settle(); });
}

void Scene::DestroyLater(SceneObject& object, float delay) {
    m_Sentences.push_back({&object, nullptr, DeadlineAfter(delay)});
}

void Scene::DestroyLater(Component& component, float delay) {
    m_Sentences.push_back({nullptr, &component, DeadlineAfter(delay)});
}

void Scene::DestroyNow(SceneObject& object) {
    // A hook that destroys the same object again ends here, which keeps the destruction from
    // recursing.
    if (object.m_IsDying || !object.m_IsInScene) return;
    object.m_IsDying = true;
    object.RefreshActivity();
    while (RunDestructionHooks(object)) {
        // Again, for whatever those hooks have added to the tree.
    }
    Retire(object);
}

bool Scene::RunDestructionHooks(SceneObject& object) {
    object.m_IsDying = true;
    bool ran_any = false;
    object.ForEachComponent([&](Component& each) {
        // Read before the hooks run: DestroyNow repeats until a pass meets no component that was
        // not yet dying.
        ran_any |= !each.m_IsDying;
        each.RunDestruction();
    });
    // A copy, since hooks may change the children; one that has since moved elsewhere is skipped.
    for (SceneObject* child : std::vector(object.m_Children)) {
        if (child->m_Parent == &object) ran_any |= RunDestructionHooks(*child);
    }
    return ran_any;
}

void Scene::Retire(SceneObject& object) {
    // A hook may already have destroyed this object along with one of its ancestors.
    if (object.IsExpired()) return;
    while (!object.m_Children.empty()) Retire(*object.m_Children.back());
    for (const auto& component : object.m_Components) component->Expire();
    object.m_IsInScene = false;
    // Takes the object out of its parent's children, which is what ends the loop above when the
    // parent is being retired.
    object.LinkTo(nullptr);
    object.m_Transform.Expire();
    object.Expire();
    m_DestroyedObjects.push_back(object.InstanceId());
}

void Scene::DestroyNow(Component& component) {
    if (component.m_IsDying || !component.Object().m_IsInScene) return;
    component.RunDestruction();
    Index.Remove(component);
    component.Expire();
    m_WithDestroyedComponents.emplace_back(&component.Object());
}

void Scene::DestroyDue() {
    // By index: a hook may destroy more, and that is due in this frame too.
    for (std::size_t i = 0; i < m_Sentences.size(); ++i) {
        // Copied, because a hook that calls DestroyLater may make the vector move its elements.
        const Sentence sentence = m_Sentences[i];
        if (!HasPassed(sentence.Due)) continue;
        if (sentence.Object) DestroyNow(*sentence.Object);
        if (sentence.Part) DestroyNow(*sentence.Part);
    }
    // Relies on a reference reading as null once its target has expired; entries not yet due stay.
    std::erase_if(m_Sentences, [](const Sentence& each) { return !each.Object && !each.Part; });
}

void Scene::DestroyAllButKept() { DestroyRoots(true); }

void Scene::DestroyRoots(bool spare_kept) {
    bool destroyed_any = true;
    for (int sweep = 0; destroyed_any && sweep < kMostSweeps; ++sweep) {
        destroyed_any = false;
        for (SceneObject* root : RootObjects()) {
            // Hooks of an earlier root may have given this one a parent, and it is then no longer
            // a root.
            if (root->m_Parent || (spare_kept && root->m_IsKept)) continue;
            DestroyNow(*root);
            destroyed_any = true;
        }
    }
}

void Scene::ReleaseDestroyed() {
    // Ended routines go first, while the destroyed objects and components are still allocated.
    Engine::State<Scheduler>().DropEndedRoutines();
    for (SceneObject* object : std::exchange(m_WithDestroyedComponents, {})) {
        if (object) std::erase_if(object->m_Components, [](const auto& each) { return each->IsExpired(); });
    }
    for (const int id : std::exchange(m_DestroyedObjects, {})) m_Objects.erase(id);
}

void Scene::Quit() {
    for (const SceneObject* object : ActiveObjects()) {
        object->ForEachComponent([](Component& each) {
            if (each.m_IsCreated) each.OnQuit();
        });
    }
    DestroyRoots(false);
    ReleaseDestroyed();
    // Frees what DestroyNow passes over, such as objects that never entered the scene.
    m_Objects.clear();
}

void Scene::DrawGizmos() {
    for (const SceneObject* object : ActiveObjects()) {
        const bool is_selected = GizmoSelection && object->IsWithin(*GizmoSelection);
        object->ForEachComponent([is_selected](Component& each) {
            each.OnGizmos();
            if (is_selected) each.OnSelectedGizmos();
        });
    }
}

}  // namespace platform
