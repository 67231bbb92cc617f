/*
 * Checks the debugging and display helpers of a creature by loading small JSON worlds, stepping
 * the engine and reading back what was drawn or changed. The gizmo tests look through the shapes
 * in the shared CustomGizmos pen and find a feature by its colour. The selection tests drive a
 * simulated mouse, then examine what a selection touches: the creature's enabled state, tint,
 * effect child and the global time scale. The display tests cover the player's bars, labels over
 * near objects and flags that objects can share. The pen, the selected object and the time scale
 * are global, so leftovers would show up elsewhere.
 */
#include "creatures/behaviour/interaction/interaction.h"
#include "creatures/behaviour/missions/missions.h"
#include "creatures/core/components/player.h"
#include "creatures/core/core_fixture.h"
#include "creatures/core/debug/control_debug.h"
#include "creatures/core/debug/object_select.h"
#include "creatures/core/debug/player_ui.h"
#include "creatures/motion/move_object.h"
#include "framework/tools/custom_gizmos.h"
#include "platform/input/input.h"
#include "platform/render/overlay.h"
#include "platform/render/renderers/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/ui/elements/image.h"

namespace Vorn::Creatures {
namespace {

using Gizmo = platform::Gizmos::Item;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class CreatureGizmosTest : public CreatureCoreTest {
protected:
    using Segments = std::vector<std::pair<Vec3, Vec3>>;

    // Drawing has to be on before a world is stepped, or the pen would stay empty and the tests
    // that expect no shapes would pass for the wrong reason.
    CreatureGizmosTest() { GetEngine().DrawsGizmos = true; }

    // Gives a walker the debug component with its gizmos and its target marker enabled. The hub
    // text holds the creature's own settings. The others text is appended straight after the
    // walker, so it must begin with a comma. The returned reference belongs to the loaded
    // component and lasts no longer than it does.
    GizmoObject& LoadWatched(const std::string& hub, const std::string& others = "") {
        LoadWorld(Walker(hub, "", R"(, "VornCreatureControlDebug": {"CreatureDebug": {"Gizmos": {"Enabled": true},
                                       "TargetPositionPointer": {"Enabled": true}}})") +
                  others);
        return Get<VornCreatureControlDebug>("Zombie").CreatureDebug().Gizmos();
    }

    /// The lines of that colour in this frame.
    static Segments Lines(const Color& color) {
        Segments lines;
        for (const Gizmo& item : CustomGizmos::Pen().Items()) {
            if (item.What == Gizmo::Kind::Line && item.Tint == color) lines.emplace_back(item.From, item.To);
        }
        return lines;
    }

    // Counts shapes whose place does not matter. Kind and colour are both needed, since the
    // register draws spheres and a wire cube in the same spawn colour.
    static int Count(Gizmo::Kind kind, const Color& color) {
        return std::ranges::count_if(CustomGizmos::Pen().Items(),
                                     [&](const Gizmo& item) { return item.What == kind && item.Tint == color; });
    }
};

TEST_F(CreatureGizmosTest, APatrolIsAClosedRouteThroughItsEnabledWaypoints) {
    GizmoObject& gizmos = LoadWatched(R"("Missions": {"Patrol": {"Enabled": true}})");
    auto& route = Zombie().Creature().Missions().Patrol().Waypoints().Waypoints();
    for (const Vec3& place : {Vec3(10, 1, 0), Vec3(20, 1, 0), Vec3(10, 1, 10)}) {
        SceneObject& object = platform::CreateObject("Waypoint");
        object.GetTransform().SetPosition(place);
        route.push_back(std::make_shared<WaypointObject>(&object));
    }
    gizmos.Level = 2;
    Step();
    // The lines lie at y 3, the waypoints' height of 1 plus the Level of 2, and stop 2 short of
    // each waypoint. The first line closes the route from the last waypoint to the first: z 10 to
    // 0 becomes 8 to 2. The second runs from x 10 to 20 and becomes 12 to 18. The diagonal one is
    // left open because its trimmed ends are not round numbers.
    EXPECT_THAT(Lines(Color::Red()),
                ElementsAre(Pair(Vec3(10, 3, 8), Vec3(10, 3, 2)), Pair(Vec3(12, 3, 0), Vec3(18, 3, 0)), testing::_));
    // The pen is shared, so drawing must put its colour back or later shapes would come out red.
    EXPECT_EQ(CustomGizmos::Pen().Tint, Color::White());

    // With the middle waypoint off, the route shrinks to the two others and runs there and back.
    // The second line is therefore the closing line reversed, from z 2 to 8.
    route[1]->Enabled = false;
    Step();
    EXPECT_THAT(Lines(Color::Red()), ElementsAre(testing::_, Pair(Vec3(10, 3, 2), Vec3(10, 3, 8))));
    gizmos.ShowPatrol = false;
    Step();
    EXPECT_THAT(Lines(Color::Red()), IsEmpty());
}

