#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/scene/detail/scene_index.h"

namespace platform {

/// Owns every object, templates too, and takes them into the scene and out of it. Game code uses scene.h.
class Scene {
public:
    /// The object lies outside the scene until `Enter`.
    SceneObject& NewObject(std::string name, SceneObject* parent);
    int NewInstanceId() { return ++m_LastInstanceId; }
    /// Takes in whole trees: all can be found before the first hook runs.
    void Enter(std::span<SceneObject* const> trees, SceneObject* parent = nullptr);
    /// Gives up a tree that has not entered.
    void Discard(SceneObject& tree) { Retire(tree); }
    void Keep(SceneObject& object) { object.Root().m_IsKept = true; }
    /// Runs the hooks of objects whose activity has just changed.
    static void Settle(std::span<SceneObject* const> objects);

    void DestroyLater(SceneObject& object, float delay);
    void DestroyLater(Component& component, float delay);
    void DestroyNow(SceneObject& object);
    void DestroyNow(Component& component);
    void DestroyDue();
    void DestroyAllButKept();
    void ReleaseDestroyed();
    void Quit();

    void DrawGizmos();

    std::vector<std::int8_t>& QueryAnswersOf(const ComponentClass& of) { return m_QueryAnswers[&of]; }

    SceneIndex Index;
    SceneIndex::Objects Roots;
    Ref<SceneObject> GizmoSelection;

private:
    struct Sentence {
        Ref<SceneObject> Object;
        Ref<Component> Part;
        double Due;
    };

    static void MarkInScene(SceneObject& object);
    bool RunDestructionHooks(SceneObject& object);
    void Retire(SceneObject& object);
    void DestroyRoots(bool spare_kept);

    std::unordered_map<const ComponentClass*, std::vector<std::int8_t>> m_QueryAnswers;
    std::unordered_map<int, std::unique_ptr<SceneObject>> m_Objects;
    std::vector<Sentence> m_Sentences;
    std::vector<int> m_DestroyedObjects;
    std::vector<Ref<SceneObject>> m_WithDestroyedComponents;
    int m_LastInstanceId = 0;
};

}  // namespace platform
