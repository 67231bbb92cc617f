/*
 * Runs a torch's fire along with the item that carries it: the fire gets its owner at the start
 * and an update in each frame.
 */
#include "creatures/core/weapons/torch.h"

#include "platform/render/light.h"
#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureTorch::Describe(platform::Type<VornCreatureTorch>& type) {
    type.Extends<VornCreatureItem>();
    type.Fields(FIELD(m_Fire));
    type.Methods(METHOD(FireOn), METHOD(FireOff), METHOD(FireToggle));
}

void VornCreatureTorch::OnRegisterBehaviourEvents() {
    // A torch whose fire is disabled registers no events at all, though the methods can still be
    // called directly.
    if (!Fire().Enabled) return;
    RegisterBehaviourEvent("FireOn");
    RegisterBehaviourEvent("FireOff");
    RegisterBehaviourEvent("FireToggle");
}

void VornCreatureTorch::OnStart() {
    VornCreatureItem::OnStart();
    Fire().Init(this);
}

void VornCreatureTorch::OnFrame() {
    VornCreatureItem::OnFrame();
    Fire().Update();
}

}  // namespace Vorn::Creatures
