/*
 * Keeps the rules of one mode and picks which of them is current. `NextRule` asks
 * `GetNextRuleIndex` for a position among the valid rules and hands it to `SetRuleByIndex`, which
 * moves the old rule to `m_LastRule` and stores the new one. `Start` sets the owner and draws how
 * long the mode is favoured; `Stop` switches off the current and the last rule but leaves both
 * selected. Counting and fetching go through `RulesInUse`, so that both see the same set of
 * enabled rules.
 */
#include "creatures/behaviour/modes/behaviour_mode.h"

#include <algorithm>
#include <utility>

#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/behaviour/sequence.h"
#include "creatures/behaviour/targets/target.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

void BehaviourModeFavouredObject::Describe(platform::Type<BehaviourModeFavouredObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(MinRuntime), FIELD(MaxRuntime), FIELD(MaxRuntimeMaximum), FIELD(FavouredPriority));
    type.Fields(FIELD(FavouredUntilNextMovePositionReached), FIELD(FavouredUntilTargetMovePositionReached),
                FIELD(FavouredUntilDetourPositionReached));
    type.Fields(FIELD(FavouredTarget), FIELD(FavouredTargetName), FIELD(FavouredTargetRange));
}

void BehaviourModeFavouredObject::Copy(const BehaviourModeFavouredObject* source) {
    if (!source) return;
    VornDataObject::Copy(source);
    MinRuntime = source->MinRuntime;
    MaxRuntime = source->MaxRuntime;
    MaxRuntimeMaximum = source->MaxRuntimeMaximum;
    FavouredPriority = source->FavouredPriority;
    FavouredUntilNextMovePositionReached = source->FavouredUntilNextMovePositionReached;
    FavouredUntilTargetMovePositionReached = source->FavouredUntilTargetMovePositionReached;
    FavouredUntilDetourPositionReached = source->FavouredUntilDetourPositionReached;
    FavouredTarget = source->FavouredTarget;
    FavouredTargetName = source->FavouredTargetName;
    FavouredTargetRange = source->FavouredTargetRange;
}

void BehaviourModeFavouredObject::InitRuntime() {
    // A disabled object gets 0, so that a runtime drawn at an earlier start does not linger.
    m_Runtime = Enabled ? platform::Rng().Range(MinRuntime, MaxRuntime) : 0;
}

// Holds nothing without a valid target, `FavouredTarget` and a range above 0. With a range of 10,
// a candidate at 12 holds the mode whatever its name; one at 8 does so only if a name is set and
// differs from its own.
bool BehaviourModeFavouredObject::FavouredUntilNewTargetInRange(const TargetObject* target, float distance) const {
    if (!target || !target->IsValid() || !FavouredTarget || FavouredTargetRange <= 0) return false;
    if (distance > FavouredTargetRange) return true;
    return !FavouredTargetName.empty() && target->TargetGameObject()->Name() != FavouredTargetName;
}

void BehaviourModeObject::Describe(platform::Type<BehaviourModeObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(Key), FIELD(RulesOrderType), FIELD(RulesOrderInverse), FIELD(m_Favoured), FIELD(m_Rules));
}

BehaviourModeObject::BehaviourModeObject(std::string_view key) : Key(key) {
    // Without this rule, a mode made from just a key would not be valid, and `NextRule` would
    // select nothing.
    if (!key.empty()) Rules().push_back(std::make_shared<BehaviourModeRuleObject>());
}

void BehaviourModeObject::Copy(const BehaviourModeObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    m_Favoured.Copy(&source->m_Favoured);
    Key = source->Key;
    CopyList(Rules(), &source->Rules());
}

const BehaviourModeObject::RuleList& BehaviourModeObject::RulesInUse() const {
    const RuleList& rules = Rules();
    // The list shares its rules, so this changes the rule itself even through a const mode. One
    // disabled rule thus counts as 1, while two disabled rules count as 0.
    if (rules.size() == 1 && rules.front()) rules.front()->Enabled = true;
    return rules;
}

BehaviourModeObject::RuleList BehaviourModeObject::ValidRules() const { return EnabledEntries(RulesInUse()); }

int BehaviourModeObject::ValidRuleCount() const { return CountEnabled(RulesInUse()); }

int BehaviourModeObject::ActiveRuleIndex() const { return m_Rule ? m_Rule->Index : 0; }
int BehaviourModeObject::LastRuleIndex() const { return m_LastRule ? m_LastRule->Index : 0; }

bool BehaviourModeObject::HasActiveDetourRule() const { return m_Rule && m_Rule->IsDetour(); }

bool BehaviourModeObject::HasDetourRules() {
    // The whole list is searched, not just the valid rules: a disabled detour rule is enough to
    // keep the flag.
    if (std::ranges::any_of(Rules(), [](const auto& rule) { return rule && rule->IsDetour(); })) return true;
    m_Favoured.FavouredUntilDetourPositionReached = false;
    return false;
}

void BehaviourModeObject::Start(VornWorldBehaviour* component) {
    Init(component);
    m_Favoured.InitRuntime();
    m_Active = true;
}

// A rule sends events, whose handlers may replace it: it is held for as long as it is being called.
void BehaviourModeObject::Stop() {
    // The braces copy both pointers before the loop begins, so a handler that selects another rule
    // meanwhile does not alter which two are switched off.
    for (const auto& rule : {m_Rule, m_LastRule}) {
        if (rule) rule->SetActive(false);
    }
    m_Active = false;
}

void BehaviourModeObject::Update() {
    if (const auto rule = m_Rule) rule->Update();
}

bool BehaviourModeObject::NextRule() { return IsValid() && SetRuleByIndex(GetNextRuleIndex()); }

int BehaviourModeObject::GetNextRuleIndex() {
    const int count = ValidRuleCount();
    if (count <= 1) return 0;
    if (m_Rule) {
        const BehaviourModeRuleLinkObject& link = m_Rule->Link();
        // A link counts only while its index is below the number of valid rules. With 3 of them, a
        // link to 2 is followed, and a link to 3 leaves the choice to the order. Links to another
        // mode are not followed here.
        if (link.Enabled && link.Type == LinkType::RULE && link.RuleIndex < count) return link.RuleIndex;
    }
    return NextInSequence(RulesOrderType, ActiveRuleIndex(), count, RulesOrderInverse);
}

bool BehaviourModeObject::SetRuleByIndex(int index) {
    // The index skips disabled entries: in a list of A (disabled), B and C, index 1 is C. On
    // failure `m_RuleChanged` keeps its former value.
    const std::shared_ptr<BehaviourModeRuleObject> rule = EnabledEntry(RulesInUse(), index);
    if (!rule) return false;

    m_RuleChanged = rule != m_Rule;
    if (m_RuleChanged) {
        // Done only for a different rule; selecting the current one again must not make it its own
        // predecessor.
        m_LastRule = std::exchange(m_Rule, rule);
        m_Rule->Index = index;
    }
    return m_RuleChanged;
}

float BehaviourModeObject::RuleLength() const { return m_Rule ? m_Rule->DrawLength() : 0; }

}  // namespace Vorn::Creatures::inline Objects
