/*
 * Gathers the sprite names used by the data set's JSON files and catalogue rows, then reports
 * those that resolve to nothing. CollectFolder parses the files, Collect walks each object tree,
 * and AddObjectSprites turns sprite and button fields into SpriteUse entries; the catalogue tables
 * append theirs directly. The usedBy text travels with each entry, so UnresolvedSpriteNames can
 * say where a name comes from without opening a file again.
 */
#include "game/shell/SpriteNamesCheck.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/ui/SpriteSource.h"
#include "game/records/DataBase.h"

namespace kestrom {

namespace {

using nlohmann::json;

// A missing key and a value that is not a string both come back as empty text, so an odd field
// does not throw in the middle of the walk.
std::string Text(const json& fields, const char* key) {
  const auto it = fields.find(key);
  return it != fields.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The sprite fields of one object: its sprite's atlas and name, and its button's sprites, which
// it swaps onto that same sprite.
void AddObjectSprites(const json* sprite, const json* button, const std::string& usedBy,
                      std::vector<SpriteUse>& out) {
  // A button without a sprite still has its names listed, under an empty atlas.
  const std::string atlas = sprite ? Text(*sprite, "atlas") : std::string();
  if (sprite) out.push_back({atlas, Text(*sprite, "spriteName"), usedBy});
  if (button) {
    for (const char* key : {"normalSprite", "disabledSprite"})
      out.push_back({atlas, Text(*button, key), usedBy});
  }
}

// Takes a list or an object: a list hands on its elements, an object adds its own sprites and then
// descends into its children. Other JSON values are ignored.
void Collect(const json& node, const std::string& usedBy, std::vector<SpriteUse>& out) {
  if (node.is_array()) {
    for (const json& child : node) Collect(child, usedBy, out);
    return;
  }
  if (!node.is_object()) return;
  const json* sprite = nullptr;
  const json* button = nullptr;
  if (const auto list = node.find("components"); list != node.end() && list->is_array()) {
    for (const json& component : *list) {
      if (!component.is_object()) continue;
      const std::string type = Text(component, "type");
      const auto fields = component.find("fields");
      if (fields == component.end() || !fields->is_object()) continue;
      // These pointers refer into the parsed document, which CollectFolder keeps alive during the
      // walk. If a type occurs twice in the list, the later component wins.
      if (type == "UISprite") sprite = &*fields;
      if (type == "UIButton") button = &*fields;
    }
  }
  // An instance of a template overrides fields by component type.
  if (const auto overrides = node.find("fields");
      overrides != node.end() && overrides->is_object()) {
    // The override object takes the place of the component's fields as a whole; the two are not
    // merged key by key.
    if (const auto s = overrides->find("UISprite"); s != overrides->end() && s->is_object())
      sprite = &*s;
    if (const auto b = overrides->find("UIButton"); b != overrides->end() && b->is_object())
      button = &*b;
  }
  AddObjectSprites(sprite, button, usedBy, out);
  if (const auto children = node.find("children"); children != node.end())
    Collect(*children, usedBy, out);
}

void CollectFolder(const std::filesystem::path& folder, const std::filesystem::path& dataFolder,
                   std::vector<SpriteUse>& out) {
  // The error_code forms keep a file system failure from throwing: for an absent folder the
  // constructor sets the error, the loop never runs, and the folder adds no names.
  std::error_code error;
  for (std::filesystem::recursive_directory_iterator it(folder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() != ".json") continue;
    std::ifstream in(it->path(), std::ios::binary);
    // The false argument turns parse exceptions off; broken text yields a discarded value instead,
    // so one bad file is logged and the walk goes on.
    const json document = json::parse(in, nullptr, false);
    // A file a.json directly in the scenes folder is reported as "scenes/a.json", with forward
    // slashes on every platform.
    const std::string usedBy = it->path().lexically_relative(dataFolder).generic_string();
    if (document.is_discarded()) {
      engine::LogWarning("{}: not JSON; its sprite names are not checked", usedBy);
      continue;
    }
    Collect(document, usedBy, out);
  }
}

}  // namespace

std::vector<SpriteUse> SpriteNamesOfTheDataSet(const std::filesystem::path& dataFolder,
                                               const DataBase& catalogue) {
  std::vector<SpriteUse> uses;
  CollectFolder(dataFolder / "templates", dataFolder, uses);
  CollectFolder(dataFolder / "scenes", dataFolder, uses);
  // Generic, so tables with different row types share one loop; a row needs iconAtlas, iconName
  // and name. A row X of allArm is reported as "catalogue arm X".
  const auto parts = [&uses](const auto& table, const char* kind) {
    for (const auto& row : table.rows())
      uses.push_back({row.iconAtlas, row.iconName, fmt::format("catalogue {} {}", kind, row.name)});
  };
  parts(catalogue.allArm, "arm");
  parts(catalogue.allBody, "body");
  parts(catalogue.allLeg, "leg");
  parts(catalogue.allHead, "head");
  parts(catalogue.allBack, "back");
  parts(catalogue.allPlan, "plan");
  const auto cards = [&uses](const auto& table, const char* kind) {
    for (const auto& row : table.rows())
      uses.push_back({row.hintAtlas, row.hintName, fmt::format("catalogue {} {}", kind, row.name)});
  };
  cards(catalogue.allAIIfParts, "if card");
  cards(catalogue.allAIThenParts, "then card");
  // Buff rows name their members differently, so neither lambda above fits them.
  for (const Buff& buff : catalogue.allBuff.rows())
    uses.push_back({buff._iconAtlas, buff._iconName, fmt::format("catalogue buff {}", buff._name)});
  return uses;
}

std::vector<std::string> UnresolvedSpriteNames(std::span<const SpriteUse> uses,
                                               const std::filesystem::path& pictureFolder,
                                               const engine::ui::SpriteStyles& styles,
                                               const engine::ui::ItemIcons& icons) {
  std::vector<std::string> problems;
  for (const SpriteUse& use : uses) {
    const engine::ui::SpriteSource source =
        engine::ui::ResolveSprite(use.atlas, use.name, pictureFolder, styles, &icons);
    // Repeated uses are not merged: a missing name used in two places gives two lines, each with
    // its own place.
    if (source.kind != engine::ui::SpriteSourceKind::None) continue;
    problems.push_back(fmt::format(
        "{}: sprite \"{}\" of atlas \"{}\" is no picture, item icon, style, digit or text of "
        "data/ui",
        use.usedBy, use.name, use.atlas));
  }
  return problems;
}

}  // namespace kestrom
