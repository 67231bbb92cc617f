/*
 * Wraps messages in a colour tag and a severity word before passing them to the platform's log,
 * and forwards debug lines to the gizmos. The functions with a `display` flag drop the message
 * when it is false.
 */
#include "framework/debug.h"

#include <string>

#include "platform/render/gizmos.h"

namespace Vorn::World::VornDebug {
namespace {

// The prefix must open the colour tag, because the closing one is added here.
std::string ColouredLine(std::string_view prefix, std::string_view text) {
    return std::string(prefix).append(text).append("</color>");
}

}  // namespace

void Log(std::string_view text) { platform::Log(ColouredLine("<color=gray>Info: ", text)); }

void LogInfo(std::string_view text, bool display) {
    if (display) platform::Log(ColouredLine("<color=cyan>Info: ", text));
}

void LogAction(std::string_view text, bool display) {
    if (display) platform::Log(ColouredLine("<color=white>Info: ", text));
}

void LogStatus(std::string_view text, bool display) {
    if (display) platform::Log(ColouredLine("<color=magenta>Info: ", text));
}

void LogTip(std::string_view text) { platform::Log(ColouredLine("<color=green>Tip: ", text)); }
void LogWarning(std::string_view text) { platform::LogWarning(ColouredLine("<color=yellow>Warning: ", text)); }
void LogError(std::string_view text) { platform::LogError(ColouredLine("<color=red>Error: ", text)); }

void DrawLine(const Vec3& from, const Vec3& to, const Color& color, float duration, bool depth_test) {
    platform::Engine::State<platform::Gizmos>().DrawDebugLine(from, to, color, duration, depth_test);
}

// The direction's length counts: from (1, 0, 0) along (0, 2, 0) the line ends at (1, 2, 0).
void DrawRay(const Vec3& origin, const Vec3& direction, const Color& color, float duration, bool depth_test) {
    DrawLine(origin, origin + direction, color, duration, depth_test);
}

}  // namespace Vorn::World::VornDebug
