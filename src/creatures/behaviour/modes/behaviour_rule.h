#pragma once

#include <memory>
#include <string>

#include "creatures/behaviour/influences.h"
#include "creatures/core/inventory/inventory_action.h"
#include "creatures/motion/body_data.h"
#include "creatures/motion/look.h"
#include "creatures/motion/move_data.h"
#include "world/animation/animation_data.h"
#include "world/audio/audio_player.h"
#include "world/effects/effect.h"
#include "world/events/behaviour_events.h"

namespace Vorn::Creatures {

inline namespace EnumTypes {
enum class LinkType { MODE, RULE };
}

inline namespace Objects {

/// Where a rule hands over when its time is up, in place of the mode's own order.
class BehaviourModeRuleLinkObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<BehaviourModeRuleLinkObject>& type);

    BehaviourModeRuleLinkObject() = default;
    BehaviourModeRuleLinkObject(LinkType type, std::string key, int index);
    explicit BehaviourModeRuleLinkObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit BehaviourModeRuleLinkObject(const BehaviourModeRuleLinkObject* source) { Copy(source); }

    LinkType Type = LinkType::MODE;
    std::string BehaviourModeKey;
    int RuleIndex = 0;  ///< Among the mode's valid rules.

    using VornOwnerObject::Copy;
    void Copy(const BehaviourModeRuleLinkObject* source);
};

/// Holds nothing: a rule keeps its length itself.
class BehaviourModeRuleLengthObject : public VornDataObject {
public:
    using VornDataObject::VornDataObject;
};

/// What a creature does for a moment: how it moves, looks and sounds, and what that does to it and to others.
class BehaviourModeRuleObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<BehaviourModeRuleObject>& type);

    BehaviourModeRuleObject() = default;
    explicit BehaviourModeRuleObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit BehaviourModeRuleObject(const BehaviourModeRuleObject* source) : VornOwnerObject(source) { Copy(source); }

    std::string Key;  ///< For display only.
    bool FoldoutCustomLength = true;
    bool UseCustomLength = true;  ///< Without it, or without a length above 0, the rule lasts as long as its animation.
    float LengthMin = 0;          ///< Seconds; either bound may be the larger.
    float LengthMax = 0;
    float LengthMaximum = 20;
    int Index = 0;  ///< Among the mode's valid rules, as of the moment it last became current.

    using VornOwnerObject::Copy;
    /// Of the effect it takes only the timer, of the look only the switch, of the influences all but the timer.
    void Copy(const BehaviourModeRuleObject* source);

    InfluenceObject& Influences() const { return m_Influences; }
    AnimationDataObject& Animation() const { return m_Animation; }
    BodyDataObject& Body() const { return m_Body; }
    MoveDataObject& Move() const { return m_Move; }
    BehaviourModeRuleLinkObject& Link() const { return m_Link; }
    LookDataObject& Look() const { return m_Look; }
    AudioObject& Audio() const { return *m_Audio; }
    const std::shared_ptr<AudioObject>& SharedAudio() const { return m_Audio; }
    BehaviourEventsObject& Events() const { return m_Events; }
    EffectObject& Effect() const { return m_Effect; }
    InventoryActionObject& Inventory() const { return m_Inventory; }

    bool Active() const { return m_Active; }
    /// Seconds since the activation; 0 while inactive.
    float Runtime() const { return m_Runtime; }
    bool MoveRequired() const;
    bool UseRootMotion() const { return m_Animation.UseRootMotion(); }
    bool HasModeLink() const;
    bool IsDetour() const { return m_Move.Type == MoveType::DETOUR; }
    /// Seconds.
    float DrawLength() const;

    void Start(VornWorldBehaviour* component);
    void Stop() { SetActive(false); }
    /// Deactivation is carried out even when the rule is inactive, so its end influences and actions apply again.
    void SetActive(bool active);
    /// Influences and inventory actions are left to the hub, which advances them after the frame.
    void Update();

private:
    void Activate();
    void Deactivate();

    float m_Runtime = 0;
    bool m_Active = false;

    // All made with the rule, so that a change of rule allocates nothing.
    mutable InfluenceObject m_Influences;
    mutable AnimationDataObject m_Animation;
    mutable BodyDataObject m_Body;
    mutable MoveDataObject m_Move;
    mutable BehaviourModeRuleLinkObject m_Link;
    mutable LookDataObject m_Look;
    std::shared_ptr<AudioObject> m_Audio = std::make_shared<AudioObject>();
    mutable BehaviourEventsObject m_Events;
    mutable EffectObject m_Effect;
    mutable InventoryActionObject m_Inventory;
};

}  // namespace Objects
}  // namespace Vorn::Creatures
