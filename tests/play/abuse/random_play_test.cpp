/*
 * Plays the real game with random input, sixteen players for 225 seconds of game time each, and
 * checks after each frame that nothing broke: no NaN, no logged error, no lost gold, no negative
 * item count, no fall out of the level and no stalled clock. The test parameter seeds a player's
 * dice, and those dice seed the game's own random numbers. A player is equipped at random and
 * enters a game, then acts and steps until the menu scene is back or the time is up. Held input is
 * let go before the next game starts.
 */
#include <algorithm>

#include "dice.h"
#include "game/meta/profile.h"
#include "game/play/kit/events/player_event_handler.h"
#include "game/play/names.h"
#include "game/play/weapon_stats.h"
#include "nan_watch.h"
#include "platform/input/bindings.h"
#include "platform/physics/collider.h"
#include "platform/render/screen.h"
#include "platform/scene/scenes.h"
#include "platform/services/storage/checked_settings.h"
#include "platform/ui/event_system.h"
#include "play/scripted_player.h"

namespace {

using platform::CheckedStore;
using platform::FindObject;
using platform::GameTime;
using platform::GetInput;
using platform::KeyCode;
using Finger = platform::PointerEvent::Kind;

constexpr int kPlayers = 16;
constexpr float kSecondsEach = 3600.0f / kPlayers;
constexpr int kMissions = 20;
constexpr int kFingers = 3;

/// Someone who plays any mission with any equipment, and presses whatever comes to hand.
class RandomPlayTest : public ScriptedPlayer, public testing::WithParamInterface<int> {
protected:
    void EquipAtRandom() {
        const auto firearm = [&] {
            std::string_view id;
            // The grenade is among the weapon names but is no choice for a weapon slot, so it is
            // rolled again.
            do id = m_Dice.Pick(WeaponStats::WeaponNames);
            while (id == kGrenadeId);
            return std::string(id);
        };
        std::vector<std::string> weapons = {firearm(), firearm()};
        // Two equal picks count as one purchase, and the second slot is filled with the empty mark
        // further down.
        if (weapons[0] == weapons[1]) weapons.pop_back();
        CheckedStore().SetStringArray(profile::kPurchasedWeapons, weapons);
        // The upgrade lists run parallel to the purchased weapons, so they take their size before
        // the resize to two slots. One roll serves both weapons: a 5 with two weapons stores {5,
        // 5}.
        for (const std::string_view kind : profile::kUpgradeKinds)
            CheckedStore().SetIntArray(kind, std::vector(weapons.size(), m_Dice.Range(0, 8)));
        weapons.resize(2, std::string(profile::kEmptySlot));

        std::vector items = {kGrenadeId, kEpicBulletId, kFirstAidKitId, kAmmoBoxId, kAdrenalineId};
        // Brings a random item to the front. The second slot then draws from the indices 1 to 4,
        // so the two item slots differ.
        std::ranges::rotate(items, items.begin() + m_Dice.Index(items.size()));
        for (const std::string_view item : items) CheckedStore().SetInt(item, m_Dice.Range(0, 6));
        profile::WriteLoadout({weapons[0], weapons[1], std::string(items[0]), std::string(items[m_Dice.Range(1, 5)])});
    }

    /// The first game of each player is a different one.
    void EnterNextGame() {
        // Games 0 to 19 are missions, 20 is the pistol challenge and 21 the weapon try-out. Player
        // 3 gets game 3, then 19, then 35 % 22 = 13.
        const int game = (GetParam() + m_Games * kPlayers) % (kMissions + 2);
        ++m_Games;
        EquipAtRandom();
        CheckedStore().SetInt(profile::kEnergy, 10);
        CheckedStore().SetInt(profile::kLastMission, std::min(game + 1, kMissions));
        if (game == kMissions) return EnterPistolChallenge();
        if (game == kMissions + 1) return EnterWeaponTryOut();
        EnterMission();
    }

    Vec2 AnyPixel() { return {m_Dice.Value() * platform::ScreenWidth(), m_Dice.Value() * platform::ScreenHeight()}; }

    // The exchange empties the slot, so lifting a finger that is not down does nothing. The
    // release goes to the pixel where the finger was last.
    void Lift(int finger) {
        if (const auto pixel = std::exchange(m_Fingers[finger], std::nullopt))
            GetInput().Touch(Finger::Up, finger, *pixel);
    }

    void TouchWidget(int finger) {
        const auto widgets = platform::FindComponents<platform::Widget>();
        if (widgets.empty()) return;
        const SceneObject& widget = m_Dice.Pick(widgets)->Object();
        // These two buttons would end most games early, so seven out of eight touches on them are
        // dropped.
        const bool cuts_play_short = widget.Name() == "btn_give_up" || widget.Name() == "btn_pause";
        if (cuts_play_short && !m_Dice.OneIn(8)) return;
        m_Fingers[finger] = platform::PlacementOf(widget).Area.Center();
        GetInput().Touch(Finger::Down, finger, *m_Fingers[finger]);
    }

