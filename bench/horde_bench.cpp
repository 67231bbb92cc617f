/*
 * Measures a horde that chases a circling quarry through a yard of crates, in three forms: on the
 * bare libraries, as simple engine components, and as the game's own zombies. All three take their
 * scenery, starting places and quarry from the same yard, so their times can be compared.
 * MeasureChase lets each form warm up, then times its frames and counts their allocations. The
 * zombies' benchmark goes on after that with untimed frames, to find what a frame allocates when
 * no zombie reacts.
 */
#include <DetourCrowd.h>
#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <deque>

#include "app/wiring.h"
#include "creatures/behaviour/targets/target.h"
#include "creatures/core/components/creature_control.h"
#include "game/play/actors/damage_handler_zombie.h"
#include "platform/navigation/nav_agent.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"
#include "platform/platform.h"
#include "platform/scene/data/content.h"
#include "support/allocations.h"
#include "support/folders.h"
#include "support/memory.h"
#include "support/yard.h"

namespace {

using Vorn::Creatures::VornCreatureControl;

// Ground rays start this far above the feet, so that they do not begin on the very surface they
// look for.
constexpr float kRayHeight = 0.5f;

/// The chase on Detour and Bullet alone. Only the bake, which is not measured, is the platform's.
class BareHorde {
public:
    // The boxes serve twice, as Bullet objects for the rays and as the scenery from which the
    // navigation mesh is baked.
    explicit BareHorde(int count) {
        const std::vector<platform::BoxShape> boxes = yard::Boxes();
        for (const platform::BoxShape& box : boxes) AddObject(m_Boxes.emplace_back(ToBt(box.Extents)), box.Center);
        const std::vector<platform::AnyShape> scenery(boxes.begin(), boxes.end());
        m_Mesh = platform::NavMesh::Bake(scenery, {}, platform::NavMeshSettings());
        // The crowd gets room for exactly the chasers that are added below.
        m_Crowd.init(count, yard::kChaserRadius, &m_Mesh->Polygons);

        dtCrowdAgentParams chaser{};
        chaser.radius = yard::kChaserRadius;
        chaser.height = yard::kChaserHeight;
        chaser.maxSpeed = yard::kChaseSpeed;
        chaser.maxAcceleration = 8;
        chaser.collisionQueryRange = 4 * yard::kChaserRadius;
        chaser.separationWeight = 2;
        // Separation is the only steering extra that is on; avoiding obstacles, anticipating turns
        // and optimising paths stay off.
        chaser.updateFlags = DT_CROWD_SEPARATION;
        for (const Vec3 place : yard::StartingPlaces(count)) {
            // An agent takes the first free slot, so agent i and m_Chasers[i] are the same chaser.
            // RunFrame relies on that.
            m_Crowd.addAgent(platform::AsFloats(place), &chaser);
            m_Chasers.push_back(&AddObject(m_Capsule, place));
        }
    }

    // Moves the crowd first, then brings each chaser's collision object to its agent and casts a
    // ray to the ground from there. New targets are asked for every 30 frames, which is twice a
    // second, and already in frame 0, so that the first update has somewhere to go.
    void RunFrame() {
        constexpr int kFramesPerRetarget = 30;
        if (m_Frame % kFramesPerRetarget == 0) Retarget();
        ++m_Frame;
        m_Crowd.update(yard::kFrame, nullptr);
        // This count is the crowd's capacity, not its active agents. The two are equal here
        // because the constructor fills every slot.
        for (int i = 0; i < m_Crowd.getAgentCount(); ++i) {
            const btVector3 feet = ToBt(platform::FromFloats(m_Crowd.getAgent(i)->npos));
            // Detour's position is at the feet and a capsule's origin is in its middle, so a
            // chaser of height 2 is raised by 1.
            m_Chasers[i]->getWorldTransform().setOrigin(feet + btVector3(0, yard::kChaserHeight / 2, 0));
            // The world is never stepped, so its bounding boxes must be renewed by hand, or the
            // rays would be tested against old places.
            m_World.updateSingleAabb(m_Chasers[i]);

            const btVector3 from = feet + btVector3(0, kRayHeight, 0);
            const btVector3 to = from - btVector3(0, 100, 0);
            btCollisionWorld::ClosestRayResultCallback ground(from, to);
            m_World.rayTest(from, to, ground);
            benchmark::DoNotOptimize(ground.m_closestHitFraction);
        }
    }

private:
    static btVector3 ToBt(Vec3 v) { return {v.x, v.y, v.z}; }