TEST_F(CreatureGizmosTest, AnApproachRunsThroughTheRulesToTheObject) {
    // The interactor's own move ends at an offset of 20 from the axe and the enabled rule's at 10.
    // The target that no object is named after and the disabled rule are there to show that they
    // add nothing to the path.
    const GizmoObject& gizmos = LoadWatched(
        R"("Interaction": {"Interactors": [{"Enabled": true, "TargetName": "Nobody"},
            {"Enabled": true, "TargetName": "Axe", "Selectors": {"SelectionRange": 1},
             "Move": {"Enabled": true, "Offset": [0, 0, 20], "StoppingDistance": 1},
             "Rules": [{"Enabled": false}, {"OverrideTargetMovePosition": true, "Selectors": {"SelectionRange": 1},
                                            "Move": {"Enabled": true, "Offset": [0, 0, 10]}}]}]})",
        R"(, {"template": "axe", "position": [50, 0, 0]})");
    Step();
    const Segments path = Lines(gizmos.TargetColor);
    ASSERT_EQ(path.size(), 1u + 6 + 1);
    // The axe stands at z 0. The path starts at 19, which is the offset of 20 less the
    // StoppingDistance of 1, and breaks off at 12, which is 2 before the rule's point at 10. The
    // last line picks up 2 beyond that point, at 8, and ends on the axe itself.
    EXPECT_THAT(path.front(), Pair(Vec3(50, 0, 19), Vec3(50, 0, 12)));
    EXPECT_THAT(path.back(), Pair(Vec3(50, 0, 8), Vec3(50, 0, 0)));
    EXPECT_THAT(Lines(Color::White()).at(0), Pair(Vec3(50, 0, 0), Vec3(50, 0, 1)));
}

TEST_F(CreatureGizmosTest, TheTrailTakesDistantPointsAndDropsOldOnes) {
    GizmoObject& gizmos = LoadWatched("");
    gizmos.PathPositionsLimit = 3;
    std::vector<std::size_t> lengths;
    for (const float x : {1.0f, 1.3f, 1.6f, 1.9f, 2.2f, 2.2f, 2.2f}) {
        // Emptying the pen before each call makes a count cover one drawing only; otherwise the
        // lines of earlier calls would add up.
        CustomGizmos::Pen().BeginFrame();
        Place("Zombie", {x, 0, 0});
        gizmos.DrawPathGizmos();
        lengths.push_back(Lines(gizmos.MovePreviousPathColor).size());
    }
    // The counts fit points kept at 1.0, 1.6 and 2.2: a move of 0.3 is too short to add one, while
    // 0.6 is enough. Three points give two lines and reach the limit, so the next call drops the
    // oldest even though the creature stands still, and one line is left.
    EXPECT_THAT(lengths, ElementsAre(0, 0, 1, 1, 2, 1, 1));
}

