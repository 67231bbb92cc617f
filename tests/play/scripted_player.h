#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/storage/checked_settings.h"
#include "support/interface_test.h"

class rk_FPPlayerEventHandler;

/// Plays the whole game. It may look at anything, but it acts only by clicks and the touch controls.
class ScriptedPlayer : public InterfaceTest {
protected:
    /// Seconds. Longer than any mission takes.
    static constexpr float kPatience = 400;

    /// Starts the services and the menu, as the application does.
    void StartGame();
    /// After sitting through an advert, if one is on.
    void CloseDialogs();
    /// Goes to the menu's page of missions, past any dialog.
    void OpenMissions();
    /// From the menu, plays the mission that it offers, up to the first frames of that mission.
    void EnterMission();

    /// Shoots what comes, backs away, reloads, heals and follows the beacons until the result shows. True for a win.
    bool Fight();
    /// Does nothing until the result shows. True for a win.
    bool AwaitResult();
    /// Leaves the result for the menu.
    void ReturnToMenu();

    /// From the menu, a whole round in which that many bottles are shot, and back.
    void PlayPistolChallenge(int bottles);
    /// From the menu, the day's try-out, and back. True for a win.
    bool PlayWeaponTryOut();
    /// From the menu, up to the first frames of the count of three.
    void EnterPistolChallenge();
    void EnterWeaponTryOut();
    /// Waits for the start, then shoots until that many more have been scored.
    void ShootBottles(int count);

    /// One swipe that brings the crosshair onto a point.
    void AimAt(Vec3 point);
    /// Degrees between the crosshair and a point.
    float AimError(Vec3 point) const;
    /// Nothing happens unless the loadout holds the item and one is left.
    void UseItem(std::string_view item);

    static int Saved(std::string_view key) { return platform::CheckedStore().GetInt(key); }
    const std::string& SceneName() const;
    bool AwaitScene(std::string_view name);
    rk_FPPlayerEventHandler& Player() const;
    /// The woken zombies that still live, nearest first.
    std::vector<SceneObject*> LivingZombies() const;

private:
    void EnterChallenge(std::string_view card, std::string_view scene);
    bool ShowsResult() const;
    bool HasWon();
    void TakeTurn();
    void Engage(const SceneObject& zombie, const SceneObject& nearest);
    void Advance(const std::vector<SceneObject*>& zombies);
    void WalkTo(Vec3 goal);
    /// Keeps the stick tilted towards a direction in the world; zero lets go of it.
    void Walk(Vec3 direction);
    void ReloadBelow(int rounds);

    Vec2 m_Tilt;
};
