#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "creatures/behaviour/modes/behaviour_mode.h"

namespace Vorn::World::inline Objects {
class AnimationPlayerObject;
class AudioPlayerObject;
}  // namespace Vorn::World::inline Objects

namespace Vorn::Creatures::inline Objects {

class LookObject;

/// Runs one of a creature's modes at a time: times its rules, and plays their animation, sound and look.
/// Keys are compared exactly, case included.
class BehaviourObject : public VornOwnerObject {
public:
    using ModeList = SettingsList<BehaviourModeObject>;
    // Both give the owner, the new one and the last one.
    using OnBehaviourModeChangedEvent = Event<SceneObject*, BehaviourModeObject*, BehaviourModeObject*>;
    using OnBehaviourModeRuleChangedEvent = Event<SceneObject*, BehaviourModeRuleObject*, BehaviourModeRuleObject*>;

    static void Describe(platform::Type<BehaviourObject>& type);

    BehaviourObject() = default;
    explicit BehaviourObject(VornWorldBehaviour* owner) { BehaviourObject::Init(owner); }
    explicit BehaviourObject(const BehaviourObject* source) : VornOwnerObject(source) { Copy(source); }

    // For an inspector only.
    bool UseEditingMode = false;
    std::string NewBehaviourModeKey;
    std::string OldBehaviourModeKey;

    OnBehaviourModeChangedEvent OnBehaviourModeChanged;
    OnBehaviourModeRuleChangedEvent OnBehaviourModeRuleChanged;

    using VornOwnerObject::Copy;
    void Copy(const BehaviourObject* source);
    /// A mode that is appended after this cannot be switched to.
    void Init(VornWorldBehaviour* component) override;
    /// In play, forgets the running mode without stopping it. Outside play, drops all modes.
    void Reset() override;

    AnimationPlayerObject& BehaviourAnimation() const;
    AudioPlayerObject& BehaviourAudioPlayer() const;
    LookObject& BehaviourLook() const;

    ModeList& BehaviourModes() { return m_BehaviourModes; }
    const ModeList& BehaviourModes() const { return m_BehaviourModes; }
    void SetBehaviourModes(const ModeList* modes);
    BehaviourModeObject* GetBehaviourModeByKey(std::string_view key) const;

    BehaviourModeObject* ActiveBehaviourMode() const { return m_ActiveBehaviourMode.get(); }
    BehaviourModeObject* LastBehaviourMode() const { return m_LastBehaviourMode.get(); }
    /// Without a running mode, the key last asked for.
    const std::string& ActiveBehaviourModeKey() const;
    const std::string& LastBehaviourModeKey() const;
    BehaviourModeRuleObject* ActiveBehaviourModeRule() const;
    bool ActiveBehaviourModeRuleHasModeLink() const;
    bool ActiveBehaviourIsValid() const { return m_ActiveBehaviourMode && m_ActiveBehaviourMode->IsValid(); }
    bool ActiveBehaviourIsReady() const { return ActiveBehaviourModeRule() != nullptr; }
    /// Seconds since the last switch.
    float BehaviourTimer() const { return m_BehaviourTimer; }
    /// False after a request with an empty key.
    bool BehaviourModeKeyIsValid() const { return m_BehaviourModeKeyIsValid; }

    // Each holds until the next `Update`.
    bool BehaviourModeChanged() const { return m_BehaviourModeChanged; }
    bool BehaviourModeRulesChanged() const { return m_BehaviourModeRulesChanged; }
    bool BehaviourModeRuleChanged() const { return m_BehaviourModeRuleChanged; }

    /// False, and the running mode goes on, for its own key, an unknown one, or a mode without valid rules.
    /// A switch that an end event of the stopping mode asks for takes the place of this one.
    bool SetBehaviourModeByKey(std::string_view key);
    BehaviourModeObject* SetDesignatedBehaviourModeByKey(std::string_view key);
    /// With `update`, the current rule is activated even if the mode has not moved on to another.
    void NextBehaviorModeRule(bool update);
    void Update();

    // For setting a creature up. The first three fix the key that they are given.

    /// Answers the fixed key, also when that is blank or taken and nothing was added.
    std::string AddBehaviourMode(std::string_view key);
    std::string AddBehaviourModeNumbered(std::string_view key);
    /// The mode is not added. Null for a key that is empty or taken.
    std::shared_ptr<BehaviourModeObject> CreateBehaviourMode(std::string_view key) const;
    BehaviourModeObject* CopyBehaviourMode(const BehaviourModeObject* mode);
    bool BehaviourModeExists(std::string_view key) const { return FindMode(key) != nullptr; }
    /// Without spaces, in upper case.
    static std::string GetFixedBehaviourModeKey(std::string_view key);

private:
    BehaviourModeObject* FindMode(std::string_view key) const;
    std::string FirstFreeKey(const std::string& key) const;
    void BuildKeyTable();
    void EnterMode(std::shared_ptr<BehaviourModeObject> mode);
    void BeginRule(BehaviourModeRuleObject& rule);
    void HandOverRule();

    Lazy<AnimationPlayerObject> m_BehaviourAnimation;
    Lazy<AudioPlayerObject> m_BehaviourAudio;
    Lazy<LookObject> m_BehaviourLook;

    ModeList m_BehaviourModes;
    /// From key to list index. There is none before `Init`.
    std::optional<std::map<std::string, int, std::less<>>> m_BehaviourModesKeys;
    int m_ActiveBehaviourModeIndex = 0;
    std::shared_ptr<BehaviourModeObject> m_LastBehaviourMode;
    std::shared_ptr<BehaviourModeObject> m_ActiveBehaviourMode;
    std::shared_ptr<BehaviourModeObject> m_DesignatedBehaviourMode;
    std::string m_DesignatedBehaviourModeKey;

    float m_BehaviourTimer = 0;
    float m_BehaviourModeRuleTimer = 0;
    float m_BehaviourModeRuleLength = 0;
    bool m_BehaviourModeChanged = false;
    bool m_BehaviourModeRulesChanged = false;
    bool m_BehaviourModeRuleChanged = false;
    bool m_BehaviourModeKeyIsValid = true;
};

}  // namespace Vorn::Creatures::inline Objects
