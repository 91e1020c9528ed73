#pragma once
// Replaces a small file so that a crash or a full disk leaves the old contents or the new, never
// a mixture: the bytes go to a file beside it, reach the disk, and are renamed over it.
#include <string>
#include <string_view>

namespace engine {

// Returns an error text, empty on success. The folder must exist.
std::string ReplaceFile(const std::string& path, std::string_view bytes);

}  // namespace engine
