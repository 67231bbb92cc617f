#include "platform/scene/ref.h"

#include <deque>
#include <vector>

namespace platform {
namespace {

/// The generation counters behind all handles. It belongs to the process, like the heap, so that a handle which
/// outlives its engine still reads as dead.
struct SlotPool {
    std::deque<std::uint32_t> Slots;
    std::vector<std::uint32_t*> Free;

    static SlotPool& Instance() {
        static SlotPool pool;
        return pool;
    }
};

}  // namespace

Referable::~Referable() { Expire(); }

void Referable::Expire() {
    m_Expired = true;
    if (!m_Slot) return;
    ++*m_Slot;
    SlotPool::Instance().Free.push_back(m_Slot);
    m_Slot = nullptr;
}

Handle Referable::TakeSlot() const {
    if (m_Expired) return {};
    SlotPool& pool = SlotPool::Instance();
    if (pool.Free.empty()) {
        m_Slot = &pool.Slots.emplace_back(0);
    } else {
        m_Slot = pool.Free.back();
        pool.Free.pop_back();
    }
    return Handle(m_Slot);
}

}  // namespace platform