TEST_F(CreatureGizmosTest, WithoutACreatureOnlySectorsAreDrawn) {
    LoadWorld(R"({"name": "Stone", "position": [0, 5, 0], "components": {"VornCreatureControlDebug": {
                      "CreatureDebug": {"Gizmos": {"Enabled": true, "Level": 2}}}}})");
    GizmoObject& gizmos = Get<VornCreatureControlDebug>("Stone").CreatureDebug().Gizmos();
    Step();
    gizmos.DrawPathGizmos();
    EXPECT_TRUE(CustomGizmos::Pen().Items().empty());
    // Without a creature the level is the plain setting: the 2 comes back although the object
    // stands at y 5.
    EXPECT_EQ(gizmos.GetLevel(), 2);
    EXPECT_EQ(gizmos.DrawTargetGizmos(nullptr), 2);

    // A sector needs just a transform, so it is drawn even here. White is the pen's resting
    // colour, which is why the lines are looked up under it.
    gizmos.DrawDirectionAngle(&Find("Stone").GetTransform(), 5, 10, 8, 0);
    EXPECT_EQ(Lines(Color::White()).size(), 2u + 21 + 11);
}

TEST_F(CreatureGizmosTest, AssignedSettingsBringTheirNoteButNoDrawingOptions) {
    GizmoObject source;
    source.InfoText = "note";
    source.Level = 4;
    DebugObject debug;
    // Assignment is selective: the note is taken over, while the Level of 4 stays behind and the
    // target keeps 0. Code that assigns settings cannot count on a full copy.
    debug.SetGizmos(&source);
    EXPECT_EQ(debug.Gizmos().InfoText, "note");
    EXPECT_EQ(debug.Gizmos().Level, 0);
}

TEST_F(CreatureGizmosTest, MarkersFollowCompletedMovesUntilTheComponentGoes) {
    LoadWatched("");
    Place("Home", {0, 0, 3});
    // The marker does not exist at first, so the test waits for it to appear. It then stands over
    // Home at y 1, one above the ground position it marks.
    ASSERT_TRUE(RunUntil([] { return platform::FindObject("TargetMovePositionPointer"); }));
    const SceneObject& marker = Find("TargetMovePositionPointer");
    EXPECT_EQ(PositionOf(marker), Vec3(0, 1, 3));
    EXPECT_EQ(marker.GetComponent<platform::Renderer>()->SharedMaterial()->Tint, Color(0, 0, 1, 0.2f));
    EXPECT_TRUE(marker.GetComponent<platform::Renderer>()->SharedMaterial()->Transparent);
    EXPECT_EQ(platform::FindObject("MovePointer"), nullptr);

    const MoveObject& move = Zombie().Creature().Move();
    // Raising the event by hand with null arguments checks that the handlers cope with a move that
    // names neither party.
    move.OnMoveComplete(nullptr, nullptr);
    // Only the component is destroyed, so the creature and its move object live on. Handlers left
    // behind would then point into a component that is gone, hence the check that the event has
    // none.
    platform::DestroyNow(&Get<VornCreatureControlDebug>("Zombie"));
    EXPECT_FALSE(move.OnUpdateMovePosition.HasHandlers());
}

TEST_F(CreatureGizmosTest, AMarkerIsRemadeInANewShapeWithinTheFrame) {
    PointerObject pointer(Color::Red());
    pointer.SetEnabled(true);
    // A weak handle is kept because the old object is about to be destroyed; it turns null by
    // itself, where a plain pointer would dangle.
    const Ref<SceneObject> cylinder = pointer.Pointer();
    pointer.SetPointerType(platform::Shape::Cube);
    // The position is set before a frame has passed, so it must reach the new cube and not the
    // cylinder it replaces. The result is y 2.5, as the cube is lifted by half a unit to stand on
    // the given point.
    pointer.SetPosition({1, 2, 3});
    Step();
    EXPECT_EQ(cylinder.Get(), nullptr);
    EXPECT_EQ(Get<platform::MeshRenderer>("Pointer").Form, platform::Shape::Cube);
    EXPECT_EQ(pointer.Position(), Vec3(1, 2.5f, 3));
    pointer.SetEnabled(false);
    // A disabled pointer answers the origin, not its last place.
    EXPECT_EQ(pointer.Position(), Vec3::Zero());
}

