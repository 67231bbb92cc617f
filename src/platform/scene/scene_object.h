#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace platform {

enum class Inactive { Skip, Include };
enum class Keep { WorldPose, LocalPose };

/// A named thing in the scene: a pose, children and components. Made and destroyed by the functions of scene.h.
class SceneObject final : public Referable {
public:
    static constexpr std::string_view kDefaultTag = "Untagged";

    int InstanceId() const { return m_InstanceId; }
    const std::string& Name() const { return m_Name; }
    void SetName(std::string name);
    const std::string& Tag() const { return m_Tag; }
    void SetTag(std::string tag);
    int Layer() const { return m_Layer; }
    /// A number outside 0..31 is ignored.
    void SetLayer(int layer);
    /// The names from the root down, such as "Levels/Level1/Group1".
    std::string Path() const;
    /// A template lies outside the scene: it is only there to be cloned.
    bool IsTemplate() const { return m_IsTemplate; }

    bool IsActiveSelf() const { return m_IsActiveSelf; }
    /// In the scene, switched on, and below no parent that is switched off.
    bool IsActive() const { return m_IsActive; }
    void SetActive(bool active);

    Transform& GetTransform() const { return m_Transform; }

    SceneObject* Parent() const { return m_Parent; }
    SceneObject& Root() const;
    /// Inactive ones too. Walk a copy if the loop may add, move or immediately destroy children.
    const std::vector<SceneObject*>& Children() const { return m_Children; }
    /// A child by name or a descendant by path ("a/b"), inactive ones too.
    SceneObject* FindChild(std::string_view path) const;
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;
    /// Null makes it a root. Refuses a cycle, and a move between a template and the scene.
    bool SetParent(SceneObject* parent, Keep keep = Keep::WorldPose);

    /// On an active object the component gets its creation and enable hooks before this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(AddComponent(ComponentClass::Of<T>()));
    }
    Component& AddComponent(const ComponentClass& component_class);

    // Lookups match derived classes and disabled components too, and start with this object.

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FirstComponent(ComponentQuery::Of<T>()));
    }
    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found ? *found : AddComponent<T>();
    }
    template <class T>
    T* GetComponentInParents() const {
        return static_cast<T*>(FirstInParents(ComponentQuery::Of<T>()));
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return static_cast<T*>(FirstInChildren(ComponentQuery::Of<T>(), inactive));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Downcast<T>(Collect(ComponentQuery::Of<T>(), Reach::Self, Inactive::Include));
    }
    template <class T>
    std::vector<T*> GetComponentsInParents() const {
        return Downcast<T>(Collect(ComponentQuery::Of<T>(), Reach::Parents, Inactive::Include));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return Downcast<T>(Collect(ComponentQuery::Of<T>(), Reach::Children, inactive));
    }
    /// By the name of its class or of a described base.
    Component* GetComponent(std::string_view class_name) const;

    /// Visits the components that the object has now. `visit` may add or destroy anything.
    template <class Visit>
    void ForEachComponent(Visit visit) const {
        for (std::size_t i = 0, count = m_Components.size(); i < count; ++i) {
            if (!m_Components[i]->IsExpired()) visit(*m_Components[i]);
        }
    }

    // A message calls the described method of that name on every component that has one, disabled ones too.
    // Inactive objects get none. Each answers whether anyone received it.
    bool SendMessage(std::string_view method, const Value& argument = {});
    bool SendMessageToParents(std::string_view method, const Value& argument = {});
    bool SendMessageToChildren(std::string_view method, const Value& argument = {});

    template <class T>
    static std::vector<T*> Downcast(const std::vector<Component*>& components) {
        std::vector<T*> typed;
        typed.reserve(components.size());
        for (Component* each : components) typed.push_back(static_cast<T*>(each));
        return typed;
    }

private:
    friend class Cloner;
    friend class Scene;
    friend class SceneLoader;

    enum class Reach { Self, Parents, Children };

    SceneObject(int instance_id, std::string name);

    Component& Attach(const ComponentClass& component_class);
    void LinkTo(SceneObject* parent);
    void RefreshActivity();
    void MarkActivity(std::vector<SceneObject*>& changed);
    Component* FirstComponent(const ComponentQuery& query) const;
    Component* FirstInParents(const ComponentQuery& query) const;
    Component* FirstInChildren(const ComponentQuery& query, Inactive inactive) const;
    std::vector<Component*> Collect(const ComponentQuery& query, Reach reach, Inactive inactive) const;
    void CollectInto(std::vector<Component*>& found, const ComponentQuery& query, Reach reach, Inactive inactive) const;

    int m_InstanceId;
    int m_Layer = 0;
    bool m_IsActiveSelf = true;
    bool m_IsActive = false;
    bool m_IsInScene = false;  ///< False for a template, and while the object is still being loaded or cloned.
    bool m_IsTemplate = false;
    bool m_IsKept = false;
    bool m_IsDying = false;
    SceneObject* m_Parent = nullptr;
    std::vector<SceneObject*> m_Children;
    mutable Transform m_Transform{*this};
    std::vector<std::unique_ptr<Component>> m_Components;  ///< Destroyed ones stay until the frame ends.
    std::string m_Name;
    std::string m_Tag{kDefaultTag};
};

}  // namespace platform
