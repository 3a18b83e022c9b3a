/*
 * Finds level files in a folder and turns each into a robot record when it is first asked for.
 * ListFolder only notes which file belongs to which index; Level and Problem call Read, which
 * takes the file off the waiting list and stores either a design or an error text. LoadFolder
 * reads everything at once instead. Levels are numbered from 1 in file names and from 0 in the
 * code.
 */
#include "game/battle/LevelDesign.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/FolderListing.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/records/DataBase.h"
#include "game/records/DataFolder.h"
#include "game/records/DataPlayerReader.h"

namespace kestrom {
namespace {

// The level index a file name stands for: "Level_01.json" is 0. Null for any other name.
std::optional<long long> LevelIndexOf(const std::filesystem::path& file) {
  constexpr std::string_view kPrefix = "Level_";
  const std::string stem = file.stem().string();
  // A bare prefix with no digits is refused here as well.
  if (stem.size() <= kPrefix.size() || stem.compare(0, kPrefix.size(), kPrefix) != 0)
    return std::nullopt;
  const std::string_view digits = std::string_view(stem).substr(kPrefix.size());
  if (digits.size() > 3) return std::nullopt;
  long long number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The whole rest of the name must be a number, so "Level_1a" is refused.
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (number < 1 || number > LevelDesign::kMaxLevelNumber) return std::nullopt;
  return number - 1;
}

}  // namespace

void LevelDesign::Describe(engine::ComponentDescriptor<LevelDesign>& d) {
  d.Field("folder", &LevelDesign::folder);
}

// Only lists the folder; the files are read later, on demand. An empty folder name means no levels
// and is not an error.
void LevelDesign::OnCreate() {
  if (folder.empty()) return;
  const auto path = DataFile(world(), folder);
  if (!path) {
    engine::LogError("LevelDesign: no data folder to read the levels \"{}\" from", folder);
    return;
  }
  ListFolder(*path, TemplateLookup(world().GetService<engine::Resources>(),
                                   world().FindComponent<DataBase>()));
}

// True means the folder could be listed, not that each file was readable; failures are kept in
// unreadable. Read removes its entry before reading, so the loop ends even when files fail.
bool LevelDesign::LoadFolder(const std::filesystem::path& path, const TemplateLookup& templates) {
  if (!ListFolder(path, templates)) return false;
  while (!unread_.empty()) Read(unread_.begin()->first);
  return true;
}

bool LevelDesign::ListFolder(const std::filesystem::path& path, const TemplateLookup& templates) {
  levelDesign.clear();
  unreadable.clear();
  unread_.clear();
  // Kept because the files are read after this call has returned.
  templates_ = templates;
  const auto files = engine::ListFiles(path, ".json");
  if (!files) return false;
  for (const auto& file : *files) {
    const std::optional<long long> index = LevelIndexOf(file);
    if (!index) {
      engine::LogError("level folder {}: {} is not named Level_<1 to {}>.json; skipped",
                       path.string(), file.filename().string(), kMaxLevelNumber);
      continue;
    }
    // Gaps stay null: with only Level_01 and Level_04 there are four slots, and indexes 1 and 2
    // are empty.
    if (static_cast<std::size_t>(*index) >= levelDesign.size()) levelDesign.resize(*index + 1);
    // Level_1.json and Level_01.json both mean index 0; the one listed first is kept.
    if (!unread_.try_emplace(*index, file).second) {
      engine::LogError("level file {} gives level {} a second time; skipped", file.string(),
                       *index);
      continue;
    }
  }
  return true;
}

void LevelDesign::Read(long long index) const {
  const auto pending = unread_.find(index);
  if (pending == unread_.end()) return;
  // The path is copied because the erase below destroys the entry that holds it.
  const std::filesystem::path file = pending->second;
  // Removed before reading, so a broken file is tried and logged once, not on each request.
  unread_.erase(pending);
  const engine::JsonRead read = engine::ReadDataFile(file);
  if (!read.ok()) {
    engine::LogError("level file {}: {}; level {} has no design", file.string(), read.error, index);
    unreadable[index] = fmt::format("level file {}: {}", file.string(), read.error);
    return;
  }
  levelDesign[index] = ReadDataPlayer(read.value, *templates_, "level " + file.filename().string());
}

// Null stands for an index out of range, a gap or a file that could not be read; Problem tells
// them apart.
DataPlayerPtr LevelDesign::Level(long long index) const {
  if (index < 0 || static_cast<unsigned long long>(index) >= levelDesign.size()) return nullptr;
  Read(index);
  return levelDesign[index];
}

std::string LevelDesign::Problem(long long index) const {
  // Read must come first, since it is what fills unreadable. An empty result means the level has a
  // design.
  Read(index);
  if (const auto it = unreadable.find(index); it != unreadable.end()) return it->second;
  return Level(index) ? std::string() : "no such level";
}

KESTROM_REGISTER_COMPONENT(LevelDesign);

}  // namespace kestrom