TEST_F(CreatureGizmosTest, TheRegisterShowsReferencesMembersAndSpawnAreas) {
    LoadWorld(R"({"name": "Pen", "position": [0, 1, 0], "components": {"VornCreatureRegisterDebug": {}}})",
              R"("UseDebug": true, "UsePoolManagement": true, "RegisterDebug": {"UseDrawSelected": true},
                 "ReferenceGroupObjects": [
                 {"EntityGameObject": "@axe", "PoolManagementEnabled": true, "UseInitialSpawn": true,
                  "MaxCoexistingObjects": 2, "SpawnPoints": [
                      {"Enabled": true, "SpawnPointGameObject": "/Pen", "SpawningRangeMin": 0.25, "SpawningRangeMax": 0.5},
                      {"Enabled": true, "SpawnPointGameObject": "/Pen", "UseRandomRect": true},
                      {"SpawnPointGameObject": "/Pen"}]},
                 {"EntityGameObject": "@walker", "SpawnPoints": [{"Enabled": true, "SpawnPointGameObject": "/Pen"}]}])");
    // Stepping first without a selection shows that UseDrawSelected holds the drawing back until
    // an object is selected for gizmos.
    Step(2);
    EXPECT_TRUE(CustomGizmos::Pen().Items().empty());

    platform::SelectForGizmos(&Find("Pen"));
    Step();
    const Color spawn_color = Color::Cyan().WithAlpha(0.25f);
    EXPECT_EQ(Count(Gizmo::Kind::Cube, {0, 0, 1, 0.75f}), 3);
    EXPECT_EQ(Count(Gizmo::Kind::Sphere, {1, 0, 0, 0.25f}), 1) << "only the home stands in the scene";
    EXPECT_EQ(Count(Gizmo::Kind::Sphere, {0, 0, 1, 0.25f}), 2);
    // Three spawn points are enabled across both groups. The two ordinary ones match the two
    // spheres, the one with UseRandomRect matches the wire cube, and eight lines for each make 24.
    // The entry that does not set Enabled adds nothing.
    EXPECT_EQ(Count(Gizmo::Kind::Sphere, spawn_color), 2);
    EXPECT_EQ(Count(Gizmo::Kind::WireCube, spawn_color), 1);
    EXPECT_EQ(Lines(spawn_color).size(), 3u * 8);
}

class CreatureSelectionTest : public CreatureCoreTest {
protected:
    // Puts the creature at the origin in view of a camera at z -10, so the middle of the screen
    // points at it. Rock is a second selectable object that competes for the one global selection.
    // The closing Step lets the components start before a test uses them.
    VornCreatureObjectSelect& LoadSelectable(const std::string& fields) {
        LoadWorld(Walker("", "",
                         R"(, "SphereCollider": {"Radius": 2}, "MeshRenderer": {"Color": "#00ff00"},
                                    "VornCreatureObjectSelect": {)" +
                             fields + "}") +
                  R"(, {"name": "Eye", "tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {}}},
                     {"name": "Rock", "components": {"VornCreatureObjectSelect": {}, "MeshRenderer": {}}})");
        Step();
        return Get<VornCreatureObjectSelect>("Zombie");
    }

    // The middle of the screen hits the creature, while the corner at (1, 1) misses it.
    void Hover(bool over, float seconds) {
        platform::GetInput().MoveMouseTo(over ? platform::ScreenSize() / 2 : Vec2::One());
        RunFor(seconds);
    }

    Color Tint() { return Get<platform::Renderer>("Zombie").SharedMaterial()->Tint; }
};

