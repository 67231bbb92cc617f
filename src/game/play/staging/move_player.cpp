/*
 * Helpers for cut scenes, each usable without the others. Some act on the local player's camera,
 * some move objects over several frames as routines, and one tells left from right. The walk flag
 * is the only state that the methods here change on the component itself: SetParameters raises it
 * and RunPlayer lowers it.
 */
#include "game/play/staging/move_player.h"

#include "game/play/kit/player/fp_camera.h"
#include "platform/scene/describe.h"

namespace {

constexpr float kLookSmoothTime = 0.3f;
constexpr float kWalkArrivalDistance = 3;

}  // namespace

void moveplayer::Describe(platform::Type<moveplayer>& type) {
    type.Fields(FIELD(iswalkactive), FIELD(target_obj));
    type.Methods(METHOD(SetCinematic), METHOD(SetParameters), METHOD(SmoothLookAt), METHOD(RunPlayer),
                 METHOD(MoveOverSeconds), METHOD(MoveOverSpeed), METHOD(AngleDir));
}

void moveplayer::SetCinematic(bool status) {
    if (rk_FPCamera* camera = rk_LocalPlayer::Camera()) camera->iscinematic = status;
}

void moveplayer::SmoothLookAt(const Vec3& point) {
    rk_FPCamera* camera = rk_LocalPlayer::Camera();
    if (!camera) return;
    // Starts at zero on each call, so no speed builds up from one call to the next.
    Vec3 velocity;
    camera->GetTransform().LookAt(SmoothDamp(Vec3::Zero(), point, velocity, kLookSmoothTime, platform::FrameTime()));
    const Vec3 angles = camera->GetTransform().EulerAngles();
    camera->SetAngle({angles.x, angles.y});
}

void moveplayer::RunPlayer() {
    // Without a target the flag stays as it is.
    if (target_obj && Distance(GetTransform().Position(), target_obj->Position()) < kWalkArrivalDistance) {
        iswalkactive = false;
    }
}

platform::Routine moveplayer::MoveOverSeconds(Ref<Transform> object_to_move, Vec3 end, float seconds) {
    if (!object_to_move) co_return;
    const Vec3 start = object_to_move->Position();
    // With 2 seconds asked for, 0.5 elapsed puts the object a quarter of the way. Zero or fewer
    // seconds skip the loop and go straight to the end.
    for (float elapsed = 0; elapsed < seconds;) {
        co_await platform::EndOfFrame();
        elapsed += platform::FrameTime();
        GetTransform().SetPosition(Lerp(start, end, elapsed / seconds));
    }
    // The last frame rarely falls exactly on the full time, so the end is set outright.
    GetTransform().SetPosition(end);
}

platform::Routine moveplayer::MoveOverSpeed(Ref<Transform> object_to_move, Vec3 end, float speed) {
    // Needs a speed above zero, or the distance never shrinks and the loop goes on waiting.
    while (object_to_move && object_to_move->Position() != end) {
        co_await platform::EndOfFrame();
        // The object may have gone during the wait.
        if (!object_to_move) co_return;
        object_to_move->SetPosition(MoveTowards(object_to_move->Position(), end, speed * platform::FrameTime()));
    }
    GetTransform().SetPosition(end);
}

float moveplayer::AngleDir(const Vec3& forward, const Vec3& target_direction, const Vec3& up) const {
    // The cross product points along `up` for a target on the right: forward (0, 0, 1) and target
    // (1, 0, 0) give (0, 1, 0), so with up (0, 1, 0) the result is 1. A target straight behind
    // gives 0, like one straight ahead.
    const float side = Dot(Cross(forward, target_direction), up);
    return side == 0 ? 0 : platform::Sign(side);
}
