/*
 * Runs one behaviour mode at a time and, within it, one rule at a time. A switch goes from
 * `SetBehaviourModeByKey`, which looks up the key and stops the running mode, to `EnterMode`,
 * which starts the new one and forces its first rule. `Update` then counts the rule's time each
 * frame and hands over to a linked mode or to another rule when it is up. Stopping a mode or rule
 * can itself cause a switch, so the code checks afterwards whether the active mode is still the
 * one it was handling. Designating a mode needs the key table, which `Init` builds.
 */
#include "creatures/behaviour/modes/behaviour.h"

#include <algorithm>
#include <utility>

#include "creatures/behaviour/modes/behaviour_rule.h"
#include "framework/tools/system_tools.h"
#include "platform/scene/describe.h"
#include "world/animation/animation_player.h"

namespace Vorn::Creatures::inline Objects {

namespace {

constexpr std::string_view kModeCopyPrefix = "COPY_OF_";
const std::string kNoModeKey;

std::string WithoutCopyPrefixes(std::string key) {
    // The search resumes where the prefix was cut, so stacked ones go too: "COPY_OF_COPY_OF_WALK"
    // becomes "COPY_OF_WALK", then "WALK".
    for (auto at = key.find(kModeCopyPrefix); at != key.npos; at = key.find(kModeCopyPrefix, at)) {
        key.erase(at, kModeCopyPrefix.size());
    }
    return key;
}

}  // namespace

void BehaviourObject::Describe(platform::Type<BehaviourObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(UseEditingMode), FIELD(NewBehaviourModeKey), FIELD(OldBehaviourModeKey), FIELD(m_BehaviourModes));
}

void BehaviourObject::Copy(const BehaviourObject* source) {
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    SetBehaviourModes(&source->m_BehaviourModes);
}

void BehaviourObject::SetBehaviourModes(const ModeList* modes) {
    CopyList(m_BehaviourModes, modes);
    // Before `Init` there is no table to refresh. After it, the stored indexes must follow the new
    // list.
    if (m_BehaviourModesKeys) BuildKeyTable();
}

void BehaviourObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    m_BehaviourAnimation->Init(component);
    BuildKeyTable();
}

void BehaviourObject::BuildKeyTable() {
    auto& keys = m_BehaviourModesKeys.emplace();
    for (int index = 0; index < std::ssize(m_BehaviourModes); ++index) {
        // `try_emplace` keeps the first index of a duplicate key, which agrees with `FindMode`:
        // the keys IDLE, WALK, IDLE give IDLE 0 and WALK 1.
        if (const auto& mode = m_BehaviourModes[index]) keys.try_emplace(mode->Key, index);
    }
}

void BehaviourObject::Reset() {
    // Outside play the modes themselves are dropped; during play they stay, and only the record of
    // which is active, last or designated is cleared.
    if (!platform::IsPlaying()) {
        SetBehaviourModes(nullptr);
        return;
    }
    m_LastBehaviourMode = m_ActiveBehaviourMode = m_DesignatedBehaviourMode = nullptr;
    m_DesignatedBehaviourModeKey.clear();
}

AnimationPlayerObject& BehaviourObject::BehaviourAnimation() const { return OwnPart(m_BehaviourAnimation); }
AudioPlayerObject& BehaviourObject::BehaviourAudioPlayer() const { return OwnPart(m_BehaviourAudio); }
LookObject& BehaviourObject::BehaviourLook() const { return m_BehaviourLook.Get(Owner()); }

BehaviourModeObject* BehaviourObject::GetBehaviourModeByKey(std::string_view key) const {
    return SystemTools::IsValid(key) ? FindMode(key) : nullptr;
}

BehaviourModeObject* BehaviourObject::FindMode(std::string_view key) const {
    const auto found =
        std::ranges::find_if(m_BehaviourModes, [key](const auto& mode) { return mode && mode->Key == key; });
    return found != m_BehaviourModes.end() ? found->get() : nullptr;
}

const std::string& BehaviourObject::ActiveBehaviourModeKey() const {
    // Without an active mode this answers the key last asked for, even if no mode was found for
    // it.
    return m_ActiveBehaviourMode ? m_ActiveBehaviourMode->Key : m_DesignatedBehaviourModeKey;
}

