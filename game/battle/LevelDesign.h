#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/records/DataPlayer.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

// The designed level robots, one per level, for the developer copy into the player's robot.
// Level N (from 0) is the file "Level_<N+1>.json" ("Level_01.json" is level 0): the number comes
// from the file's name, so a missing file leaves its own number empty and moves no other level.
class LevelDesign : public engine::Component {
 public:
  // Level files are numbered 1 to this; other numbers are reported and skipped.
  static constexpr long long kMaxLevelNumber = 999;

  static void Describe(engine::ComponentDescriptor<LevelDesign>& d);

  // Lists the level files of the data folder's `folder` when the world has a resource store; a
  // file is read when its level is first asked for, so a battle reads only the two it fights.
  void OnCreate() override;

  // Replaces the designs with the level files of a folder, all read now; false when the folder
  // cannot be read.
  bool LoadFolder(const std::filesystem::path& path, const TemplateLookup& templates);
  // As LoadFolder, leaving each file to be read on the first Level or Problem of its level.
  bool ListFolder(const std::filesystem::path& path, const TemplateLookup& templates);

  // The design of a level, or null when there is none (no file, or a file that could not be read).
  DataPlayerPtr Level(long long index) const;
  // Why a level has no design: "no such level", or the file and the reason it could not be read.
  std::string Problem(long long index) const;

  std::string folder = "levels";
  // Index N is level N; null where no design was read (or, after ListFolder, not yet read).
  mutable std::vector<DataPlayerPtr> levelDesign;
  mutable std::map<long long, std::string> unreadable;  // level index to why its file was refused

 private:
  void Read(long long index) const;

  std::optional<TemplateLookup> templates_;
  mutable std::map<long long, std::filesystem::path> unread_;  // level index to its file
};

}  // namespace kestrom
