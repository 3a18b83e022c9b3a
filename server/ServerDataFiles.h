#pragma once

#include <filesystem>
#include <vector>

namespace kestrom::server {

// Where the server finds the files it reads: the game's data folder, with an optional folder laid
// over it. A file the overlay holds at a place (server/shop.json, starter_bag.json,
// levels/Level_01.json ...) is read instead of the data folder's file there; what it lacks comes
// from the data folder. Templates and the catalogue always come from the data folder, since the
// client reads those too.
class ServerDataFiles {
 public:
  explicit ServerDataFiles(std::filesystem::path dataDir, std::filesystem::path overlay = {});

  const std::filesystem::path& dataDir() const { return dataDir_; }
  const std::filesystem::path& overlay() const { return overlay_; }
  bool HasOverlay() const { return !overlay_.empty(); }

  // The file to read for `relative`: the overlay's when it holds one, else the data folder's
  // (which may not exist either).
  std::filesystem::path Find(const std::filesystem::path& relative) const;
  // True when `file` (as Find gives it) comes from the overlay: such a file was written for this
  // server alone, so a fault in it stops the server rather than being passed over.
  bool FromOverlay(const std::filesystem::path& file) const;
  // The JSON files of a folder in file-name order, each from the overlay where it holds one of
  // that name.
  std::vector<std::filesystem::path> JsonFilesIn(const std::filesystem::path& relative) const;
  // Whether either layer has the folder.
  bool HasFolder(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path dataDir_;
  std::filesystem::path overlay_;
};

}  // namespace kestrom::server
