#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/vector.h"
#include "platform/scene/data/asset.h"

namespace platform {

/// What follows a clip's end. `Default` leaves it to the clip, and for a clip means `Once`.
enum class WrapMode { Default, Once, Loop, PingPong, HoldEnd };

/// Calls a method of the animated object's components, with whichever of the parameters it takes.
struct AnimationEvent {
    static void Describe(Type<AnimationEvent>& type);

    std::string FunctionName;
    float Time = 0;  ///< Seconds into the clip.
    std::string StringParameter;
    float FloatParameter = 0;
    int IntParameter = 0;
    bool RequiresReceiver = true;  ///< Then it is an error if no component has the method.
};

/// Movements of an object's descendants, each relative to the pose that the descendant had at first.
class AnimationClip : public Asset {
public:
    enum class Property { Position, Rotation, Scale };

    /// One property of one object, sampled at even steps so that playing it needs no search.
    struct Track {
        std::string Path;
        Property Animates = Property::Position;
        std::vector<Vec4> Samples;  ///< At least two; a rotation's are quaternions.

        /// `progress` runs from 0 to 1 over the clip. A rotation comes back unnormalised.
        Vec4 Sample(float progress) const;
    };

    static void Describe(Type<AnimationClip>& type);

    float Length = 1;  ///< Seconds.
    WrapMode Wrap = WrapMode::Once;
    Vec3 RootVelocity;                   ///< Root motion, along the object's own axes.
    std::vector<AnimationEvent> Events;  ///< In order of time.

    const std::vector<Track>& Tracks() const { return m_Sampled; }

    void OnAfterRead(DataReader& reader) override;

private:
    using Keys = std::vector<std::array<float, 4>>;  ///< Time, x, y, z.

    struct KeyedObject {
        static void Describe(Type<KeyedObject>& type);

        Keys Position;
        Keys Rotation;
        Keys Scale;
    };

    void AddTrack(const std::string& path, Property property, const Keys& keys, DataReader& reader);

    std::map<std::string, KeyedObject> m_Tracks;
    std::vector<Track> m_Sampled;
};

}  // namespace platform
