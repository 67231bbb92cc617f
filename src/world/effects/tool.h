#pragma once

#include "world/audio/direct_audio_player.h"
#include "world/effects/effect.h"

namespace Vorn::World::inline Objects {

/// The sound and effect of one state of a tool. `Copy` takes the info fields only.
class ToolBehaviourDataObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ToolBehaviourDataObject>& type);

    ToolBehaviourDataObject() = default;
    explicit ToolBehaviourDataObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit ToolBehaviourDataObject(const ToolBehaviourDataObject* source) : VornOwnerObject(source) {}

    void Init(VornWorldBehaviour* component) override;
    void Reset() override;

    DirectAudioPlayerObject& Sound() const { return m_Sound.Get(OwnerComponent()); }
    EffectObject& Effect() const { return m_Effect.Get(OwnerComponent()); }
    void SetSound(const DirectAudioDataObject* sound) { Sound().Copy(sound); }
    /// Takes the info fields and the timing only.
    void SetEffect(const EffectObject* effect) { Effect().Copy(effect); }

private:
    Lazy<DirectAudioPlayerObject> m_Sound;
    Lazy<EffectObject> m_Effect;
};

/// A state of a tool that can be entered and left. Only its sound follows; the effect is its holder's to run.
class ToolBehaviourObject : public ToolBehaviourDataObject {
public:
    using ToolBehaviourDataObject::ToolBehaviourDataObject;

    void Start() { Sound().Play(); }
    void Stop() { Sound().Stop(); }
};

/// A tool that is off, standing by or operating.
class ToolObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<ToolObject>& type);

    ToolObject() = default;
    explicit ToolObject(VornWorldBehaviour* component) : VornOwnerObject(component) {}
    explicit ToolObject(const ToolObject* source) : VornOwnerObject(source) { Copy(source); }

    void Init(VornWorldBehaviour* component) override;
    void Reset() override;
    using VornOwnerObject::Copy;
    void Copy(const ToolObject* source);

    ToolBehaviourObject& StandByBehaviour() const { return *m_StandByBehaviour; }
    ToolBehaviourObject& OperationBehaviour() const { return *m_OperationBehaviour; }
    void SetStandByBehaviour(const ToolBehaviourObject* behaviour) { StandByBehaviour().Copy(behaviour); }
    void SetOperationBehaviour(const ToolBehaviourObject* behaviour) { OperationBehaviour().Copy(behaviour); }

    void StandBy();
    void Operate();
    void Stop();

private:
    Lazy<ToolBehaviourObject> m_StandByBehaviour;
    Lazy<ToolBehaviourObject> m_OperationBehaviour;
};

}  // namespace Vorn::World::inline Objects