const std::string& BehaviourObject::LastBehaviourModeKey() const {
    // The method returns a reference, so the empty case needs a string that outlives the call.
    return m_LastBehaviourMode ? m_LastBehaviourMode->Key : kNoModeKey;
}

BehaviourModeRuleObject* BehaviourObject::ActiveBehaviourModeRule() const {
    return m_ActiveBehaviourMode ? m_ActiveBehaviourMode->Rule() : nullptr;
}

bool BehaviourObject::ActiveBehaviourModeRuleHasModeLink() const {
    const BehaviourModeRuleObject* rule = ActiveBehaviourModeRule();
    return rule && rule->HasModeLink();
}

BehaviourModeObject* BehaviourObject::SetDesignatedBehaviourModeByKey(std::string_view key) {
    if (key.empty()) return nullptr;
    // The key is remembered before the lookup, so an unknown key leaves it set with no designated
    // mode and index 0. An empty key changes nothing.
    m_DesignatedBehaviourModeKey = key;
    m_DesignatedBehaviourMode = nullptr;
    m_ActiveBehaviourModeIndex = 0;
    if (!m_BehaviourModesKeys) return nullptr;

    const auto entry = m_BehaviourModesKeys->find(m_DesignatedBehaviourModeKey);
    // The index may come from a table built when the list was longer.
    if (entry == m_BehaviourModesKeys->end() || entry->second >= std::ssize(m_BehaviourModes)) return nullptr;
    m_ActiveBehaviourModeIndex = entry->second;
    m_DesignatedBehaviourMode = m_BehaviourModes[m_ActiveBehaviourModeIndex];
    return m_DesignatedBehaviourMode.get();
}

// True only when the switch was carried out here. False covers an empty key, a mode already active
// and ready, an unknown or invalid mode, and a different switch made while the running mode
// stopped.
bool BehaviourObject::SetBehaviourModeByKey(std::string_view key) {
    m_BehaviourModeKeyIsValid = !key.empty();
    if (!m_BehaviourModeKeyIsValid) return false;
    if (key == ActiveBehaviourModeKey() && ActiveBehaviourIsReady()) return false;
    if (!SetDesignatedBehaviourModeByKey(key) || !m_DesignatedBehaviourMode->IsValid()) return false;

    // Held locally because stopping the running mode may designate another one.
    std::shared_ptr<BehaviourModeObject> next = m_DesignatedBehaviourMode;
    if (const auto running = m_ActiveBehaviourMode) {
        running->Stop();
        // A switch made during the stop wins, and this one is given up.
        if (m_ActiveBehaviourMode && m_ActiveBehaviourMode != running) return false;
    }
    EnterMode(std::move(next));
    return true;
}

// `mode` must not be null. Listeners are told last, when the rule, timer and flags are already
// those of the new mode.
void BehaviourObject::EnterMode(std::shared_ptr<BehaviourModeObject> mode) {
    m_LastBehaviourMode = std::exchange(m_ActiveBehaviourMode, std::move(mode));
    m_ActiveBehaviourMode->Start(OwnerComponent());
    NextBehaviorModeRule(true);

    m_BehaviourTimer = 0;
    m_BehaviourModeChanged = m_BehaviourModeRulesChanged = true;
    OnBehaviourModeChanged(Owner(), ActiveBehaviourMode(), LastBehaviourMode());
}

void BehaviourObject::NextBehaviorModeRule(bool update) {
    if (!ActiveBehaviourIsValid()) return;
    const std::shared_ptr<BehaviourModeObject> mode = m_ActiveBehaviourMode;
    // `NextRule` stands first so that it advances in any case; with the operands swapped, a forced
    // update would skip it.
    if (!mode->NextRule() && !update) return;

    if (BehaviourModeRuleObject* last = mode->LastRule()) {
        BehaviourAnimation().Stop(&last->Animation());
        last->SetActive(false);
        // One of its end events may have switched the mode.
        if (m_ActiveBehaviourMode != mode) return;
    }
    // Reached only if the mode is still the same, so the timer and length below cannot overwrite
    // those of a mode entered meanwhile.
    if (mode->Rule()) BeginRule(*mode->Rule());

    m_BehaviourModeRuleTimer = 0;
    m_BehaviourModeRuleLength = mode->RuleLength();
    m_BehaviourModeRuleChanged = mode->RuleChanged();
    if (m_BehaviourModeRuleChanged) OnBehaviourModeRuleChanged(Owner(), mode->Rule(), mode->LastRule());
}

