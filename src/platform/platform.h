#pragma once

// What nearly every file above the platform needs, and the few names that it may use without `platform::`.

#include "platform/math/color.h"
#include "platform/math/quat.h"
#include "platform/math/scalar.h"
#include "platform/math/vector.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/scene.h"
#include "platform/scene/settings.h"

using platform::Color;
using platform::Event;
using platform::Lazy;
using platform::Quat;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vec2;
using platform::Vec3;
