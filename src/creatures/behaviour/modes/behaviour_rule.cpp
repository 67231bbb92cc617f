/*
 * Switches one rule on and off together with the effect, events, inventory actions and influences
 * that belong to it. `Start` sets the owner first, because activation and deactivation pass it on
 * to these parts. While the rule is active, `Update` adds up its runtime, and `Deactivate` sets it
 * back to 0. `DrawLength` only answers how long the rule should last; ending it is left to the
 * caller.
 */
#include "creatures/behaviour/modes/behaviour_rule.h"

#include <algorithm>
#include <utility>

#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void BehaviourModeRuleLinkObject::Describe(platform::Type<BehaviourModeRuleLinkObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(Type), FIELD(BehaviourModeKey), FIELD(RuleIndex));
}

// Key and index are both stored, but `Type` decides which one counts: the key for `MODE`, the
// index for `RULE`.
BehaviourModeRuleLinkObject::BehaviourModeRuleLinkObject(LinkType type, std::string key, int index)
    : Type(type), BehaviourModeKey(std::move(key)), RuleIndex(index) {}

void BehaviourModeRuleLinkObject::Copy(const BehaviourModeRuleLinkObject* source) {
    if (!source) return;
    VornInfoDataObject::Copy(source);
    Type = source->Type;
    BehaviourModeKey = source->BehaviourModeKey;
    RuleIndex = source->RuleIndex;
}

void BehaviourModeRuleObject::Describe(platform::Type<BehaviourModeRuleObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(Key), FIELD(FoldoutCustomLength), FIELD(UseCustomLength));
    type.Fields(FIELD(LengthMin), FIELD(LengthMax), FIELD(LengthMaximum));
    type.Fields(FIELD(m_Influences), FIELD(m_Animation), FIELD(m_Body), FIELD(m_Move), FIELD(m_Link));
    type.Fields(FIELD(m_Look), FIELD(m_Audio), FIELD(m_Events), FIELD(m_Effect), FIELD(m_Inventory));
}

void BehaviourModeRuleObject::Copy(const BehaviourModeRuleObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    m_Animation.Copy(&source->m_Animation);
    // Copies into this rule's own audio object instead of sharing the pointer, so the two rules
    // stay independent and holders of `SharedAudio` keep a current object.
    m_Audio->Copy(source->m_Audio.get());
    m_Inventory.Copy(&source->m_Inventory);
    m_Events.Copy(&source->m_Events);
    m_Effect.VornImpulsTimerObject::Copy(&source->m_Effect);
    m_Move.Copy(&source->m_Move);
    m_Body.Copy(&source->m_Body);
    m_Influences.Copy(&source->m_Influences);
    m_Look.VornDataObject::Copy(&source->m_Look);
    m_Link.Copy(&source->m_Link);

    Key = source->Key;
    FoldoutCustomLength = source->FoldoutCustomLength;
    UseCustomLength = source->UseCustomLength;
    LengthMin = source->LengthMin;
    LengthMax = source->LengthMax;
    LengthMaximum = source->LengthMaximum;
}

// Turning on the spot is enough: a zero velocity with an angular velocity that is not zero still
// requires a move.
bool BehaviourModeRuleObject::MoveRequired() const {
    const MoveMotionObject& motion = m_Move.Motion();
    return m_Move.Enabled && (motion.Velocity != Vec3::Zero() || motion.AngularVelocity != Vec3::Zero());
}

bool BehaviourModeRuleObject::HasModeLink() const {
    return m_Link.Enabled && m_Link.Type == LinkType::MODE && !m_Link.BehaviourModeKey.empty();
}

float BehaviourModeRuleObject::DrawLength() const {
    // Sorts the bounds, so 5 and 2 draw between 2 and 5. Bounds of 0 and 3 also count as a custom
    // length, while 0 and 0 fall through to the animation.
    const auto [shortest, longest] = std::minmax(LengthMin, LengthMax);
    if (UseCustomLength && longest > 0) return platform::Rng().Range(shortest, longest);
    return m_Animation.GetAnimationLength();
}

void BehaviourModeRuleObject::Start(VornWorldBehaviour* component) {
    Init(component);
    SetActive(true);
}

// Switching on an active rule does nothing, so its parts are not started twice and its runtime
// goes on. A disabled rule can be switched off but not on.
void BehaviourModeRuleObject::SetActive(bool active) {
    if (!active) {
        Deactivate();
    } else if (Enabled && !m_Active) {
        Activate();
    }
}

void BehaviourModeRuleObject::Activate() {
    // Set before the parts start, so that a nested call to `SetActive(true)` from one of them does
    // not activate the rule again.
    m_Active = true;
    m_Move.Altitude().Init();
    m_Effect.Start(OwnerComponent());
    m_Events.Start(OwnerComponent());
    m_Inventory.Start();
    m_Influences.Start();
}

void BehaviourModeRuleObject::Deactivate() {
    m_Runtime = 0;
    m_Active = false;
    m_Effect.Stop();
    m_Events.Stop();
    m_Inventory.Stop(OwnerComponent());
    m_Influences.Stop(OwnerComponent());
}

void BehaviourModeRuleObject::Update() {
    // Three updates with a frame time of 0.02 give 0.06. The effect and the events below are
    // updated even while the rule is inactive.
    m_Runtime = m_Active ? m_Runtime + platform::FrameTime() : 0;
    m_Effect.Update();
    m_Events.Update();
}

}  // namespace Vorn::Creatures::inline Objects
