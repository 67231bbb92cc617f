/*
 * Drives the game as a player would: it reads the scene directly but acts by clicks, swipes, the
 * stick and taps. Fight repeats TakeTurn until the result shows, a check fails or time runs out. A
 * turn lets one slow frame pass, heals if need be, then either engages a zombie that can be hit or
 * advances towards a beacon or the nearest zombie. Swipes, taps and the stick depend on the
 * mission still being in play, because the result may appear in any frame. m_Tilt remembers the
 * last stick position, so stick movement has to go through Walk.
 */
#include "scripted_player.h"

#include <algorithm>

#include "app/options.h"
#include "app/wiring.h"
#include "game/meta/profile.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "game/play/kit/core/layer.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/kit/player/fp_input.h"
#include "game/play/names.h"
#include "platform/input/touch_controls.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/render/camera.h"
#include "platform/scene/scenes.h"
#include "platform/services/adverts.h"
#include "platform/ui/elements/dialog.h"
#include "platform/ui/placement.h"

using platform::Engine;
using platform::FindObject;

namespace {

constexpr std::string_view kMenuScene = "Demo1";
/// Seconds between two decisions. They pass as one slow frame, which keeps a long fight quick to run.
constexpr float kThinkingTime = 0.1f;
constexpr float kLowHealth = 45;
constexpr float kShootingRange = 16;
/// A zombie nearer than this is backed away from.
constexpr float kSafeDistance = 5;
/// How far from the middle of a head a shot may be aimed.
constexpr float kAimTolerance = 0.2f;

/// A mission can end in any frame, so every touch asks first.
bool IsInPlay() { return platform::GetInput().IsPointerCaptured() && !FindObject("result_panel"); }

const Transform& Eye() { return platform::Camera::Main()->GetTransform(); }
Vec3 Feet() { return FindObject(kPlayerObjectName)->GetTransform().Position(); }
Vec3 LevelWayTo(const SceneObject& object) { return (object.GetTransform().Position() - Feet()).WithY(0); }

Vec3 HeadOf(const SceneObject& zombie) {
    return zombie.GetComponentInChildren<platform::SphereCollider>()->WorldBounds().Center;
}

/// Whether a bullet aimed at its head would hit a zombie, this one or another.
bool HasShotAt(const SceneObject* zombie) {
    // Distance is measured on the level, so a difference in height does not count against the
    // range.
    if (LevelWayTo(*zombie).Length() > kShootingRange) return false;
    const auto hit = platform::Linecast(Eye().Position(), HeadOf(*zombie), rk_Layer::BulletBlockers);
    // The first thing on the line decides: a wall before the zombie is a hit on another layer, and
    // no hit at all also means no shot.
    return hit && hit->Object()->Layer() == rk_Layer::Enemy;
}

/// The level direction with the most room that does not lead towards the threat.
Vec3 WayOfRetreat(Vec3 to_threat) {
    constexpr float kEnoughRoom = 4;
    const Vec3 knees = Feet() + Vec3::Up() * 0.7f;
    Vec3 best;
    float most_room = 0;
    // Turns are tried from straight back outwards, and a later one wins only with strictly more
    // room. With the full 4 units free behind, the player therefore backs away in a straight line.
    for (const float turn : {0, 40, -40, 80, -80, 115, -115}) {
        const Vec3 way = Quat::Euler({0, turn, 0}) * -to_threat.Normalized();
        const auto hit = platform::SphereCast(knees, 0.4f, way, kEnoughRoom, rk_Layer::BulletBlockers);
        const float room = hit ? hit->Distance : kEnoughRoom;
        if (room <= most_room) continue;
        most_room = room;
        best = way;
    }
    return best;
}

/// The look area turns the view by this many degrees for each pixel of a swipe.
float DegreesPerPixel() {
    const auto areas = platform::FindComponents<platform::TouchLookArea>();
    // Look areas that are buttons as well are passed over. A plain one has to exist, because the
    // search result is dereferenced at once.
    const auto* area =
        *std::ranges::find_if(areas, [](auto* each) { return !each->template As<platform::TouchButton>(); });
    const float sensitivity = platform::FindComponent<rk_FPInput>()->MouseLookSensitivity.x;
    // The same factors that turn a swipe into a rotation, multiplied here so that AimAt can divide
    // by them.
    return area->Sensitivity / PlacementOf(area->Object()).Scale * sensitivity * platform::TimeScale();
}

}  // namespace

