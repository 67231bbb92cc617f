/*
 * Draws debug gizmos for the creature register and the groups in it. Both gizmo callbacks of the
 * component end in DrawRegister, and the register's UseDrawSelected setting decides which of the
 * two passes draws. From there each group goes through up to three helpers, for its reference, its
 * members and its spawn points. The helpers share the tint of one pen, so the order of the drawing
 * calls decides the colours.
 */
#include "creatures/core/debug/register_debug.h"

#include <string>

#include "creatures/core/register/creature_register.h"
#include "framework/tools/custom_gizmos.h"

namespace Vorn::Creatures {
namespace {

using CustomGizmos::Pen;

void DrawRegisterMarker(const Vec3& position) {
    Pen().Tint = Color::Blue().WithAlpha(0.75f);
    // Three slabs, 0.15 thick with centres 0.25 apart, leave gaps of 0.1 between them.
    for (const float height : {0.25f, 0.5f, 0.75f}) Pen().DrawCube(position + Vec3::Up() * height, {0.5f, 0.15f, 0.5f});
    Pen().Tint = Color::Blue();
    CustomGizmos::Text("CREATURE REGISTER", position, Pen().Tint, 14, platform::FontStyle::Bold);
}

/// Leaves its faint colour set.
void DrawObjectSphere(const SceneObject& object, const Color& color) {
    const Transform& pose = object.GetTransform();
    Pen().Tint = color.WithAlpha(0.25f);
    // The clamp keeps the radius between 0.0625 and 0.25. A scale of 1 on each axis has a length
    // of about 1.73, which is cut to 1 and gives 0.25.
    Pen().DrawSphere(pose.Position(), 0.25f * platform::Clamp(pose.WorldScale().Length(), 0.25f, 1));
}

void DrawObjectCaption(const SceneObject& object, const char* suffix, const Vec3& offset = {0, 2, 0}) {
    // Only the alpha changes, so the caption takes its hue from whatever was drawn before it. Call
    // this after DrawObjectSphere for the same object.
    Pen().Tint.a = 1;
    CustomGizmos::Text(object.Name() + suffix, object.GetTransform().Position() + offset, Pen().Tint, 12,
                       platform::FontStyle::Italic);
}

void DrawGroupReference(const ReferenceGroupObject& group, const CreatureRegisterDebugObject& settings) {
    // Dereferenced without a test, because DrawRegister has already skipped groups that have no
    // reference.
    const SceneObject& reference = *group.ReferenceGameObject();
    if (group.Status().isPrefab || reference.IsTemplate()) return;
    DrawObjectSphere(reference, settings.ColorReferences);
    if (settings.ShowReferenceGizmosText) DrawObjectCaption(reference, " (SCENE REFERENCE)");
}

void DrawGroupMembers(const ReferenceGroupObject& group, const CreatureRegisterDebugObject& settings) {
    for (const SceneObject* member : group.ActiveObjects()) {
        // The reference can be among the active objects. It is left out even when reference gizmos
        // are off, so it is not captioned as a clone.
        if (!member || member == group.ReferenceGameObject()) continue;
        DrawObjectSphere(*member, settings.ColorClones);
        if (settings.ShowCloneGizmosText) DrawObjectCaption(*member, " (CLONE)");
    }
}

void DrawSpawnArea(const SpawnPointObject& point, const Transform& place) {
    if (point.UseRandomRect) {
        // The offset is half the height of the rect: a y of 4 shifts the box up by 2.
        CustomGizmos::Box(&place, point.RandomRect, Vec3::Up() * point.RandomRect.y / 2);
        return;
    }
    // A range from 5 to 20 gives circles of radius 5 and 20, and a beam length of 15 on the outer
    // one.
    const float min = point.SpawningRangeMin;
    const float max = point.SpawningRangeMax;
    CustomGizmos::Circle(place.Position(), min, CustomGizmos::GetBestDegrees(min, 360), false);
    CustomGizmos::BeamCircle(place.Position(), max, CustomGizmos::GetBestDegrees(max, 360), false, max - min, {}, false,
                             /*inverse=*/true);
}

void DrawGroupSpawnPoints(const ReferenceGroupObject& group, const CreatureRegisterDebugObject& settings) {
    if (!group.PoolManagementEnabled) return;
    for (const auto& point : group.SpawnPoints()) {
        if (!point || !point->IsValid()) continue;
        for (const SceneObject* object : point->GetAllSpawnPointGameObjects()) {
            DrawObjectSphere(*object, settings.ColorSpawnPoints);
            DrawSpawnArea(*point, object->GetTransform());
            // Using the maximum range as the z offset moves the caption out to the edge of the
            // area: a range of 10 puts it 4 up and 10 along z.
            if (settings.ShowSpawnPointGizmosText) DrawObjectCaption(*object, " (SP)", {0, 4, point->SpawningRangeMax});
        }
    }
}

}  // namespace

void VornCreatureRegisterDebug::DrawRegister(bool is_selected_pass) const {
    const VornCreatureRegister* creatures = VornCreatureRegister::Instance();
    if (!creatures || !creatures->UseDebug) return;
    const CreatureRegisterDebugObject& settings = creatures->RegisterDebug();
    // Each pass compares itself with the setting, so the gizmos are drawn in one of the two passes
    // and not in both.
    if (settings.UseDrawSelected != is_selected_pass) return;

    DrawRegisterMarker(GetTransform().Position());
    for (const auto& group : creatures->ReferenceGroupObjects) {
        if (!group->ReferenceGameObject()) continue;
        if (settings.ShowReferenceGizmos) DrawGroupReference(*group, settings);
        if (settings.ShowCloneGizmos) DrawGroupMembers(*group, settings);
        if (settings.ShowSpawnPointGizmos) DrawGroupSpawnPoints(*group, settings);
    }
}

}  // namespace Vorn::Creatures
