#pragma once

#include <filesystem>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Service.h"

namespace engine {

class Object;
class World;

// The resource store: object templates by bare name, from one folder of JSON files and the
// folders directly inside it (data/templates/screens/, say), which only group files: a name is
// unique across them all, and is never used as a path (names with separators or ".." are
// refused).
class Resources : public Service {
 public:
  Resources(World& world, std::filesystem::path templatesDir);

  static bool IsValidName(std::string_view name);

  // The parsed template, or null (with one log line per name) when it is missing or malformed.
  const nlohmann::json* Load(std::string_view name);
  // Whether the folder holds a template of that name. Answered from the folder's listing, so
  // a start-up check of many names parses none of them: a malformed file counts until it is
  // loaded, and Load reports it then.
  bool IsTemplate(std::string_view name);
  // Every template file name in the folder and its subfolders (without ".json"), sorted. From
  // the same listing IsTemplate answers from, read once: start-up asks for it several times.
  std::vector<std::string> TemplateNames();

  // Builds the template's tree with its root at the given world pose. With a parent the root
  // becomes the parent's last child, still at that world pose. The new objects are created
  // (creation hooks ran) but not started: the caller may set fields, tags and send messages.
  Object* Instantiate(std::string_view name, const glm::vec3& position = glm::vec3(0.0f),
                      const glm::quat& rotation = glm::quat(1, 0, 0, 0), Object* parent = nullptr);

  const std::filesystem::path& folder() const { return folder_; }
  // The file of every template Load was asked for so far (read, missing or refused as
  // malformed), for a record of what a build depended on. Names refused as paths have none.
  std::vector<std::filesystem::path> FilesAsked();

 private:
  World& world_;
  std::filesystem::path folder_;
  std::map<std::string, std::optional<nlohmann::json>, std::less<>> cache_;
  using Listing = std::map<std::string, std::filesystem::path, std::less<>>;
  // Name to file; a name found twice is one error line, and the first file (the top folder,
  // then subfolders in name order) keeps it.
  Listing List() const;
  const Listing& Listed();
  std::filesystem::path FileOf(std::string_view name);

  std::optional<Listing> listed_;  // read on the first use
};

}  // namespace engine