// The caller has already stopped the last rule's animation, as both rules share one animation
// player.
void BehaviourObject::BeginRule(BehaviourModeRuleObject& rule) {
    rule.Start(OwnerComponent());
    BehaviourAnimation().Play(&rule.Animation());
    BehaviourAudioPlayer().Play(rule.SharedAudio());
    BehaviourLook().Adapt(&rule.Look());
}

void BehaviourObject::Update() {
    // Cleared at the start, so a change made during this update or after it stays visible until
    // the next one.
    m_BehaviourModeChanged = m_BehaviourModeRulesChanged = m_BehaviourModeRuleChanged = false;
    m_BehaviourTimer += platform::FrameTime();
    m_BehaviourModeRuleTimer += platform::FrameTime();
    BehaviourAudioPlayer().Update();
    if (!m_ActiveBehaviourMode) return;

    m_ActiveBehaviourMode->Update();
    // With frames of 0.5 seconds, a rule of length 2 is handed over in the fourth frame after its
    // start.
    if (m_BehaviourModeRuleTimer >= m_BehaviourModeRuleLength) HandOverRule();
    // The rule is fetched again, since the hand-over may have replaced it.
    if (BehaviourModeRuleObject* rule = ActiveBehaviourModeRule()) BehaviourAnimation().Update(&rule->Animation());
}

// A hand-over that changes nothing leaves the rule's time up, and so is tried again in the next frame.
void BehaviourObject::HandOverRule() {
    // A mode link takes precedence over the mode's other rules. A sole rule without a link simply
    // runs on past its length.
    if (ActiveBehaviourModeRuleHasModeLink()) {
        SetBehaviourModeByKey(ActiveBehaviourModeRule()->Link().BehaviourModeKey);
    } else if (m_ActiveBehaviourMode && m_ActiveBehaviourMode->ValidRuleCount() > 1) {
        NextBehaviorModeRule(false);
    }
}

// Drops spaces and raises only the letters a to z, whatever the locale: "walk slow" becomes
// "WALKSLOW".
std::string BehaviourObject::GetFixedBehaviourModeKey(std::string_view key) {
    std::string fixed;
    for (const char letter : key) {
        if (letter == ' ') continue;
        fixed += letter >= 'a' && letter <= 'z' ? static_cast<char>(letter - 'a' + 'A') : letter;
    }
    return fixed;
}

std::string BehaviourObject::FirstFreeKey(const std::string& key) const {
    std::string free = key;
    // The number is added to the original key each time: if WALK and WALK_1 exist, the answer is
    // WALK_2.
    for (int number = 1; BehaviourModeExists(free); ++number) free = key + "_" + std::to_string(number);
    return free;
}

std::shared_ptr<BehaviourModeObject> BehaviourObject::CreateBehaviourMode(std::string_view key) const {
    const std::string fixed = GetFixedBehaviourModeKey(key);
    if (!SystemTools::IsValid(fixed) || BehaviourModeExists(fixed)) return nullptr;
    return std::make_shared<BehaviourModeObject>(fixed);
}

// Answers the fixed key whether or not a mode was added, so the result does not tell the two cases
// apart.
std::string BehaviourObject::AddBehaviourMode(std::string_view key) {
    if (auto mode = CreateBehaviourMode(key)) m_BehaviourModes.push_back(std::move(mode));
    return GetFixedBehaviourModeKey(key);
}

std::string BehaviourObject::AddBehaviourModeNumbered(std::string_view key) {
    // The key is fixed before the search, so that it is compared in the form in which it will be
    // stored.
    return AddBehaviourMode(FirstFreeKey(GetFixedBehaviourModeKey(key)));
}

BehaviourModeObject* BehaviourObject::CopyBehaviourMode(const BehaviourModeObject* mode) {
    if (!mode) return nullptr;
    auto copy = std::make_shared<BehaviourModeObject>(mode);
    // Stripping first keeps prefixes from piling up: copying WALK gives COPY_OF_WALK, and copying
    // that gives COPY_OF_WALK_1.
    copy->Key = FirstFreeKey(std::string(kModeCopyPrefix) + WithoutCopyPrefixes(mode->Key));
    return m_BehaviourModes.emplace_back(std::move(copy)).get();
}

}  // namespace Vorn::Creatures::inline Objects
