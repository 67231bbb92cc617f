#pragma once

#include "platform/platform.h"

/// Moves for cut scenes, on the player.
class moveplayer : public platform::Component {
public:
    static void Describe(platform::Type<moveplayer>& type);

    bool iswalkactive = true;
    Ref<Transform> target_obj;

    void SetCinematic(bool status);
    void SetParameters() { iswalkactive = true; }
    /// Looks at where one damped step from the world's origin towards `point` ends.
    void SmoothLookAt(const Vec3& point);
    /// Ends the walk once the target is near.
    void RunPlayer();

    /// Moves this component's own object, starting from where `object_to_move` is.
    platform::Routine MoveOverSeconds(Ref<Transform> object_to_move, Vec3 end, float seconds);
    /// Moves `object_to_move`, and then puts this component's own object at `end` too.
    platform::Routine MoveOverSpeed(Ref<Transform> object_to_move, Vec3 end, float speed);

    /// 1 for a direction to the right of `forward`, -1 for one to its left, and 0 for one in line.
    float AngleDir(const Vec3& forward, const Vec3& target_direction, const Vec3& up) const;
};