    // A raised finger goes down on a widget. One that is down is lifted two times out of three,
    // and otherwise dragged to a random pixel.
    void UseFinger() {
        const int finger = m_Dice.Range(0, kFingers);
        if (!m_Fingers[finger]) return TouchWidget(finger);
        if (!m_Dice.OneIn(3)) return Lift(finger);
        m_Fingers[finger] = AnyPixel();
        GetInput().Touch(Finger::Move, finger, *m_Fingers[finger]);
    }

    // Toggles the key, so it stays held over the following frames until it is picked again or
    // `LetGo` releases it.
    void UseKey(KeyCode key) { GetInput().IsHeld(key) ? GetInput().Release(key) : GetInput().Press(key); }

    /// Blind luck would hardly ever kill anything.
    void ShootAtNearestZombie() {
        const std::vector<SceneObject*> zombies = LivingZombies();
        if (zombies.empty()) return;
        const Vec3 way = zombies.front()->GetTransform().Position() - Player().Position.Get();
        // The random drop lowers the aim a little below the line to the zombie, so the shots land
        // at different heights.
        const Vec3 angles = Quat::LookRotation(way - Vec3::Up() * m_Dice.Value()).EulerAngles();
        Player().Rotation.Set({platform::DeltaAngle(0, angles.x), angles.y});
        UseKey(KeyCode::MouseLeft);
    }

    // The rolls are independent: one frame can bring several of these actions, or none.
    void DoAnything() {
        if (m_Dice.OneIn(2)) UseFinger();
        if (m_Dice.OneIn(4)) UseKey(m_Dice.Pick(platform::Bindings()).Key);
        if (m_Dice.OneIn(30)) UseKey(m_Dice.OneIn(2) ? KeyCode::Digit1 : KeyCode::Digit2);
        if (m_Dice.OneIn(150)) UseKey(KeyCode::Escape);
        if (m_Dice.OneIn(8)) GetInput().MoveMouseBy(m_Dice.PointInDisc() * 400);
        if (m_Dice.OneIn(3)) ShootAtNearestZombie();
    }

    // Input still held would carry over into the next game. The two frames let the game notice the
    // releases.
    void LetGo() {
        for (int finger = 0; finger < kFingers; ++finger) Lift(finger);
        GetInput().ReleaseAllKeys();
        Step(2);
    }

    /// Until a touch happens to lead back to the menu. Frames are uneven, up to the longest that there can be.
    void PlayUntil(float deadline) {
        // Game time can stop while frames go on, and then the deadline would never come. The frame
        // limit ends such a loop.
        const int last_frame = platform::FrameCount() + 20'000;
        int gold = CheckedStore().GetInt(profile::kGold);
        while (SceneName() != "Demo1" && GameTime() < deadline) {
            DoAnything();
            // Drops a NaN flag raised by the input above, so the check below speaks for the step
            // alone.
            TakeNaN();
            Step(1, m_Dice.OneIn(3) ? kFrame : m_Dice.Range(0.05f, platform::Clock::kLongestFrame));
            const std::string when = SceneName() + ", frame " + std::to_string(platform::FrameCount());
            ASSERT_FALSE(TakeNaN()) << when;
            ASSERT_EQ(TakeErrors(), std::vector<std::string>()) << when;
            // An entry that fails its verification reads as -1 and so fails the comparison. The
            // new amount becomes the floor for the next frame, so gold may rise but not fall.
            const int gold_before = std::exchange(gold, profile::VerifiedInt(profile::kGold).value_or(-1));
            ASSERT_GE(gold, gold_before) << when;
            for (const std::string_view item : WeaponStats::ItemNames)
                ASSERT_GE(CheckedStore().GetInt(item), 0) << when;
            if (const SceneObject* player = FindObject(kPlayerObjectName)) {
                ASSERT_GT(player->GetTransform().Position().y, -10) << "the player has fallen out of " << when;
            }
            ASSERT_LT(platform::FrameCount(), last_frame) << "time stands still in " << when;
        }
    }

    Dice m_Dice{GetParam()};
    int m_Games = 0;
    std::optional<Vec2> m_Fingers[kFingers];
};

TEST_P(RandomPlayTest, LogsNoErrorAndCostsNoGold) {
    platform::Rng().Seed(m_Dice.Range(0, 1'000'000));
    StartGame();
    const float deadline = GameTime() + kSecondsEach;
    while (GameTime() < deadline && !HasFailure()) {
        // A pause left over from the game before would show here.
        EXPECT_EQ(platform::TimeScale(), 1);
        ASSERT_NO_FATAL_FAILURE(EnterNextGame());
        // A fatal assertion in there only leaves `PlayUntil`. The loop then ends through
        // `HasFailure`.
        PlayUntil(deadline);
        LetGo();
        RunFor(1, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(AnHourInAll, RandomPlayTest, testing::Range(0, kPlayers));

}  // namespace
