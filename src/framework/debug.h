#pragma once

#include <string_view>

#include "framework/forward.h"

/// Log lines in a colour tag, and debug lines in the world.
namespace Vorn::World::VornDebug {

void Log(std::string_view text);
void LogInfo(std::string_view text, bool display = true);
void LogAction(std::string_view text, bool display = true);
void LogStatus(std::string_view text, bool display = true);
void LogTip(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

/// `duration` is in seconds; 0 is one frame.
void DrawLine(const Vec3& from, const Vec3& to, const Color& color = Color::White(), float duration = 0,
              bool depth_test = true);
void DrawRay(const Vec3& origin, const Vec3& direction, const Color& color = Color::White(), float duration = 0,
             bool depth_test = true);

}  // namespace Vorn::World::VornDebug