TEST_F(CreatureSelectionTest, HoveringFreezesTintsAndSlowsUntilThePointerLeaves) {
    const auto& select = LoadSelectable(R"("TimeScale": 0.2, "SelectionEffect": "@axe")");
    // Leaving resets the hover time. Two visits of 0.4 seconds with a gap select nothing, though
    // they add up to 0.8, but staying on for another 0.2 brings the second visit to 0.6 and
    // selects.
    Hover(true, 0.4f);
    Hover(false, 0.1f);
    Hover(true, 0.4f);
    EXPECT_FALSE(select.IsSelected());
    Hover(true, 0.2f);
    EXPECT_FALSE(Zombie().IsEnabled());
    EXPECT_EQ(Tint(), Color::Red());
    EXPECT_EQ(Find("Zombie").Children().size(), 1u);

    auto& other = Get<VornCreatureObjectSelect>("Rock");
    // While one object is selected, another can neither take the selection nor end it. Otherwise
    // Rock's Deselect would restore the time scale while the zombie was still frozen.
    other.Select();
    EXPECT_FALSE(other.IsSelected());
    other.Deselect();
    EXPECT_EQ(VornCreatureObjectSelect::SelectedObject::SelectOject(), &Find("Zombie"));
    EXPECT_EQ(platform::TimeScale(), 0.2f);

    Hover(false, 0.1f);
    EXPECT_TRUE(Zombie().IsEnabled());
    EXPECT_EQ(Tint(), Color::Green());
    EXPECT_EQ(platform::TimeScale(), 1);
    EXPECT_TRUE(Find("Zombie").Children().empty());
}

TEST_F(CreatureSelectionTest, ThePointerNeverRevivesADeadCreature) {
    LoadSelectable("");
    Zombie().SetEnabled(false);
    // The renderer goes too, so hovering must also manage with nothing to tint. The two durations
    // fall on either side of the selection delay.
    platform::Destroy(&Get<platform::Renderer>("Zombie"));
    for (const float seconds : {0.1f, 1.0f}) {
        Hover(true, seconds);
        Hover(false, 0.1f);
        EXPECT_FALSE(Zombie().IsEnabled());
    }
}

TEST_F(CreatureSelectionTest, ACreatureThatADamageHandlerKillsWhileFrozenStaysOff) {
    const auto& select = LoadSelectable("");
    Hover(true, 1);
    ASSERT_TRUE(select.IsSelected());
    // The creature was enabled when it was selected, so simply restoring that state on leaving
    // would bring it back to life. A death during the freeze must win over the remembered state.
    Find("Zombie").SendMessage("Die");
    Hover(false, 0.1f);
    EXPECT_FALSE(select.IsSelected());
    EXPECT_FALSE(Zombie().IsEnabled());
}

TEST_F(CreatureSelectionTest, ACreatureWornOutBeforeOrDuringItsSelectionIsRemovedAndEndsIt) {
    for (const bool is_frozen_first : {true, false}) {
        auto& select = LoadSelectable(R"("SelectType": "CLICK", "TimeScale": 0.5, "SelectionEffect": "@axe")");
        const SceneObject& zombie = select.Object();
        // One pass selects first and wears the creature out while frozen; the other wears it out
        // first and then tries to select it. Both must end with the creature removed, no
        // selection, no effect child and normal time.
        if (is_frozen_first) select.Select();
        Zombie().ApplyDamage(100);
        select.ChangeSelection(!is_frozen_first);
        EXPECT_TRUE(Zombie().IsDestroyed());

        EXPECT_TRUE(RunUntil([&] { return !zombie.IsActive(); }));
        EXPECT_EQ(VornCreatureObjectSelect::SelectedObject::SelectOject(), nullptr);
        EXPECT_EQ(platform::TimeScale(), 1);
        EXPECT_TRUE(zombie.Children().empty());
    }
}

TEST_F(CreatureSelectionTest, ClicksToggleAndADestroyedSelectionGivesTheTimeBack) {
    const auto& select = LoadSelectable(
        R"("SelectType": "CLICK", "TimeScale": 0.5, "VisibilityType": "SHADER", "SelectionShader": "Unlit",
           "SelectionEffect": "@axe")");
    for (const bool selected : {true, false, true}) {
        platform::GetInput().MoveMouseTo(platform::ScreenSize() / 2);
        // Press and release both happen before the Step, so a quick click within one frame has to
        // count. The sequence ends on a selected state, which the destruction below needs.
        platform::GetInput().Press(platform::KeyCode::MouseLeft);
        platform::GetInput().Release(platform::KeyCode::MouseLeft);
        Step();
        EXPECT_EQ(select.IsSelected(), selected);
        EXPECT_EQ(Get<platform::Renderer>("Zombie").SharedMaterial()->Shading == platform::Shader::Unlit, selected);
    }
    // No Deselect runs here, so the destroyed component itself has to give the time scale back, or
    // the whole engine would stay at half speed.
    platform::DestroyNow(&Find("Zombie"));
    EXPECT_EQ(platform::TimeScale(), 1);
}

