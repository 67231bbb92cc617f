/*
 * Decides which collision rules apply to a contact. CollisionObject holds the list of rules and
 * hands each enabled one the other object and the name of the contact, and CollisionDataObject
 * tests them against its tag, layer and body part. The outcome is a list of matching rules; acting
 * on them is left to the caller.
 */
#include "creatures/core/environment/collision_rules.h"

#include "creatures/behaviour/influences.h"
#include "creatures/behaviour/targets/target.h"
#include "platform/physics/collider.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void CollisionDataObject::Describe(platform::Type<CollisionDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Name), FIELD(UseTag), FIELD(Tag), FIELD(UseLayer), FIELD(Layer), FIELD(UseBodyPart),
                FIELD(BodyPart));
    type.Fields(FIELD(ForceInteraction), FIELD(UseBehaviourModeKey), FIELD(BehaviourModeKey), FIELD(m_Influences));
}

void CollisionDataObject::Copy(const CollisionDataObject* source) {
    // A null source changes nothing, so a rule constructed from null keeps the defaults, with
    // Enabled and Foldout on.
    if (!source) return;
    VornDataObject::Copy(source);
    Name = source->Name;
    UseTag = source->UseTag;
    Tag = source->Tag;
    UseLayer = source->UseLayer;
    Layer = source->Layer;
    UseBodyPart = source->UseBodyPart;
    BodyPart = source->BodyPart;
    ForceInteraction = source->ForceInteraction;
    UseBehaviourModeKey = source->UseBehaviourModeKey;
    BehaviourModeKey = source->BehaviourModeKey;
    SetInfluences(&source->Influences());
}

InfluenceObject& CollisionDataObject::Influences() const { return *m_Influences; }
void CollisionDataObject::SetInfluences(const InfluenceObject* influences) { Influences().Copy(influences); }

bool CollisionDataObject::Matches(const SceneObject& other, std::string_view contact) const {
    // A condition that is switched off lets everything pass, and the rest must all hold. With Tag
    // "Water", the layer test off and BodyPart "Foot", a water object matches on contact "Foot"
    // but not on "Head". With all three off, the rule matches any object.
    return (!UseTag || Tag == other.Tag()) && (!UseLayer || Layer == other.Layer()) &&
           (!UseBodyPart || BodyPart == contact);
}

void CollisionObject::Describe(platform::Type<CollisionObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseCollider), FIELD(UseTrigger), FIELD(UseCharacterController), FIELD(AllowChildCollisions),
                FIELD(m_Target), FIELD(Collisions));
}

void CollisionObject::Copy(const CollisionObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    UseCollider = source->UseCollider;
    UseTrigger = source->UseTrigger;
    UseCharacterController = source->UseCharacterController;
    AllowChildCollisions = source->AllowChildCollisions;
    CopyList(Collisions, &source->Collisions);
}

void CollisionObject::Reset() {
    // The contact switches, such as UseCollider and UseTrigger, keep their values.
    Collisions.clear();
    Enabled = Foldout = false;
}

TargetObject& CollisionObject::Target() const { return m_Target.Get(TargetType::UNDEFINED); }
// Peek comes first, so Target() is only reached once a target exists.
bool CollisionObject::HasTarget() const { return m_Target.Peek() && Target().TargetGameObject(); }

// Does not look at Enabled of this object, nor at UseCollider, UseTrigger or
// UseCharacterController; it tests the rules alone. A null collider gives an empty list.
SettingsList<CollisionDataObject> CollisionObject::CheckCollider(const platform::Collider* collider,
                                                                 std::string_view contact) const {
    SettingsList<CollisionDataObject> matches;
    if (!collider) return matches;
    const SceneObject& other = collider->Object();
    // Without an owner there is nothing to compare with, and the other object goes on to the
    // rules.
    if (!AllowChildCollisions && Owner() && other.IsWithin(*Owner())) return matches;
    for (const auto& rule : Collisions) {
        // The result shares the rule objects with Collisions, so changing a returned rule changes
        // the stored one too.
        if (rule->Enabled && rule->Matches(other, contact)) matches.push_back(rule);
    }
    return matches;
}

}  // namespace Vorn::Creatures::inline Objects
