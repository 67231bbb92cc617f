#pragma once

#include <map>
#include <tuple>

#include "platform/physics/collision.h"
#include "platform/scene/ref.h"

namespace platform {

/// Compares the pairs that touch in one step with those of the step before, and raises the hooks.
class ContactEvents {
public:
    void NoteOverlap(Collider& trigger, Collider& other);
    /// The normal points away from `other`, and the velocity is that of `other` as `own` sees it.
    void NoteContact(Collider& own, Collider& other, ContactPoint contact, Vec3 relative_velocity);

    /// Ends the step. A hook may destroy anything; a pair that has lost a collider raises no more.
    void Raise();

private:
    enum class Phase { Enter, Stay, Exit };

    /// As the older collider sees it.
    struct Pair {
        Ref<Collider> Older;
        Ref<Collider> Younger;
        bool IsTrigger = false;
        std::vector<ContactPoint> Contacts;
        Vec3 RelativeVelocity;
    };
    using Pairs = std::map<std::tuple<int, int, bool>, Pair>;

    Pair& PairOf(Collider& a, Collider& b, bool is_trigger);
    static void RaiseOnBoth(Pair pair, Phase phase);
    static void RaiseOnOne(const Ref<Collider>& own, const Ref<Collider>& other, const Pair& pair, Phase phase);

    Pairs m_Previous;
    Pairs m_Current;
};

}  // namespace platform
