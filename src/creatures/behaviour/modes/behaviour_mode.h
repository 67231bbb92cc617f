#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "creatures/enum_types.h"
#include "framework/objects/settings_objects.h"

namespace Vorn::Creatures::inline Objects {

/// For how long a running mode holds its creature to the active target. The hub applies these.
class BehaviourModeFavouredObject : public VornDataObject {
public:
    static void Describe(platform::Type<BehaviourModeFavouredObject>& type);

    BehaviourModeFavouredObject() = default;
    explicit BehaviourModeFavouredObject(const BehaviourModeFavouredObject* source) { Copy(source); }

    float MinRuntime = 0;  ///< Seconds.
    float MaxRuntime = 0;
    float MaxRuntimeMaximum = 60;
    float FavouredPriority = 0;  ///< Only a favoured mode of a higher priority breaks the hold.
    bool FavouredUntilNextMovePositionReached = false;
    bool FavouredUntilTargetMovePositionReached = false;
    bool FavouredUntilDetourPositionReached = false;
    bool FavouredTarget = false;
    std::string FavouredTargetName;  ///< Empty stands for any object.
    float FavouredTargetRange = 0;

    using VornDataObject::Copy;
    /// Leaves the drawn runtime.
    void Copy(const BehaviourModeFavouredObject* source);

    /// Seconds; drawn whenever the mode starts.
    float Runtime() const { return m_Runtime; }
    void InitRuntime();
    /// True holds the mode against this candidate: it is out of range, or not the named one.
    bool FavouredUntilNewTargetInRange(const TargetObject* target, float distance) const;

private:
    float m_Runtime = 0;
};

/// One named way to behave: a list of rules, of which one at a time is current.
/// The valid rules are those that are present and enabled; a lone rule is switched on whenever they are looked at.
class BehaviourModeObject : public VornOwnerObject {
public:
    using RuleList = SettingsList<BehaviourModeRuleObject>;

    static void Describe(platform::Type<BehaviourModeObject>& type);

    BehaviourModeObject() = default;
    /// A key that is not empty brings one default rule.
    explicit BehaviourModeObject(std::string_view key);
    explicit BehaviourModeObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) {}
    explicit BehaviourModeObject(const BehaviourModeObject* source) : VornOwnerObject(source) { Copy(source); }

    std::string Key;
    SequenceOrderType RulesOrderType = SequenceOrderType::CYCLE;
    bool RulesOrderInverse = false;  ///< PINGPONG keeps its current direction here.

    using VornOwnerObject::Copy;
    /// Leaves the order and its direction.
    void Copy(const BehaviourModeObject* source);

    BehaviourModeFavouredObject& Favoured() const { return m_Favoured; }
    void SetFavoured(const BehaviourModeFavouredObject* favoured) { m_Favoured.Copy(favoured); }

    RuleList& Rules() const { return *m_Rules; }
    /// Shares the list with the caller.
    void SetRules(std::shared_ptr<RuleList> rules) { m_Rules.Reset(std::move(rules)); }
    RuleList ValidRules() const;
    int ValidRuleCount() const;
    bool IsValid() const { return ValidRuleCount() > 0; }
    bool IsReady() const { return m_Rule != nullptr; }

    bool Active() const { return m_Active; }
    /// Outlasts `Stop`: a mode that runs again goes on after it.
    BehaviourModeRuleObject* Rule() const { return m_Rule.get(); }
    BehaviourModeRuleObject* LastRule() const { return m_LastRule.get(); }
    bool RuleChanged() const { return m_RuleChanged; }
    // 0 without such a rule, so a mode with several rules begins with its second.
    int ActiveRuleIndex() const;
    int LastRuleIndex() const;

    bool HasActiveDetourRule() const;
    /// Without any, the mode is no longer favoured until the end of a detour.
    bool HasDetourRules();

    void Start(VornWorldBehaviour* component);
    void Stop();
    void Update();

    // These only select; the behaviour object activates. True when the current rule has changed.
    bool NextRule();
    bool SetRuleByIndex(int index);
    int GetNextRuleIndex();
    /// Seconds; drawn anew at each call.
    float RuleLength() const;

private:
    const RuleList& RulesInUse() const;

    mutable BehaviourModeFavouredObject m_Favoured;
    bool m_Active = false;
    bool m_RuleChanged = false;
    std::shared_ptr<BehaviourModeRuleObject> m_Rule;
    std::shared_ptr<BehaviourModeRuleObject> m_LastRule;
    Lazy<RuleList> m_Rules;
};

}  // namespace Vorn::Creatures::inline Objects
