#include "engine/core/FolderListing.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::string_view FileNameOf(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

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
    // Compared as text: building the extension and the file name as paths of their own took
    // most of the listing's time. A file named only ".json" has no extension.
    const std::string_view name = FileNameOf(path.native());
    if (name.size() <= extension.size() || !name.ends_with(extension)) continue;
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
  // One folder's entries differ only in their names, so comparing the whole text orders them as
  // comparing them as paths does, without splitting each into its parts on every comparison.
  std::sort(files.begin(), files.end(),
            [](const std::filesystem::path& a, const std::filesystem::path& b) {
              return a.native() < b.native();
            });
  return files;
}

}  // namespace engine
