/*
 * Resolves names of data files to paths beside the template folder, taking the location from the
 * world's resource store; without that store there is no path.
 */
#include "game/records/DataFolder.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace kestrom {

std::optional<std::filesystem::path> DataFolder(const engine::World& world) {
  const engine::Resources* resources = world.GetService<engine::Resources>();
  if (!resources) return std::nullopt;
  return resources->folder().parent_path();
}

std::optional<std::filesystem::path> DataFile(const engine::World& world, std::string_view name) {
  // Checked before the world is asked, so a bad name is logged even without a store.
  if (!engine::Resources::IsValidName(name)) {
    engine::LogError("data file name \"{}\" refused: data files are named, never given as paths",
                     name);
    return std::nullopt;
  }
  auto folder = DataFolder(world);
  if (!folder) return std::nullopt;
  return *folder / std::string(name);
}

}  // namespace kestrom
