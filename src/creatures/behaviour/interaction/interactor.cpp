/*
 * Turns an interactor and its rules into candidate targets, and can build such a set
 * automatically. PrepareTargets finds the nearest object, then lets each rule borrow the
 * interactor's object, influences and movement before it joins the candidates. AutoCreate binds an
 * object and adds two rules that step up from sensing to hunting and attacking, or to escaping and
 * defending, depending on who eats meat.
 */
#include "creatures/behaviour/interaction/interactor.h"

#include <algorithm>

#include "creatures/core/components/creature_control.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {

namespace {

// What an automatic interactor is made of. The draws exclude their maximum.
constexpr int kMinAutoPriority = 50;
constexpr int kMaxAutoPriority = 70;
constexpr int kMinAutoRange = 30;
constexpr int kMaxAutoRange = 50;
constexpr int kAutoPriorityStep = 5;
constexpr float kAutoRangeStep = 5;

bool EatsMeat(const StatusObject& status) {
    return status.TrophicLevel == TrophicLevelType::OMNIVORES || status.TrophicLevel == TrophicLevelType::CARNIVORE;
}

// The selection has a range but no angle, so direction does not matter. The key is written after
// SetDefault so that the reset cannot replace it.
void AskForModeWithin(TargetObject& target, std::string_view key, float range, int priority) {
    SelectionCriteriaObject& criteria = target.Selectors();
    criteria.Priority = priority;
    criteria.UseSelectionRange = true;
    criteria.SelectionRange = range;
    criteria.UseSelectionAngle = false;
    criteria.SelectionAngle = 0;
    target.Behaviour().SetDefault();
    target.Behaviour().BehaviourModeKey = key;
}

}  // namespace

void InteractorRuleObject::Describe(platform::Type<InteractorRuleObject>& type) {
    type.Extends<TargetDataObject>();
    type.Fields(FIELD(OverrideTargetMovePosition), FIELD(OverrideInfluences));
}

// Copies first and switches on afterwards, as the copy would otherwise bring the source's enabled
// state along.
InteractorRuleObject::InteractorRuleObject(const InteractorRuleObject* source, bool use_default_priority)
    : InteractorRuleObject(source) {
    SwitchOn(use_default_priority);
}

void InteractorRuleObject::SwitchOn(bool use_default_priority) {
    Enabled = Foldout = true;
    Selectors().UseDefaultPriority = use_default_priority;
}

void InteractorRuleObject::Copy(const InteractorRuleObject* source) {
    if (!source || source == this) return;
    TargetDataObject::Copy(source);
    OverrideTargetMovePosition = source->OverrideTargetMovePosition;
    OverrideInfluences = source->OverrideInfluences;
}

// Changes the rule itself at each call. When multiple objects are in use, the rule keeps its own
// object instead of taking the interactor's. A refused rule is left untouched.
bool InteractorRuleObject::PrepareRuleTarget(SceneObject* owner, const InteractorObject* interactor) {
    if (!interactor || !Enabled || !interactor->IsValidAndReady()) return false;

    SetOwner(owner);
    Selectors().UseMultipleObjects = interactor->Selectors().UseMultipleObjects;
    if (!Selectors().UseMultipleObjects) OverrideTargetGameObject(interactor->TargetGameObject());
    if (!OverrideInfluences) SetInfluences(&interactor->Influences());
    if (!OverrideTargetMovePosition) SetMove(&interactor->Move());
    return true;
}

void InteractorObject::Describe(platform::Type<InteractorObject>& type) {
    type.Extends<TargetDataObject>();
    type.Fields(FIELD(InteractorFoldout), FIELD(ShowInteractorInfoText), FIELD(InteractorInfoText), FIELD(m_Rules));
}

void InteractorObject::Copy(const InteractorObject* source) {
    if (!source || source == this) return;
    TargetDataObject::Copy(source);
    InteractorFoldout = source->InteractorFoldout;
    ShowInteractorInfoText = source->ShowInteractorInfoText;
    InteractorInfoText = source->InteractorInfoText;
    CopyList(Rules(), &source->Rules());
}

// Without an active rule the count starts at -1, so offset 1 gives the first rule and offset 0
// gives null. With the second of three active, offset 1 gives the third and offset 2 runs off the
// end, which gives null.
InteractorRuleObject* InteractorObject::GetRuleByIndexOffset(int offset) const {
    const RuleList& rules = Rules();
    const auto active = std::ranges::find_if(rules, [this](const auto& rule) { return rule.get() == ActiveRule(); });
    const auto index = (active != rules.end() ? active - rules.begin() : -1) + offset;
    return index >= 0 && index < std::ssize(rules) ? rules[index].get() : nullptr;
}

