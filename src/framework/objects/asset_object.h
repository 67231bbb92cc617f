#pragma once

#include "framework/forward.h"
#include "platform/scene/data/asset.h"

namespace Vorn::World::inline Objects {

/// Base of settings that are stored as an asset of their own rather than in a component.
class VornAssetObject : public platform::Asset {};

}  // namespace Vorn::World::inline Objects
