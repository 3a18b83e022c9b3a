#pragma once

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

// The last part of a path written with "/" (all of it when it has none).
std::string_view FileNameOf(std::string_view path);

// The regular files of a folder whose extension is `extension` (".json"), sorted by name. Entries
// that cannot be inspected (a symlink loop, a dangling link, no permission) or are no regular file
// (a folder named "x.json") are skipped with one log line each. Null, with one log line, when the
// folder itself cannot be listed. Never throws.
std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                            std::string_view extension);

}  // namespace engine
