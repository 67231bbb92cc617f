/*
 * Follows the ground texture under a creature and runs the effect, influences, audio and footsteps
 * of the matching surface rule. Update is the entry point: it scans the ground at intervals, and a
 * new texture name leads to a search of the rules and, if the rule differs, to a switch from the
 * old one to the new. The active texture name and the active rule carry over between frames, so an
 * unchanged ground restarts nothing. The sounds also depend on the speed, and pause while it is
 * zero.
 */
#include "creatures/core/environment/surface_rules.h"

#include <algorithm>

#include "creatures/behaviour/influences.h"
#include "creatures/behaviour/modes/behaviour.h"
#include "creatures/behaviour/modes/behaviour_rule.h"
#include "creatures/core/creature.h"
#include "creatures/motion/move_object.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures::inline Objects {
namespace {

/// What the rule asks for, even while the creature stands at its target.
float NominalForwardSpeed(const CreatureObject& creature) {
    const BehaviourModeRuleObject* rule = creature.Behaviour().ActiveBehaviourModeRule();
    // Without an active rule, the creature's own desired velocity is used.
    return rule ? rule->Move().Motion().Velocity.z : creature.Move().DesiredVelocity().z;
}

}  // namespace

void TextureDataObject::Describe(platform::Type<TextureDataObject>& type) {
    type.Fields(FIELD(m_Image), FIELD(FilePath));
}

void TextureDataObject::Copy(const TextureDataObject* source) {
    if (!source) return;
    // The pointer is copied, so both objects refer to the same texture.
    m_Image = source->m_Image;
    FilePath = source->FilePath;
}

void SurfaceDataObject::Describe(platform::Type<SurfaceDataObject>& type) {
    type.Extends<VornDataObject>();
    type.Fields(FIELD(Name), FIELD(UseBehaviourModeKey), FIELD(BehaviourModeKey), FIELD(m_Textures));
    type.Fields(FIELD(m_Footsteps), FIELD(m_Audio), FIELD(m_Effect), FIELD(m_Influences));
}

void SurfaceDataObject::Copy(const SurfaceDataObject* source) {
    if (!source || source == this) return;
    VornDataObject::Copy(source);
    Name = source->Name;
    UseBehaviourModeKey = source->UseBehaviourModeKey;
    BehaviourModeKey = source->BehaviourModeKey;
    SetFootsteps(&source->Footsteps());
    SetAudio(&source->Audio());
    SetEffect(&source->Effect());
    SetInfluences(&source->Influences());
    SetTextures(&source->m_Textures);
}

bool SurfaceDataObject::ListsTexture(std::string_view name) const {
    return std::ranges::any_of(m_Textures, [name](const auto& texture) {
        // Comparing names lets another texture object with the same name match. Entries without an
        // image are skipped.
        return texture && texture->Image() && texture->Image()->Name() == name;
    });
}

InfluenceObject& SurfaceDataObject::Influences() const { return *m_Influences; }
void SurfaceDataObject::SetInfluences(const InfluenceObject* influences) { Influences().Copy(influences); }

void SurfaceDataObject::SetEffect(const EffectObject* effect) {
    Effect().Copy(effect);
    Effect().CopyAppearance(effect);
}

void SurfaceObject::Describe(platform::Type<SurfaceObject>& type) {
    type.Extends<VornOwnerObject>();
    type.Fields(FIELD(Surfaces), FIELD(GroundScanInterval), FIELD(GroundScanIntervalMaximum));
}

void SurfaceObject::Copy(const SurfaceObject* source) {
    // The scan state, meaning the texture name, the active rule and the timer, is not part of the
    // copy.
    if (!source || source == this) return;
    VornInfoDataObject::Copy(source);
    SetAudioPlayer(&source->AudioPlayer());
    SetFootstepPlayer(&source->FootstepPlayer());
    GroundScanInterval = source->GroundScanInterval;
    GroundScanIntervalMaximum = source->GroundScanIntervalMaximum;
    CopyList(Surfaces, &source->Surfaces);
}

