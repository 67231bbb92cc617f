/*
 * Makes an item's tool object controllable from outside, through three methods that are both
 * described to the scene and registered as behaviour events. The tool is given its owner when the
 * item is created, after the item's own setup.
 */
#include "creatures/core/weapons/tool.h"

#include "platform/scene/describe.h"

namespace Vorn::Creatures {

void VornCreatureTool::Describe(platform::Type<VornCreatureTool>& type) {
    type.Extends<VornCreatureItem>();
    type.Fields(FIELD(m_Tool));
    type.Methods(METHOD(ToolOff), METHOD(ToolStandBy), METHOD(ToolOperate));
}

void VornCreatureTool::OnRegisterBehaviourEvents() {
    VornCreatureItem::OnRegisterBehaviourEvents();
    RegisterBehaviourEvent("ToolOff");
    RegisterBehaviourEvent("ToolStandBy");
    RegisterBehaviourEvent("ToolOperate");
}

void VornCreatureTool::OnCreate() {
    VornCreatureItem::OnCreate();
    Tool().Init(this);
}

}  // namespace Vorn::Creatures
