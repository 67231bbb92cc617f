#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "creatures/enum_types.h"
#include "platform/render/texture.h"
#include "world/audio/audio_player.h"
#include "world/audio/footstep_player.h"
#include "world/effects/effect.h"

namespace Vorn::Creatures::inline Objects {

/// A ground texture, which is recognised by its name.
class TextureDataObject : public VornObject {
public:
    static void Describe(platform::Type<TextureDataObject>& type);

    TextureDataObject() = default;
    explicit TextureDataObject(const TextureDataObject* source) { Copy(source); }

    std::string FilePath;  ///< For an inspector only.

    void Copy(const TextureDataObject* source);

    const std::shared_ptr<platform::Texture>& Image() const { return m_Image; }
    void SetImage(std::shared_ptr<platform::Texture> image) { m_Image = std::move(image); }

private:
    std::shared_ptr<platform::Texture> m_Image;
};

/// What walking on one kind of ground does to a creature. It applies whether `Enabled` or not.
class SurfaceDataObject : public VornDataObject {
public:
    static void Describe(platform::Type<SurfaceDataObject>& type);

    SurfaceDataObject() { Enabled = Foldout = true; }
    explicit SurfaceDataObject(const SurfaceDataObject* source) : SurfaceDataObject() { Copy(source); }

    std::string Name;
    bool UseBehaviourModeKey = false;  ///< Has no effect: any key that is not empty is used.
    std::string BehaviourModeKey;

    using VornDataObject::Copy;
    void Copy(const SurfaceDataObject* source);

    SettingsList<TextureDataObject>& Textures() { return m_Textures; }
    const SettingsList<TextureDataObject>& Textures() const { return m_Textures; }
    void SetTextures(const SettingsList<TextureDataObject>* textures) { CopyList(m_Textures, textures); }
    bool ListsTexture(std::string_view name) const;

    FootstepAudioObject& Footsteps() const { return *m_Footsteps; }
    AudioObject& Audio() const { return *m_Audio; }
    EffectObject& Effect() const { return *m_Effect; }
    InfluenceObject& Influences() const;
    void SetFootsteps(const FootstepAudioObject* footsteps) { Footsteps().Copy(footsteps); }
    void SetAudio(const AudioObject* audio) { Audio().Copy(audio); }
    void SetEffect(const EffectObject* effect);
    void SetInfluences(const InfluenceObject* influences);

private:
    friend class SurfaceObject;  // Shares the sounds with its players.

    SettingsList<TextureDataObject> m_Textures;
    Lazy<FootstepAudioObject> m_Footsteps;
    Lazy<AudioObject> m_Audio;
    Lazy<EffectObject> m_Effect;
    Lazy<InfluenceObject> m_Influences;
};

/// Watches the ground under a creature and runs the rule for it.
class SurfaceObject : public VornOwnerObject {
public:
    static void Describe(platform::Type<SurfaceObject>& type);

    SurfaceObject() = default;
    explicit SurfaceObject(VornWorldBehaviour* owner) : VornOwnerObject(owner) { SurfaceObject::Init(owner); }
    explicit SurfaceObject(const SurfaceObject* source) : VornOwnerObject(source) { Copy(source); }

    SettingsList<SurfaceDataObject> Surfaces;  ///< The last that matches wins.
    float GroundScanInterval = 1;              ///< Seconds.
    float GroundScanIntervalMaximum = 30;

    using VornOwnerObject::Copy;
    void Copy(const SurfaceObject* source);
    void Init(VornWorldBehaviour* component) override;
    /// Drops the rules and switches off; the active rule stays.
    void Reset() override;

    const std::string& ActiveTextureName() const { return m_ActiveTextureName; }
    SurfaceDataObject* ActiveSurface() const { return m_ActiveSurface.get(); }

    AudioPlayerObject& AudioPlayer() const { return m_AudioPlayer.Get(OwnerComponent()); }
    FootstepAudioPlayerObject& FootstepPlayer() const { return m_FootstepPlayer.Get(OwnerComponent()); }
    void SetAudioPlayer(const AudioPlayerObject* player) { AudioPlayer().Copy(player); }
    void SetFootstepPlayer(const FootstepAudioPlayerObject* player) { FootstepPlayer().Copy(player); }

    /// Once a frame, after the creature has moved.
    void Update(const CreatureObject* creature);

private:
    void ScanGround(MoveObject& move);
    void SwitchSurface(std::shared_ptr<SurfaceDataObject> surface);
    void UpdateSounds(float speed);

    std::string m_ActiveTextureName;
    std::shared_ptr<SurfaceDataObject> m_ActiveSurface;
    Lazy<FootstepAudioPlayerObject> m_FootstepPlayer;
    Lazy<AudioPlayerObject> m_AudioPlayer;
    float m_GroundScanIntervalTimer = 0;
    bool m_IsSilencedByHalt = false;
};

}  // namespace Vorn::Creatures::inline Objects
