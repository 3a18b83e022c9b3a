#include "engine/core/FolderListing.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::optional<std::vector<std::filesystem::path>> ListFiles(const std::filesystem::path& folder,
                                                            std::string_view extension) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  if (error) {
    LogError("folder {} cannot be read: {}", folder.string(), error.message());
    return std::nullopt;
  }
  std::vector<std::filesystem::path> files;
  for (; it != std::filesystem::directory_iterator(); it.increment(error)) {
    if (error) break;
    const std::filesystem::path& path = it->path();
    if (path.extension() != extension) continue;
    std::error_code entryError;
    const bool regular = it->is_regular_file(entryError);
    if (entryError) {
      LogError("{} cannot be read: {}; skipped", path.string(), entryError.message());
    } else if (regular) {
      files.push_back(path);
    } else {
      LogError("{} is not a regular file; skipped", path.string());
    }
  }
  if (error) {
    LogError("folder {} could not be listed to the end: {}", folder.string(), error.message());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