    btCollisionObject& AddObject(btCollisionShape& shape, Vec3 position) {
        btCollisionObject& object = m_Objects.emplace_back();
        object.setCollisionShape(&shape);
        object.getWorldTransform().setOrigin(ToBt(position));
        m_World.addCollisionObject(&object);
        return object;
    }

    void Retarget() {
        // The quarry's circle takes no notice of the crates, so the goal is the nearest point on
        // the mesh and not the quarry's own place.
        const auto goal = m_Mesh->Nearest(yard::QuarryAt(m_Frame), Vec3::One() * 4).value();
        for (int i = 0; i < m_Crowd.getAgentCount(); ++i) {
            m_Crowd.requestMoveTarget(i, goal.Polygon, platform::AsFloats(goal.Point));
        }
    }

    // Declared before the crowd, which keeps a pointer to its polygons, so that it is destroyed
    // after it.
    std::unique_ptr<platform::NavMesh> m_Mesh;
    dtCrowd m_Crowd;
    // A deque, since Bullet keeps the addresses of shapes and objects, and those must not change
    // as more are added.
    std::deque<btBoxShape> m_Boxes;
    // Bullet's capsule height leaves out the two round ends: 2 - 2 * 0.5 gives a middle part of 1.
    btCapsuleShape m_Capsule{yard::kChaserRadius, yard::kChaserHeight - 2 * yard::kChaserRadius};
    std::deque<btCollisionObject> m_Objects;
    std::vector<btCollisionObject*> m_Chasers;
    btDefaultCollisionConfiguration m_Configuration;
    btCollisionDispatcher m_Dispatcher{&m_Configuration};
    btDbvtBroadphase m_Broadphase;
    // Comes after all that it points to. Its destructor still visits the objects and the
    // broadphase, so it has to go first.
    btCollisionWorld m_World{&m_Dispatcher, &m_Broadphase, &m_Configuration};
    int m_Frame = 0;
};

// One chaser of the bare horde, rebuilt from the platform's components: a capsule around its
// middle, an agent and a ground ray in every frame.
class Chaser : public platform::Component {
    void OnCreate() override {
        Object().AddComponent<platform::CapsuleCollider>().SetCenter({0, yard::kChaserHeight / 2, 0});
        m_Agent = &Object().AddComponent<platform::NavAgent>();
        m_Agent->Speed = yard::kChaseSpeed;
    }

    void OnFrame() override {
        // Asks for a new destination in every frame, where the bare horde does so in every
        // thirtieth.
        m_Agent->SetDestination(yard::QuarryAt(platform::FrameCount()));
        benchmark::DoNotOptimize(platform::Raycast(GetTransform().Position() + Vec3::Up() * kRayHeight, Vec3::Down()));
    }

    Ref<platform::NavAgent> m_Agent;
};

/// The shipped zombies in the yard, awake and after a player whom their blows cannot hurt.
class ZombieHorde {
public:
    // The yard and the player must be there before the closing frame, as that frame bakes the
    // scenery and moves the player. It also keeps the bake out of what the benchmark measures
    // later.
    ZombieHorde() {
        app::RegisterAllTypes(m_Engine.Types());
        platform::Clone(Template("levels/register"));
        yard::Build();
        m_Player = &platform::CreateObject("Player");
        m_Player->SetTag("Player");
        RunFrame();  // Bakes the navigation mesh.
    }

    void Wake(int count) {
        for (const Vec3 place : yard::StartingPlaces(count)) {
            SceneObject& zombie = platform::Clone(Template("figures/zombie"), place, Quat());
            zombie.SetName("zombie");  // As in a mission. With the mark of a clone, each would found a group.
            zombie.SetActive(true);
            SetPatrolling(zombie, true);
            zombie.GetComponent<DamageHandler_Zombie>()->is_started_moving = true;
        }
    }

    /// `lead` frames puts the quarry that much further along its circle.
    void RunFrame(int lead = 0) {
        // The player is moved before the step, so the zombies see its new place in the same frame.
        m_Player->GetTransform().SetPosition(yard::QuarryAt(platform::FrameCount() + lead));
        m_Engine.Step(yard::kFrame);
    }

    /// Puts off every zombie's next reaction for good; one whose target is gone or reached still reacts.
    void HoldOffReactions() {
        for (VornCreatureControl* zombie : platform::FindComponents<VornCreatureControl>()) {
            zombie->Creature().Status().ReactionTime = platform::kInfinity;
        }
    }

    // This is a running total over all zombies, so it tells something only when compared with an
    // earlier one.
    int CountReactions() const {
        int reactions = 0;
        for (const VornCreatureControl* zombie : platform::FindComponents<VornCreatureControl>()) {
            reactions += zombie->ReactionCount();
        }
        return reactions;
    }

