#pragma once

#include <string>
#include <string_view>

#include "creatures/behaviour/selection/selection_criteria.h"
#include "creatures/behaviour/targets/target_behaviour.h"
#include "creatures/behaviour/targets/target_move.h"
#include "creatures/core/entity_data.h"
#include "world/events/behaviour_events.h"

namespace Vorn::Creatures::inline Objects {

class BroadcastMessageObject;

/// The settings of a target: which scene object it stands for, how it competes with other targets, and what a
/// creature does once it has chosen it.
class TargetDataObject : public EntityDataObject {
public:
    static void Describe(platform::Type<TargetDataObject>& type);

    TargetDataObject() = default;
    explicit TargetDataObject(TargetType type) : m_Type(type) {}
    explicit TargetDataObject(const TargetDataObject* source) : EntityDataObject(source) { Copy(source); }

    /// Where older scene data has the key. The one in effect is `Behaviour().BehaviourModeKey`.
    std::string BehaviourModeKey;
    TargetAccessType AccessType = TargetAccessType::NAME;
    bool UseChildObjects = false;  ///< The searches may find the creature itself and its descendants.

    using EntityDataObject::Copy;
    /// Leaves the type and the owner. In play, a name or tag only comes along with a bound object.
    void Copy(const TargetDataObject* source);

    virtual void OnBeforeSerialize() {}
    virtual void OnAfterDeserialize();
    void OnAfterRead() override { OnAfterDeserialize(); }

    BehaviourEventsObject& Events() const { return *m_Events; }
    BroadcastMessageObject& GroupMessage() const;
    SelectionCriteriaObject& Selectors() const { return *m_Selectors; }
    TargetMoveObject& Move() const { return *m_Move; }
    TargetBehaviourObject& Behaviour() const { return *m_Behaviour; }
    InfluenceObject& Influences() const;
    void SetEvents(const BehaviourEventsObject* events) { Events().Copy(events); }
    void SetGroupMessage(const BroadcastMessageObject* message);
    void SetSelectors(const SelectionCriteriaObject* selectors) { Selectors().Copy(selectors); }
    void SetMove(const TargetMoveObject* move) { Move().Copy(move); }
    void SetBehaviour(const TargetBehaviourObject* behaviour) { Behaviour().Copy(behaviour); }
    void SetInfluences(const InfluenceObject* influences);

    /// The creature that pursues this target.
    SceneObject* Owner() const { return m_Owner; }
    void SetOwner(SceneObject* owner) { m_Owner = owner; }
    TargetType Type() const { return m_Type; }
    void SetType(TargetType type) { m_Type = type; }
    bool IsPrefab() const { return m_IsPrefab; }
    void SetIsPrefab(bool is_prefab) { m_IsPrefab = is_prefab; }

    SceneObject* TargetGameObject() const { return EntityGameObject(); }

    // These outlast the object, so that another of its kind can be found.
    const std::string& TargetName() const;
    const std::string& TargetTag() const;
    EntityClassType TargetEntityType() const;
    int TargetID() const;
    int LastTargetID() const { return m_LastTargetID; }
    // Each binds without an owner, and only under its own access type.
    void SetTargetName(std::string_view name);
    void SetTargetTag(std::string_view tag);
    void SetTargetEntityType(EntityClassType type);

    std::string TargetTitle() const;
    std::string_view TargetParentName() const;
    bool TargetHasParent() const;

    /// Binds the object and keeps the access type; null keeps the binding. Answers what is bound.
    SceneObject* OverrideTargetGameObject(SceneObject* object);
    // Each takes its access type and binds the match nearest to `owner`; an empty name or tag unbinds. In play,
    // without an owner or a match, the binding stays and the text is not stored.
    void SetTargetByName(std::string_view name, const SceneObject* owner);
    void SetTargetByTag(std::string_view tag, const SceneObject* owner);
    void SetTargetByType(EntityClassType type, const SceneObject* owner);
    /// Takes the access type OBJECT and lists the object in the register; null unbinds.
    void SetTargetByGameObject(SceneObject* object);

private:
    void Unbind();

    Ref<SceneObject> m_Owner;
    Lazy<BehaviourEventsObject> m_Events;
    Lazy<BroadcastMessageObject> m_GroupMessage;
    Lazy<SelectionCriteriaObject> m_Selectors;
    Lazy<TargetMoveObject> m_Move;
    Lazy<TargetBehaviourObject> m_Behaviour;
    Lazy<InfluenceObject> m_Influences;
    mutable std::string m_TargetTag;
    mutable std::string m_TargetName;
    mutable EntityClassType m_TargetEntityType = EntityClassType::Undefined;
    int m_LastTargetID = 0;
    mutable int m_TargetID = 0;
    TargetType m_Type = TargetType::UNDEFINED;
    bool m_IsPrefab = false;
};

}  // namespace Vorn::Creatures::inline Objects
