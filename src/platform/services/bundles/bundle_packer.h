#pragma once

#include <string>

namespace platform {

/// Packs the scenes of `content_folder`/bundled into the bundles that `content_folder`/bundles.json describes, and
/// writes them and their manifest to `output_folder`. On a failure `error` says why.
[[nodiscard]] bool PackBundles(const std::string& content_folder, const std::string& output_folder, std::string& error);

}  // namespace platform