void ScriptedPlayer::StartGame() {
    std::string error;
    ASSERT_TRUE(app::StartServices({}, error)) << error;
    ASSERT_TRUE(Engine::State<platform::Scenes>().LoadNow(std::string(kMenuScene)));
    RunFor(1);
}

void ScriptedPlayer::CloseDialogs() {
    EXPECT_TRUE(RunUntil([] { return !Engine::State<platform::Adverts>().IsShowing(); })) << "the advert goes on";
    // A dialog may cover another, whose button cannot be reached until the upper one is gone. As
    // many passes as there are dialogs at the start are enough: with two stacked, the first may
    // close the upper and the second the lower.
    for (std::size_t left = platform::FindComponents<platform::Dialog>().size(); left > 0; --left) {
        for (const platform::Dialog* dialog : platform::FindComponents<platform::Dialog>()) {
            const std::string button = dialog->Object().Name() + "/Dialog/btn_close";
            if (FindObject(button) && CanReach(button)) Click(button);
        }
    }
}

void ScriptedPlayer::OpenMissions() {
    CloseDialogs();
    Click("tab_play");
}

void ScriptedPlayer::EnterMission() {
    OpenMissions();
    Click("btn_play_mission");
    ASSERT_TRUE(RunUntil([] { return FindObject(kPlayerObjectName) != nullptr; })) << "the mission does not load";
    RunFor(0.5f);
}

bool ScriptedPlayer::Fight() {
    const float deadline = platform::GameTime() + kPatience;
    while (!ShowsResult() && !HasFailure() && platform::GameTime() < deadline) TakeTurn();
    // Lets go of the stick, which would otherwise stay tilted after the last turn.
    Walk(Vec3::Zero());
    return HasWon();
}

bool ScriptedPlayer::AwaitResult() {
    RunUntil([this] { return ShowsResult(); }, kPatience);
    return HasWon();
}

void ScriptedPlayer::ReturnToMenu() {
    Click("btn_continue");
    ASSERT_TRUE(AwaitScene(kMenuScene));
    RunFor(1);
}

void ScriptedPlayer::AimAt(Vec3 point) {
    if (!IsInPlay()) return;
    const Vec3 wanted = Quat::LookRotation(point - Eye().Position()).EulerAngles();
    const Vec3 now = Eye().Rotation().EulerAngles();
    // DeltaAngle takes the short way round: from 350 to 10 degrees is 20, not -340. At 0.1 degrees
    // per pixel that makes a swipe of 200 pixels. The pitch is negated because a swipe's y runs
    // against it.
    Swipe(Vec2(platform::DeltaAngle(now.y, wanted.y), -platform::DeltaAngle(now.x, wanted.x)) / DegreesPerPixel());
}

float ScriptedPlayer::AimError(Vec3 point) const { return Angle(Eye().Forward(), point - Eye().Position()); }

void ScriptedPlayer::UseItem(std::string_view item) {
    const profile::Loadout loadout = profile::ReadLoadout();
    // An absent count is taken as zero, so an item that cannot be read is not used.
    if (!IsInPlay() || profile::VerifiedInt(item).value_or(0) <= 0) return;
    // Entries 2 and 3 of the loadout belong to the first and second item button.
    if (loadout[2] == item) Click("Button-Item1");
    if (loadout[3] == item) Click("Button-Item2");
}

const std::string& ScriptedPlayer::SceneName() const { return Engine::State<platform::Scenes>().ActiveName(); }

bool ScriptedPlayer::AwaitScene(std::string_view name) {
    return RunUntil([&] { return SceneName() == name; });
}

rk_FPPlayerEventHandler& ScriptedPlayer::Player() const { return *platform::FindComponent<rk_FPPlayerEventHandler>(); }

std::vector<SceneObject*> ScriptedPlayer::LivingZombies() const {
    std::vector<SceneObject*> zombies;
    for (const auto* handler : platform::FindComponents<DamageHandler_Zombie>()) {
        if (handler->CurrentHealth > 0) zombies.push_back(&handler->Object());
    }
    // Callers rely on this order: front() is the nearest zombie, and a search from the start finds
    // the nearest that fits.
    std::ranges::stable_sort(zombies, {}, [](const SceneObject* zombie) { return LevelWayTo(*zombie).Length(); });
    return zombies;
}

