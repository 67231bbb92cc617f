#pragma once

#include <vector>

#include "platform/physics/shape.h"

/// The stage of the horde benchmarks: a 100 x 100 yard with 40 crates, and a quarry that circles its middle.
namespace yard {

inline constexpr float kFrame = 1.0f / 60;
inline constexpr float kChaseSpeed = 1.5f;
inline constexpr float kChaserRadius = 0.5f;
inline constexpr float kChaserHeight = 2;

/// Every run measures the same stretch of the chase: the ten seconds after the first two.
inline constexpr int kWarmUpFrames = 120;
inline constexpr int kMeasuredFrames = 600;

/// The ground, whose top is at height 0, and then the crates.
std::vector<platform::BoxShape> Boxes();

/// Adds the boxes to the running engine's scene as static colliders.
void Build();

/// Places on the ground, clear of the crates; the same ones on every call.
std::vector<platform::Vec3> StartingPlaces(int count);

platform::Vec3 QuarryAt(int frame);

}  // namespace yard
