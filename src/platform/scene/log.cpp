/*
 * Sends each log line to the current engine's sink, or to standard error when there is no engine
 * or no sink.
 */
#include "platform/scene/log.h"

#include <cstdio>

#include "platform/scene/engine.h"

namespace platform {
namespace {

void WriteLogLine(LogLevel level, std::string_view text) {
    if (Engine::Exists() && Engine::Current().Options().Sink) {
        Engine::Current().Options().Sink(level, text);
        return;
    }
    constexpr const char* kPrefixes[] = {"", "warning: ", "error: "};
    // The text need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "%s%.*s\n", kPrefixes[static_cast<int>(level)], static_cast<int>(text.size()), text.data());
}

}  // namespace

void Log(std::string_view text) { WriteLogLine(LogLevel::Info, text); }
void LogWarning(std::string_view text) { WriteLogLine(LogLevel::Warning, text); }
void LogError(std::string_view text) { WriteLogLine(LogLevel::Error, text); }

}  // namespace platform