using CreatureDisplayTest = CreatureCoreTest;

TEST_F(CreatureDisplayTest, APlayerSeesItsStateAndTheLabelsOfWhatIsNear) {
    LoadWorld(R"({"name": "Hero", "tag": "MainCamera", "components": {"Camera": {},
                      "VornCreaturePlayer": {"Status": {"Enabled": true},
                                             "Inventory": {"Slots": [{"ItemName": "Axe", "Amount": 1, "MaxAmount": 2}]}},
                      "VornCreaturePlayerUI": {"HealthBar": "/Health", "DamageIndicator": "/Blood", "InventorySlotBar": "/Slot"}}},
                 {"name": "Health", "components": {"Image": {}}}, {"name": "Blood", "components": {"Image": {}}},
                 {"name": "Slot", "components": {"Image": {}}},
                 {"name": "Chest", "position": [0, 0, 3.4], "components": {"VornWorldEntityStatusUI": {}},
                  "children": [{"name": "Lid", "components": {"BoxCollider": {}}}]})");
    Step();
    Get<VornCreaturePlayer>("Hero").ApplyDamage(75);
    Step();
    // Damage of 75 leaves a quarter of the health, so the bar fills to 0.25 and the damage image
    // gets an alpha of 0.75. One axe of at most two fills the slot bar by half.
    EXPECT_FLOAT_EQ(Get<platform::Image>("Health").Fill, 0.25f);
    EXPECT_EQ(Get<platform::Image>("Blood").Tint, Color(1, 1, 1, 0.75f));
    EXPECT_FLOAT_EQ(Get<platform::Image>("Slot").Fill, 0.5f);

    const auto has_label = [] { return !platform::Engine::State<platform::Overlay>().Items().empty(); };
    const auto has_none = [&] { return !has_label(); };
    ASSERT_TRUE(RunUntil(has_label));
    const float first_shown = platform::GameTime();
    EXPECT_FALSE(RunUntil(has_none, 0.7f));
    Place("Chest", {0, 0, 3.6f});
    ASSERT_TRUE(RunUntil(has_none));
    // The label outlasts 0.7 seconds because it is renewed while the chest is near. After the move
    // to 3.6 no renewal follows, so it ends 0.6 after the last one, which came 0.5 after the
    // first: 1.1 in total.
    EXPECT_NEAR(platform::GameTime() - first_shown, 0.5f + 0.6f, 0.04f);
}

TEST_F(CreatureDisplayTest, FlagsAreSharedWhileGlobalAndLeavingOverwritesTheSharedOnes) {
    LoadWorld(R"({"template": "walker", "components": {"VornCreatureControl": {"Display": {"ShowHelp": true}}}})");
    DisplayData& first = Zombie().Display;
    DisplayData second;
    // The switch acts on both objects at once: the second one, never touched, reads what the first
    // writes to the shared flags.
    first.SetUseGlobalAll(true);
    first.Flags().ShowStatus = true;
    EXPECT_TRUE(second.Flags().ShowStatus);
    EXPECT_TRUE(second.Flags().FoldoutEssentialsHome);

    // Leaving puts both objects back on their own flags and overwrites the shared set with those
    // of the object that left. So the ShowHelp loaded for the first turns up when the second goes
    // global again, and the shared ShowStatus is lost.
    first.SetUseGlobalAll(false);
    EXPECT_FALSE(first.Flags().ShowStatus);
    EXPECT_FALSE(second.Flags().ShowHelp);
    second.SetUseGlobalAll(true);
    EXPECT_TRUE(second.Flags().ShowHelp);
    EXPECT_FALSE(second.Flags().ShowStatus);
    EXPECT_FALSE(second.Flags().FoldoutEssentialsHome);
}

}  // namespace
}  // namespace Vorn::Creatures
