#pragma once

// For the source files of this folder only.

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "platform/physics/bullet_bridge.h"
#include "platform/physics/collider.h"
#include "platform/physics/queries.h"

namespace platform {

/// Finds the enabled colliders near a place or a path. A collider that moves is only noted; the next search
/// catches up. Those that have moved get a tree of their own, so a crowd never churns the scenery's.
class ColliderIndex {
public:
    void Add(Collider& collider);
    void Remove(Collider& collider);
    void MarkStale(Collider& collider);
    void NoteTriggerFlag(Collider& collider);

    /// By instance id.
    const std::map<int, Collider*>& Triggers() const { return m_Triggers; }

    /// Good for a collider that a search has just found.
    static const AnyShape& ShapeOf(const Collider& collider) { return collider.m_Entry.Solid; }
    static bool HasMoved(const Collider& collider) { return collider.m_Entry.HasMoved; }

    /// Those that `wanted` accepts among the colliders that may reach into `area`, oldest first.
    template <class Wanted>
    ColliderList Collect(const Bounds& area, Wanted wanted) {
        const btDbvtVolume volume = ToVolume(area);
        ColliderList found(&m_ListStorage);
        Search([&](const btDbvtVolume& node) { return Intersect(node, volume); },
               [&](Collider& collider) {
                   if (wanted(collider)) found.push_back(&collider);
               });
        std::ranges::sort(found, {}, &Collider::InstanceId);
        return found;
    }

    /// Visits the colliders that `mover` may meet within `distance`, which `visit` may shorten on the way.
    template <class Visit>
    void VisitAlong(const Bounds& mover, Vec3 direction, const float& distance, Visit visit) {
        const auto inverse = [](float value) { return value == 0 ? BT_LARGE_FLOAT : 1 / value; };
        const btVector3 pace(inverse(direction.x), inverse(direction.y), inverse(direction.z));
        const btVector3 front = ToBullet(mover.Max());
        const btVector3 back = ToBullet(mover.Min());
        const auto is_on_path = [&](const btDbvtVolume& node) {
            const btVector3 low = (node.Mins() - front) * pace;
            const btVector3 high = (node.Maxs() - back) * pace;
            float enter = 0;
            float leave = distance;
            for (int axis = 0; axis < 3; ++axis) {
                enter = std::max(enter, std::min(low[axis], high[axis]));
                leave = std::min(leave, std::max(low[axis], high[axis]));
            }
            return enter <= leave;
        };
        Search(is_on_path, visit);
    }

private:
    struct Tree {
        btDbvt Nodes;
        int Arrivals = 0;  ///< Since it was last balanced.
    };

    static btDbvtVolume ToVolume(const Bounds& bounds) {
        return btDbvtVolume::FromCE(ToBullet(bounds.Center), ToBullet(bounds.Extents));
    }

    template <class Test, class Visit>
    static void Descend(const btDbvtNode* node, Test& test, Visit& visit) {
        for (; node && test(node->volume); node = node->childs[1]) {
            if (node->isleaf()) return visit(*static_cast<Collider*>(node->data));
            Descend(node->childs[0], test, visit);
        }
    }

    template <class Test, class Visit>
    void Search(Test test, Visit visit) {
        if (!m_Stale.empty()) CatchUp();
        for (const Tree& tree : m_Trees) Descend(tree.Nodes.m_root, test, visit);
    }

    void CatchUp();
    void Refresh(Collider& collider);
    void DropLeaf(Collider::Entry& entry);

    std::array<Tree, 2> m_Trees;  ///< Indexed by whether a collider has moved.
    std::vector<Ref<Collider>> m_Stale;
    std::map<int, Collider*> m_Triggers;
    std::pmr::unsynchronized_pool_resource m_ListStorage;
};

}  // namespace platform