void SurfaceObject::Init(VornWorldBehaviour* component) {
    VornOwnerObject::Init(component);
    // A player that is made later takes the owner then, and most creatures never need one.
    if (m_AudioPlayer.Peek()) AudioPlayer().Init(component);
    if (m_FootstepPlayer.Peek()) FootstepPlayer().Init(component);
}

void SurfaceObject::Reset() {
    Surfaces.clear();
    m_AudioPlayer.Reset();
    // With the timer at zero and the default interval restored, the next scan comes after one
    // second of scanning.
    m_GroundScanIntervalTimer = 0;
    GroundScanInterval = 1;
    Enabled = Foldout = false;
}

void SurfaceObject::Update(const CreatureObject* creature) {
    // In the air or while disabled, the scan timer stands still and the active rule is kept.
    if (!creature || !Enabled || !creature->Move().IsGrounded()) return;
    const float speed = NominalForwardSpeed(*creature);
    // A creature that is not moving forward scans only until a texture name is known, because the
    // ground beneath it is then settled.
    if (speed > 0 || m_ActiveTextureName.empty()) ScanGround(creature->Move());
    // This follows the scan, so a rule that has just become active gets its first update in the
    // same frame.
    if (m_ActiveSurface) m_ActiveSurface->Effect().Update();
    UpdateSounds(speed);
}

void SurfaceObject::ScanGround(MoveObject& move) {
    m_GroundScanIntervalTimer += platform::FrameTime();
    // With an interval of 1 and frames of 0.4 seconds, the timer reads 0.4, 0.8 and 1.2, so the
    // third frame scans. It then restarts from zero, and the extra 0.2 is dropped.
    if (m_GroundScanIntervalTimer < GroundScanInterval) return;
    m_GroundScanIntervalTimer = 0;

    std::string texture = move.UpdateGroundTextureName();
    if (texture == m_ActiveTextureName) return;
    // Stored even if no rule lists the texture, so the search is not repeated until the name
    // changes.
    m_ActiveTextureName = std::move(texture);

    // Searching from the back makes the last match win: if the first and third rules both list the
    // texture, the third is taken.
    const auto last_match = std::find_if(Surfaces.rbegin(), Surfaces.rend(), [this](const auto& surface) {
        return surface->ListsTexture(m_ActiveTextureName);
    });
    SwitchSurface(last_match == Surfaces.rend() ? nullptr : *last_match);
}

void SurfaceObject::SwitchSurface(std::shared_ptr<SurfaceDataObject> surface) {
    // Two textures listed by the same rule lead here with no change, and its effect and sound run
    // on without a restart.
    if (surface == m_ActiveSurface) return;
    if (m_ActiveSurface) {
        m_ActiveSurface->Effect().Stop();
        m_ActiveSurface->Influences().Stop(OwnerComponent());
    }
    // Shared ownership keeps the active rule alive even after Surfaces is cleared.
    m_ActiveSurface = std::move(surface);
    // Play is called below for the new rule. If the flag stayed set, UpdateSounds would call it a
    // second time when the creature moves.
    m_IsSilencedByHalt = false;
    if (!m_ActiveSurface) {
        FootstepPlayer().SetData(nullptr);
        AudioPlayer().Stop();
        return;
    }
    m_ActiveSurface->Effect().Start(OwnerComponent());
    m_ActiveSurface->Influences().Start();
    AudioPlayer().Play(m_ActiveSurface->m_Audio.Share());
    FootstepPlayer().SetData(m_ActiveSurface->m_Footsteps.Share());
}

void SurfaceObject::UpdateSounds(float speed) {
    // Only exactly zero counts as a halt. A negative speed, when moving backwards, keeps the
    // sounds going.
    if (speed == 0) {
        AudioPlayer().Stop();
        m_IsSilencedByHalt = true;
        return;
    }
    // The exchange clears the flag as it reads it, so the audio is started once after a halt and
    // not on every frame.
    if (std::exchange(m_IsSilencedByHalt, false) && m_ActiveSurface)
        AudioPlayer().Play(m_ActiveSurface->m_Audio.Share());
    AudioPlayer().Update();
    FootstepPlayer().Update(speed);
}

}  // namespace Vorn::Creatures::inline Objects