InteractorObject::RuleList InteractorObject::GetRulesByDistance(float distance) {
    RuleList reaching;
    for (const auto& rule : Rules()) {
        SelectionCriteriaObject& criteria = rule->Selectors();
        criteria.ResetStatus();
        if (rule->Enabled && (criteria.UseAdvanced || criteria.FixedSelectionRange() >= distance))
            reaching.push_back(rule);
    }
    return reaching;
}

// The interactor counts as one entry, so the divisor is never zero. Priorities 50 and 55 give 105
// / 2 = 52, as the division drops the remainder. The cast keeps the arithmetic signed.
int InteractorObject::AveragePriority() const {
    int sum = SelectionPriority();
    for (const auto& rule : Rules()) sum += rule->SelectionPriority();
    return sum / static_cast<int>(Rules().size() + 1);
}

void InteractorObject::PrepareTargets(SceneObject* owner) {
    if (!Enabled || !GetNearestTargetGameObject(owner)) return;

    Selectors().ResetStatus();
    // Drops the previous candidates and puts the interactor first. The rules come after it,
    // because they copy the object that was just found.
    m_PreparedTargets.assign(1, this);
    for (const auto& rule : Rules()) {
        rule->Selectors().ResetStatus();
        if (rule->PrepareRuleTarget(owner, this)) m_PreparedTargets.emplace_back(rule.get());
    }
}

void InteractorObject::FixedUpdates() {
    FixedUpdate();
    for (const auto& rule : Rules()) rule->FixedUpdate();
}

void InteractorObject::LateUpdates(SceneObject* owner, float speed) {
    LateUpdate(owner, speed);
    for (const auto& rule : Rules()) rule->LateUpdate(owner, speed);
}

bool InteractorObject::AutoCreate(SceneObject* object, const StatusObject* status) {
    if (!object || !status) return false;
    AccessType = TargetAccessType::NAME;
    Enabled = true;
    // Must come before the checks below, which ask what the bound object is. The binding stays
    // even when they fail.
    OverrideTargetGameObject(object);

    if (const VornCreatureControl* other = EntityCreature()) return CreateAutoCreatureRules(status, &other->Status());
    return EntityPlayer() && CreateAutoPlayerRules(status);
}

// Even a herbivore hunts a creature that eats meat.
bool InteractorObject::CreateAutoCreatureRules(const StatusObject* own, const StatusObject* other) {
    return own && other && CreateEscalation(EatsMeat(*own) || EatsMeat(*other));
}

// Only the creature's own diet counts: a meat eater hunts the player, any other escapes.
bool InteractorObject::CreateAutoPlayerRules(const StatusObject* own) {
    return own && CreateEscalation(EatsMeat(*own));
}

// With a drawn priority of 60 and range of 40, sensing gets 60 within 40, the first rule 65 within
// 35, and the second 70 within the stopping distance. Closer thus means more urgent. Existing
// rules are never replaced or added to.
bool InteractorObject::CreateEscalation(bool is_hostile) {
    if (!Rules().empty()) return false;

    const int priority = platform::Rng().Range(kMinAutoPriority, kMaxAutoPriority);
    const auto range = static_cast<float>(platform::Rng().Range(kMinAutoRange, kMaxAutoRange));
    AskForModeWithin(*this, "SENSE", range, priority);
    Rules().push_back(
        CreateAutoRule(is_hostile ? "HUNT" : "ESCAPE", range - kAutoRangeStep, priority + kAutoPriorityStep));
    Rules().push_back(
        CreateAutoRule(is_hostile ? "ATTACK" : "DEFEND", Move().StoppingDistance, priority + 2 * kAutoPriorityStep));
    return true;
}

// Takes the binding from the interactor, so that must be set first. The default priority is
// switched off to let the given one count.
std::shared_ptr<InteractorRuleObject> InteractorObject::CreateAutoRule(std::string_view key, float range,
                                                                       int priority) const {
    auto rule = std::make_shared<InteractorRuleObject>();
    rule->AccessType = AccessType;
    rule->UseChildObjects = UseChildObjects;
    rule->OverrideTargetGameObject(TargetGameObject());
    rule->Selectors().UseDefaultPriority = false;
    AskForModeWithin(*rule, key, range, priority);
    return rule;
}

}  // namespace Vorn::Creatures::inline Objects
