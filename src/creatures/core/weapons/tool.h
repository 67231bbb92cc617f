#pragma once

#include "creatures/core/components/item.h"
#include "world/effects/tool.h"

namespace Vorn::Creatures {

/// An item that is off, standing by or operating, and sounds like it.
class VornCreatureTool : public VornCreatureItem {
public:
    static void Describe(platform::Type<VornCreatureTool>& type);

    EntityClassType EntityType() const override { return EntityClassType::Tool; }

    ToolObject& Tool() const { return m_Tool.Get(AsOwner()); }
    void SetTool(const ToolObject* tool) { Tool().Copy(tool); }

    void ToolOff() { Tool().Stop(); }
    void ToolStandBy() { Tool().StandBy(); }
    void ToolOperate() { Tool().Operate(); }

protected:
    void OnRegisterBehaviourEvents() override;
    void OnCreate() override;

private:
    Lazy<ToolObject> m_Tool;
};

}  // namespace Vorn::Creatures
