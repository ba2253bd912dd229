#pragma once

#include <string>

namespace engine {

/// Such as "1.0.0".
std::string Version();
/// The assets installed beside the running program, or else those of the source tree that it was built from.
std::string DefaultAssetFolder();

} // namespace engine