bool ScriptedPlayer::ShowsResult() const { return FindObject("btn_continue") != nullptr; }

bool ScriptedPlayer::HasWon() {
    // Running out of time is recorded here as a failure without stopping the test, and the caller
    // then gets false.
    EXPECT_TRUE(ShowsResult()) << "the mission does not end; " << LivingZombies().size() << " zombies live";
    return ShowsResult() && TextOf("txt_result").ends_with("COMPLETE");
}

void ScriptedPlayer::TakeTurn() {
    Step(1, kThinkingTime);
    if (Player().Health.Get() < kLowHealth) UseItem("i_firstaidkit");
    // Gathered anew each turn, as a zombie may have died or been cleared away since the last.
    const std::vector<SceneObject*> zombies = LivingZombies();
    const auto mark = std::ranges::find_if(zombies, HasShotAt);
    if (mark == zombies.end()) return Advance(zombies);
    // The target and the threat can differ: the nearest zombie may stand behind cover while one
    // farther off can be hit.
    Engage(**mark, *zombies.front());
}

void ScriptedPlayer::Engage(const SceneObject& zombie, const SceneObject& nearest) {
    const Vec3 to_threat = LevelWayTo(nearest);
    Walk(to_threat.Length() < kSafeDistance ? WayOfRetreat(to_threat) : Vec3::Zero());
    ReloadBelow(1);
    AimAt(HeadOf(zombie));
    // Read again after the swipe, since the head may have moved in the meantime.
    const Vec3 head = HeadOf(zombie);
    // Turns the angle into a distance at the head. One degree off is about 0.17 at 10 units, which
    // is a shot, but 0.28 at 16, which is not.
    const float miss = AimError(head) * platform::kDegToRad * Distance(head, Eye().Position());
    if (miss < kAimTolerance && !Player().Reload.Active() && IsInPlay()) TapControl("Attack");
}

void ScriptedPlayer::Advance(const std::vector<SceneObject*>& zombies) {
    const bool is_threatened = !zombies.empty() && LevelWayTo(*zombies.front()).Length() < kShootingRange;
    // With nobody near, any missing round is reason to reload; in a fight, Engage waits until the
    // magazine is empty.
    if (!is_threatened) ReloadBelow(Player().CurrentWeaponMaxAmmoCount.Get());
    if (const SceneObject* beacon = FindObject("beacon")) return WalkTo(beacon->GetTransform().Position());
    if (zombies.empty()) return Walk(Vec3::Zero());
    WalkTo(zombies.front()->GetTransform().Position());
}

void ScriptedPlayer::WalkTo(Vec3 goal) {
    constexpr float kCornerReached = 0.5f;
    for (const Vec3 corner : Engine::State<platform::Navigation>().FindPath(Feet(), goal)) {
        const Vec3 way = (corner - Feet()).WithY(0);
        // Corners already reached are skipped, the path's start among them. If none is left, or
        // there is no path, the player stands still.
        if (way.Length() < kCornerReached) continue;
        // A point at the height of the eye keeps the view level while it turns along the way.
        AimAt(Eye().Position() + way);
        return Walk(way);
    }
    Walk(Vec3::Zero());
}

void ScriptedPlayer::Walk(Vec3 direction) {
    // Undoes the view's yaw, because the stick works relative to the view: a direction straight
    // ahead becomes local z, the stick pushed fully forward.
    const Vec3 local = Quat::Euler({0, -Eye().Rotation().EulerAngles().y, 0}) * direction.Normalized();
    const Vec2 tilt = IsInPlay() ? Vec2(local.x, local.z) : Vec2::Zero();
    // The stick is touched only when its tilt changes. Outside play the tilt is zero, which
    // releases it.
    if (std::exchange(m_Tilt, tilt) != tilt) TiltStick(tilt);
}

void ScriptedPlayer::ReloadBelow(int rounds) {
    // Without a spare clip there is nothing to reload from, so no tap is wasted on it.
    const bool can_reload = IsInPlay() && !Player().Reload.Active() && Player().CurrentWeaponClipCount.Get() > 0;
    if (can_reload && Player().CurrentWeaponAmmoCount.Get() < rounds) TapControl("Reload");
}
