/*
 * Keeps the picture's size in the engine's state, where the getters look it up on each call;
 * `SetScreenSize(0, 720)` stores 1 by 720, so dividing by a side never meets zero.
 */
#include "platform/render/screen.h"

#include <algorithm>

#include "platform/scene/engine.h"

namespace platform {
namespace {

struct ScreenPixels {
    int Width = 1280;
    int Height = 720;
};

}  // namespace

int ScreenWidth() { return Engine::State<ScreenPixels>().Width; }
int ScreenHeight() { return Engine::State<ScreenPixels>().Height; }
Vec2 ScreenSize() { return {static_cast<float>(ScreenWidth()), static_cast<float>(ScreenHeight())}; }

void SetScreenSize(int width, int height) { Engine::State<ScreenPixels>() = {std::max(width, 1), std::max(height, 1)}; }

}  // namespace platform
