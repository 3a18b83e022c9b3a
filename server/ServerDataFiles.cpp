#include "server/ServerDataFiles.h"

#include <algorithm>
#include <map>

namespace kestrom::server {

namespace fs = std::filesystem;

ServerDataFiles::ServerDataFiles(fs::path dataDir, fs::path overlay)
    : dataDir_(std::move(dataDir)), overlay_(std::move(overlay)) {
  // "folder/" and "folder" alike, so the overlay's files are told apart by their leading parts.
  if (!overlay_.empty() && !overlay_.has_filename()) overlay_ = overlay_.parent_path();
}

fs::path ServerDataFiles::Find(const fs::path& relative) const {
  std::error_code error;
  if (HasOverlay() && fs::exists(overlay_ / relative, error)) return overlay_ / relative;
  return dataDir_ / relative;
}

bool ServerDataFiles::FromOverlay(const fs::path& file) const {
  if (!HasOverlay()) return false;
  const auto [end, _] = std::mismatch(overlay_.begin(), overlay_.end(), file.begin(), file.end());
  return end == overlay_.end();
}

std::vector<fs::path> ServerDataFiles::JsonFilesIn(const fs::path& relative) const {
  // By name, so an overlay's file takes the place of the data folder's of the same name.
  std::map<fs::path, fs::path> byName;
  for (const fs::path& root : {dataDir_, overlay_}) {
    if (root.empty()) continue;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(root / relative, error)) {
      if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
        byName[entry.path().filename()] = entry.path();
      }
    }
  }
  std::vector<fs::path> files;
  files.reserve(byName.size());
  for (auto& [name, file] : byName) files.push_back(std::move(file));
  return files;
}

bool ServerDataFiles::HasFolder(const fs::path& relative) const {
  std::error_code error;
  return fs::is_directory(dataDir_ / relative, error) ||
         (HasOverlay() && fs::is_directory(overlay_ / relative, error));
}

}  // namespace kestrom::server
