/*
 * Finds templates by name, parses them on demand and builds objects from them. Two stores, each
 * filled on first use, carry the work: a listing of names and files, read once, and a cache of
 * parsed JSON with one entry per name asked for, failures included. Instantiate takes its template
 * from that cache and hands the cache's loader to an ObjectBuilder, so nested templates come the
 * same way.
 */
#include "engine/assets/Resources.h"

#include <algorithm>

#include "engine/assets/DataFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/core/FolderListing.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

Resources::Resources(World& world, std::filesystem::path templatesDir)
    : world_(world), folder_(std::move(templatesDir)) {}

// Accepts 1 to 128 bytes. Two dots in a row are refused anywhere, so "a..b" fails too. The
// unsigned cast keeps the bytes of non-ASCII UTF-8 letters, negative where char is signed, from
// counting as control characters.
bool Resources::IsValidName(std::string_view name) {
  if (name.empty() || name.size() > 128) return false;
  if (name.find("..") != std::string_view::npos) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    return c == '/' || c == '\\' || c == ':' || static_cast<unsigned char>(c) < 0x20;
  });
}

const nlohmann::json* Resources::Load(std::string_view name) {
  if (auto it = cache_.find(name); it != cache_.end()) return it->second ? &*it->second : nullptr;
  std::optional<nlohmann::json> loaded;
  if (!IsValidName(name)) {
    LogError("template name \"{}\" refused: a template is named, never given as a path", name);
  } else {
    const std::filesystem::path file = FileOf(name);
    JsonRead read = ReadDataFile(file);
    if (read.missing) {
      LogWarning("no template \"{}\" in {}", name, folder_.string());
    } else if (!read.ok()) {
      LogError("template file {}: {}; skipped", file.string(), read.error);
    } else if (!read.value.is_object()) {
      LogError("template file {} is not a JSON object; skipped", file.string());
    } else {
      loaded = std::move(read.value);
    }
  }
  // Failures are stored as empty entries, so asking again returns null without another read or log
  // line. The returned pointer stays good as the cache grows, because std::map does not move its
  // elements.
  auto [it, inserted] = cache_.emplace(std::string(name), std::move(loaded));
  return it->second ? &*it->second : nullptr;
}

bool Resources::IsTemplate(std::string_view name) {
  // A finished load outranks the listing: a listed but malformed file answers true until Load has
  // tried it, and false afterwards.
  if (auto it = cache_.find(name); it != cache_.end()) return it->second.has_value();
  if (IsValidName(name) && Listed().count(name)) return true;
  // Refused names and names the listing lacks (a file written since) take the full path, with
  // its log lines.
  return Load(name) != nullptr;
}

std::vector<std::string> Resources::TemplateNames() {
  std::vector<std::string> names;
  names.reserve(Listed().size());
  for (const auto& [name, file] : Listed()) names.push_back(name);
  return names;
}

const Resources::Listing& Resources::Listed() {
  if (!listed_) listed_ = List();
  return *listed_;
}

Resources::Listing Resources::List() const {
  Listing files;
  const auto add = [&files](const std::filesystem::path& folder) {
    for (const auto& file :
         ListFiles(folder, ".json").value_or(std::vector<std::filesystem::path>{})) {
      // The name is the file's without ".json" (ListFiles gave only such files).
      const std::string_view fileName = FileNameOf(file.native());
      // Five is the length of ".json": "Shop.json" has nine characters and keeps the first four.
      // emplace leaves an existing entry alone, so the first file found keeps the name.
      auto [it, added] = files.emplace(std::string(fileName.substr(0, fileName.size() - 5)), file);
      if (!added) {
        LogError("template \"{}\" is in {} and in {}; the second is ignored", it->first,
                 it->second.string(), file.string());
      }
    }
  };
  add(folder_);
  std::error_code error;
  std::vector<std::filesystem::path> subfolders;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    // Has its own error code, so one entry that cannot be examined does not end the walk.
    std::error_code kindError;
    if (it->is_directory(kindError)) subfolders.push_back(it->path());
  }
  // Directory order is unspecified; sorting makes the same file win a duplicate name on each run.
  std::sort(subfolders.begin(), subfolders.end());
  for (const auto& subfolder : subfolders) add(subfolder);
  return files;
}

std::filesystem::path Resources::FileOf(std::string_view name) {
  // Listed() must run first, as it fills the listing that the comparison then reads.
  if (auto it = Listed().find(name); it != listed_->end()) return it->second;
  // Not listed: a file written since the listing, or none (Load reports it).
  return folder_ / (std::string(name) + ".json");
}

std::vector<std::filesystem::path> Resources::FilesAsked() {
  std::vector<std::filesystem::path> files;
  files.reserve(cache_.size());
  for (const auto& [name, loaded] : cache_) {
    if (IsValidName(name)) files.push_back(FileOf(name));
  }
  return files;
}

Object* Resources::Instantiate(std::string_view name, const glm::vec3& position,
                               const glm::quat& rotation, Object* parent) {
  const nlohmann::json* source = Load(name);
  if (!source) return nullptr;
  ObjectBuilder builder(world_, "template \"" + std::string(name) + "\"",
                        [this](const std::string& n) { return Load(n); });
  Object* root = builder.Build(*source, nullptr, true);
  if (!root) return nullptr;
  // The parent is set before the pose, so the position and rotation that follow hold in the world
  // whatever the parent's transform. Both precede Finish, so creation hooks see the root in its
  // final place.
  if (parent) root->SetParent(parent, false);
  root->SetPosition(position);
  root->SetRotation(rotation);
  builder.Finish({root});
  return root;
}

}  // namespace engine
