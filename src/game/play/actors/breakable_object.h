#pragma once

#include <vector>

#include "platform/platform.h"

/// A prop that swaps its model, the child "object", for flying pieces, and clears them away again.
class BreakableObject : public platform::Component {
public:
    static void Describe(platform::Type<BreakableObject>& type);

    Ref<SceneObject> fragments;       ///< A template whose child "fragments" holds the pieces.
    float waitForRemoveCollider = 1;  ///< Seconds until the pieces stop colliding; 0 for never.
    float waitForRemoveRigid = 10;    ///< Seconds until they freeze; 0 for never.
    float waitForDestroy = 2;         ///< Seconds until all is gone; with 0 the pieces stay.
    float explosiveForce = 350;
    Ref<SceneObject> breakParticles;
    bool mouseClickDestroy = false;

    /// What a weapon does: breaks it and scores.
    void break_vesk();
    void triggerBreak();
    /// One point of the daily challenge; none in the weapon try-out.
    void AddToScore();

    void OnPointerDown() override;

private:
    platform::Routine Break();
    platform::Routine RemoveColliders();
    platform::Routine FreezePieces();
    void SpawnParticles() const;
    void ScatterPieces();
    void HideChildren() const;
    SceneObject& SpawnHere(const SceneObject& original) const;
    std::vector<SceneObject*> Pieces() const;

    Ref<SceneObject> fragmentd;  ///< The spawned copy of `fragments`.
    bool broken = false;
};
