#pragma once

#include <string>
#include <vector>

#include "platform/ui/widgets/widget.h"

namespace platform {

/// Chooses one of a list that opens below it, and then sends "changed" to its object's state machines.
class Dropdown final : public Widget {
public:
    static void Describe(Type<Dropdown>& type);

    std::vector<std::string> Options;
    int Index = 0;
    float Size = 22;

    /// The chosen option; empty when there is none.
    std::string Caption() const;

    void Affect(CanvasPlace& place) const override;
    void Paint(Painter& painter) const override;
    bool Catches(const CanvasPlace& place, Vec2 point) const override { return m_IsOpen || Covers(place, point); }

private:
    void OnClick(Vec2 position) override;
    void OnDisable() override { m_IsOpen = false; }

    bool m_IsOpen = false;
};

}  // namespace platform
