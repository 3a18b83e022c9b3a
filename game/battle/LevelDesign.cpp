#include "game/battle/LevelDesign.h"

#include <algorithm>
#include <fstream>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/records/DataFolder.h"
#include "game/records/DataPlayerReader.h"

namespace kestrom {

void LevelDesign::Describe(engine::ComponentDescriptor<LevelDesign>& d) {
  d.Field("folder", &LevelDesign::folder);
}

void LevelDesign::OnCreate() {
  if (folder.empty()) return;
  const auto path = DataFile(world(), folder);
  if (!path) {
    engine::LogError("LevelDesign: no data folder to read the levels \"{}\" from", folder);
    return;
  }
  LoadFolder(*path, TemplateLookup(world().GetService<engine::Resources>()));
}

bool LevelDesign::LoadFolder(const std::filesystem::path& path, const TemplateLookup& templates) {
  levelDesign.clear();
  std::error_code error;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(path, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  if (error) {
    engine::LogError("level folder {} cannot be read: {}", path.string(), error.message());
    return false;
  }
  std::sort(files.begin(), files.end());
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const nlohmann::json record = nlohmann::json::parse(in, nullptr, false);
    if (record.is_discarded()) {
      // Kept as an empty design so the later levels keep their numbers.
      engine::LogError("level file {} is not JSON; that level is empty", file.string());
      levelDesign.push_back(std::make_shared<DataPlayer>());
      continue;
    }
    levelDesign.push_back(ReadDataPlayer(record, templates, "level " + file.filename().string()));
  }
  return true;
}

DataPlayerPtr LevelDesign::Level(long long index) const {
  if (index < 0 || static_cast<unsigned long long>(index) >= levelDesign.size()) return nullptr;
  return levelDesign[index];
}

KESTROM_REGISTER_COMPONENT(LevelDesign);

}  // namespace kestrom
