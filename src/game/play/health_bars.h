#pragma once

#include "platform/platform.h"

// The gauges of the mission screen follow nobody by themselves: whoever changes a health calls these.

void ShowPlayerHealth(const SceneObject& player);
/// In percent of the survivor's maximum.
void ShowSurvivorHealth(const SceneObject& survivor);
void HideSurvivorHealth();
