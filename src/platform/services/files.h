#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Nothing unless the path names an ordinary file that can be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

/// Makes the folders on the way and replaces the file in one step, so that a reader never finds half of it.
[[nodiscard]] bool WriteWholeFile(const std::string& path, std::string_view bytes);

}  // namespace platform
