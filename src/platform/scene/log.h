#pragma once

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

/// Where the engine's log lines go; without one they go to the standard error stream.
using LogSink = std::function<void(LogLevel, std::string_view)>;

void Log(std::string_view text);
void LogWarning(std::string_view text);
void LogError(std::string_view text);

}  // namespace platform
