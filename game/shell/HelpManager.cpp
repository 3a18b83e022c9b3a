/*
 * Reads help.json when the component is created and appends its pages to helps in file order. An
 * empty folder name ends the load quietly, a file that cannot be read or is not a list is logged,
 * and a bad page costs only itself.
 */
#include "game/shell/HelpManager.h"

#include "engine/assets/DataFile.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/records/DataFolder.h"

namespace kestrom {

void HelpManager::Describe(engine::ComponentDescriptor<HelpManager>& d) {
  d.Field("helpFolder", &HelpManager::helpFolder);
}

KESTROM_REGISTER_COMPONENT(HelpManager);

void HelpManager::OnCreate() {
  if (helpFolder.empty()) return;
  const auto folder = DataFile(world(), helpFolder);
  if (!folder) return;
  const auto file = *folder / "help.json";
  const engine::JsonRead read = engine::ReadDataFile(file);
  if (!read.ok() || !read.value.is_array()) {
    engine::LogError("help file {}: {}", file.string(),
                     read.ok() ? "not a list of pages" : read.error);
    return;
  }
  for (const auto& row : read.value) {
    // A key that is missing or does not hold a string gives an empty text, so such a page is still
    // kept.
    const auto text = [&](const char* key) {
      const auto found = row.is_object() ? row.find(key) : row.end();
      return row.is_object() && found != row.end() && found->is_string() ? found->get<std::string>()
                                                                         : std::string();
    };
    const auto id = row.is_object() ? row.find("id") : row.end();
    // An id written as 3.0 or "3" is refused as well. Repeated ids are not looked for, so both
    // pages stay.
    if (!row.is_object() || id == row.end() || !id->is_number_integer()) {
      engine::LogError("help file {}: a page without a whole \"id\" is skipped", file.string());
      continue;
    }
    helps.push_back({id->get<int>(), text("title"), text("content"), text("pic1"), text("pic2")});
  }
}

}  // namespace kestrom