    // A zombie counts when its active target is the player and its agent has a path. One that has
    // no target is passed over.
    int CountChasers() const {
        const auto is_chasing = [&](const VornCreatureControl* zombie) {
            const auto* target = zombie->Creature().ActiveTarget();
            return target && target->TargetGameObject() == m_Player &&
                   zombie->Object().GetComponent<platform::NavAgent>()->HasPath();
        };
        return static_cast<int>(std::ranges::count_if(platform::FindComponents<VornCreatureControl>(), is_chasing));
    }

private:
    static SceneObject& Template(std::string_view name) {
        return platform::Engine::State<platform::Content>().GetTemplate(name);
    }

    // The fixed seed gives every run the same random numbers.
    platform::Engine m_Engine{{ShippedContentFolder(), "", 1, {}}};
    Ref<SceneObject> m_Player;
};

// The first count is taken after the warm-up, so buffers that grow in the early frames are left
// out. The counter is an average: 1200 allocations in 600 frames are shown as 2. Only this
// thread's allocations are in it.
template <class RunFrame>
void MeasureChase(benchmark::State& state, RunFrame run_frame) {
    for (int frame = 0; frame < yard::kWarmUpFrames; ++frame) run_frame();
    const std::size_t before = Allocations::SoFar().Count;
    for (auto _ : state) run_frame();
    state.counters["allocations"] = {static_cast<double>(Allocations::SoFar().Count - before),
                                     benchmark::Counter::kAvgIterations};
}

void HordeSizes(benchmark::internal::Benchmark* horde) {
    horde->Arg(100)->Arg(300)->Arg(1000)->Iterations(yard::kMeasuredFrames)->Unit(benchmark::kMicrosecond);
}

/// What `HordeAgents` and `Horde` are measured against.
void HordeFloor(benchmark::State& state) {
    BareHorde horde(static_cast<int>(state.range(0)));
    MeasureChase(state, [&] { horde.RunFrame(); });
}
BENCHMARK(HordeFloor)->Apply(HordeSizes);

void HordeAgents(benchmark::State& state) {
    platform::Engine engine({});
    yard::Build();
    for (const Vec3 place : yard::StartingPlaces(static_cast<int>(state.range(0)))) {
        SceneObject& object = platform::CreateObject("Chaser");
        object.GetTransform().SetPosition(place);
        object.AddComponent<Chaser>();
    }
    MeasureChase(state, [&] { engine.Step(yard::kFrame); });
}
BENCHMARK(HordeAgents)->Apply(HordeSizes);

void Horde(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    ZombieHorde horde;
    // Taken once the yard is built and baked, so that the difference below is down to the zombies
    // and their chase.
    const std::size_t bytes_before = HeapBytesInUse();
    horde.Wake(count);
    MeasureChase(state, [&] { horde.RunFrame(); });
    state.counters["bytes_per_creature"] = static_cast<double>(HeapBytesInUse() - bytes_before) / count;
    state.counters["chasing"] = horde.CountChasers();

    // What the frames cost in allocations beyond the reactions: frames in which no zombie reacted. A zombie that has
    // reached the quarry reacts in every frame, so the quarry runs well ahead of the horde here.
    constexpr int kQuietFrames = 60;
    // The quarry moves 1.5 / 60 / 10 = 0.0025 radians in a frame, so 1000 frames are 2.5 radians.
    // On a circle of radius 10 that puts it about 19 units from where it would have been.
    constexpr int kQuarryLead = 1000;
    horde.HoldOffReactions();
    int quiet_frames = 0;
    std::size_t quiet_allocations = 0;
    for (int frame = 0; frame < kQuietFrames; ++frame) {
        const int reactions_before = horde.CountReactions();
        // Read after the reactions are counted, and read again before they are counted anew, so
        // that the searches in CountReactions do not add to the frame's allocations.
        const std::size_t before = Allocations::SoFar().Count;
        horde.RunFrame(kQuarryLead);
        const std::size_t made = Allocations::SoFar().Count - before;
        // A frame with a reaction is dropped whole, as its allocations cannot be told apart from
        // the rest.
        if (horde.CountReactions() != reactions_before) continue;
        quiet_allocations += made;
        ++quiet_frames;
    }
    state.counters["quiet_frames"] = quiet_frames;
    state.counters["allocations_without_reactions"] =
        quiet_frames > 0 ? static_cast<double>(quiet_allocations) / quiet_frames : 0;
}
BENCHMARK(Horde)->Apply(HordeSizes);

}  // namespace
