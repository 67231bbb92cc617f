/*
 * Keeps the listed colliders in two bounding volume trees and puts off following their changes
 * until a search asks. A change adds the collider to the stale list; `CatchUp` then computes its
 * shape and inserts, moves or drops its leaf. A collider starts in the first tree and shifts to
 * the second for good once it is refreshed while holding a leaf.
 */
#include "platform/physics/collider_index.h"

#include <utility>

namespace platform {
namespace {

/// Room around a leaf: for rounding, and for a moving collider to go some frames without being inserted again.
constexpr float kStillMargin = 0.01f;
constexpr float kMovingMargin = 0.15f;

constexpr int kArrivalsBeforeBalancing = 16;
constexpr int kBottomUpLeaves = 8;

}  // namespace

void ColliderIndex::Add(Collider& collider) {
    collider.m_Entry.IsListed = true;
    MarkStale(collider);
    NoteTriggerFlag(collider);
}

void ColliderIndex::Remove(Collider& collider) {
    collider.m_Entry.IsListed = false;
    DropLeaf(collider.m_Entry);
    NoteTriggerFlag(collider);
}

void ColliderIndex::MarkStale(Collider& collider) {
    // The flag keeps a collider from being noted twice between two searches.
    if (std::exchange(collider.m_Entry.IsStale, true)) return;
    m_Stale.emplace_back(&collider);
}

void ColliderIndex::NoteTriggerFlag(Collider& collider) {
    if (collider.m_Entry.IsListed && collider.IsTrigger()) {
        m_Triggers[collider.InstanceId()] = &collider;
    } else {
        m_Triggers.erase(collider.InstanceId());
    }
}

void ColliderIndex::CatchUp() {
    for (Collider* collider : m_Stale) {
        if (collider) Refresh(*collider);
    }
    m_Stale.clear();

    // Leaves that arrive in rows, as scenery does, would otherwise string the tree out into a list.
    for (Tree& tree : m_Trees) {
        // With 100 leaves a tree waits for 16 + 50 = 66 arrivals, so the cost of balancing is
        // spread over many inserts.
        if (tree.Arrivals < kArrivalsBeforeBalancing + tree.Nodes.m_leaves / 2) continue;
        tree.Nodes.optimizeTopDown(kBottomUpLeaves);
        tree.Arrivals = 0;
    }
}

void ColliderIndex::Refresh(Collider& collider) {
    Collider::Entry& entry = collider.m_Entry;
    entry.IsStale = false;
    if (!entry.IsListed) return;

    entry.Solid = collider.WorldShape();
    if (!IsSound(entry.Solid)) return DropLeaf(entry);

    btDbvtVolume volume = ToVolume(BoundsOf(entry.Solid));
    volume.Expand(ToBullet(Vec3::One() * kStillMargin));
    if (entry.Leaf && entry.HasMoved) {
        // Leaves the tree alone while the leaf's stored volume still contains the new one;
        // otherwise the leaf goes in again with the moving margin added.
        m_Trees[true].Nodes.update(entry.Leaf, volume, kMovingMargin);
        return;
    }
    if (entry.Leaf) {
        // Has to come before the flag changes, since `DropLeaf` picks the tree by it.
        DropLeaf(entry);
        entry.HasMoved = true;
    }
    Tree& tree = m_Trees[entry.HasMoved];
    entry.Leaf = tree.Nodes.insert(volume, &collider);
    ++tree.Arrivals;
}

void ColliderIndex::DropLeaf(Collider::Entry& entry) {
    if (entry.Leaf) m_Trees[entry.HasMoved].Nodes.remove(std::exchange(entry.Leaf, nullptr));
}

}  // namespace platform
