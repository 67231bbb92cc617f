#pragma once

#include <string>

#include "framework/enum_types.h"
#include "framework/forward.h"

namespace Vorn::World::inline Objects {

/// One of the input axes. Only its name decides what is read.
struct AxisInputData {
    static void Describe(platform::Type<AxisInputData>& type);

    AxisInputType Type = AxisInputType::KeyOrMouseButton;
    std::string Name;
    int Value = 0;

    void Copy(const AxisInputData& other) { *this = other; }
};

}  // namespace Vorn::World::inline Objects
