#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "creatures/behaviour/targets/target.h"

namespace Vorn::Creatures::inline Objects {

class InteractorObject;

/// A further candidate on an interactor's object, usually with a narrower range, a higher priority and another mode.
class InteractorRuleObject : public TargetObject {
public:
    static void Describe(platform::Type<InteractorRuleObject>& type);

    InteractorRuleObject() { SwitchOn(true); }
    explicit InteractorRuleObject(const InteractorRuleObject* source) { Copy(source); }
    /// The copy is enabled, whatever the source is.
    InteractorRuleObject(const InteractorRuleObject* source, bool use_default_priority);

    // Unless these are set, every reaction overwrites the rule's settings with the interactor's.
    bool OverrideTargetMovePosition = false;
    bool OverrideInfluences = false;

    using TargetObject::Copy;
    void Copy(const InteractorRuleObject* source);

    /// True when the rule is a candidate.
    bool PrepareRuleTarget(SceneObject* owner, const InteractorObject* interactor);

private:
    void SwitchOn(bool use_default_priority);
};

/// Something that a creature reacts to. With its rules it escalates: sensed from afar, hunted, then attacked.
class InteractorObject : public TargetObject {
public:
    using RuleList = SettingsList<InteractorRuleObject>;

    static void Describe(platform::Type<InteractorObject>& type);

    InteractorObject() : TargetObject(TargetType::INTERACTOR) {}
    explicit InteractorObject(const InteractorObject* source) : InteractorObject() { Copy(source); }

    bool InteractorFoldout = true;
    bool ShowInteractorInfoText = false;
    std::string InteractorInfoText;

    using TargetObject::Copy;
    void Copy(const InteractorObject* source);

    RuleList& Rules() const { return *m_Rules; }
    /// Shares the list with the caller.
    void SetRules(std::shared_ptr<RuleList> rules) { m_Rules.Reset(std::move(rules)); }
    // A running creature leaves both null: its hub knows the active target.
    InteractorRuleObject* PreviousRule() const { return m_PreviousRule; }
    InteractorRuleObject* ActiveRule() const { return m_ActiveRule; }
    /// Counted from the active rule, or from just before the first.
    InteractorRuleObject* GetRuleByIndexOffset(int offset) const;
    /// The enabled rules that are advanced or reach that far. Resets the selection status of all.
    RuleList GetRulesByDistance(float distance);

    bool IsValidAndEnabled() const { return Enabled && IsValidAndReady(); }
    int AveragePriority() const;

    /// While switched off or while no object is found, the candidates of the last preparation stay.
    void PrepareTargets(SceneObject* owner);
    /// The interactor itself, then its enabled rules.
    const std::vector<Ref<TargetObject>>& PreparedTargets() const { return m_PreparedTargets; }
    int PreparedTargetsCount() const { return static_cast<int>(m_PreparedTargets.size()); }

    // The interactor's own step, then that of each rule.
    void FixedUpdates();
    void LateUpdates(SceneObject* owner, float speed);

    /// Binds a creature or a player by name, and sets up how a creature of that status meets it.
    bool AutoCreate(SceneObject* object, const StatusObject* status);
    // Both refuse an interactor that has rules already.
    bool CreateAutoCreatureRules(const StatusObject* own, const StatusObject* other);
    bool CreateAutoPlayerRules(const StatusObject* own);
    /// The rule is not added.
    std::shared_ptr<InteractorRuleObject> CreateAutoRule(std::string_view key, float range, int priority) const;

private:
    bool CreateEscalation(bool is_hostile);

    Lazy<RuleList> m_Rules;
    Ref<InteractorRuleObject> m_PreviousRule;
    Ref<InteractorRuleObject> m_ActiveRule;
    std::vector<Ref<TargetObject>> m_PreparedTargets;
};

}  // namespace Vorn::Creatures::inline Objects
