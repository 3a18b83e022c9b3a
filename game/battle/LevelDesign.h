#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/records/DataPlayer.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

// The designed level robots, one per level, for the developer copy into the player's robot.
class LevelDesign : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<LevelDesign>& d);

  // Reads every "*.json" of the data folder's `folder`, in name order, when the world has a
  // resource store.
  void OnCreate() override;

  // Replaces the designs with the records of a folder; false when the folder cannot be read.
  bool LoadFolder(const std::filesystem::path& path, const TemplateLookup& templates);

  // The design of a level, or null outside the array.
  DataPlayerPtr Level(long long index) const;

  std::string folder = "levels";
  std::vector<DataPlayerPtr> levelDesign;
};

}  // namespace kestrom
