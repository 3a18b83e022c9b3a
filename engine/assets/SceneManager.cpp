/*
 * Replaces the current scene with one read from a JSON list of root objects, either at once or
 * over several frames. Both ways read the file through ReadScene and end in Activate, which
 * destroys the old roots, builds the new ones and records the results. The gradual way parks the
 * parsed roots in a pending load, and Tick loads their templates into the resource cache a few per
 * call before it activates.
 */
#include "engine/assets/SceneManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/assets/DataFile.h"
#include "engine/assets/ObjectBuilder.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

SceneManager::SceneManager(World& world, std::filesystem::path scenesDir, Resources& resources)
    : world_(world), folder_(std::move(scenesDir)), resources_(resources) {}

std::optional<nlohmann::json> SceneManager::ReadScene(const std::string& name) const {
  if (!Resources::IsValidName(name)) {
    LogError("scene name \"{}\" refused: a scene is named, never given as a path", name);
    return std::nullopt;
  }
  const std::filesystem::path file = folder_ / (name + ".json");
  // Noted before the read, so a scene file that is missing or malformed is recorded as well, and
  // once however often it is asked for.
  if (std::find(sceneFiles_.begin(), sceneFiles_.end(), file) == sceneFiles_.end())
    sceneFiles_.push_back(file);
  JsonRead read = ReadDataFile(file);
  if (read.missing) {
    LogError("no scene \"{}\" in {}", name, folder_.string());
    return std::nullopt;
  }
  if (!read.ok()) {
    LogError("scene file {}: {}", file.string(), read.error);
    return std::nullopt;
  }
  nlohmann::json parsed = std::move(read.value);
  if (!parsed.is_array()) {
    LogError("scene file {} is not a JSON list of root objects", file.string());
    return std::nullopt;
  }
  return parsed;
}

bool SceneManager::LoadScene(const std::string& name) {
  std::optional<nlohmann::json> roots = ReadScene(name);
  // Nothing has been destroyed yet, so a failed read leaves the current scene as it was.
  if (!roots) return false;
  Activate(name, *roots);
  return true;
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const std::string& name) {
  auto load = std::make_shared<SceneLoad>();
  load->name_ = name;
  if (std::optional<nlohmann::json> roots = ReadScene(name)) {
    load->roots_ = std::move(*roots);
    pending_ = load;
  } else {
    // A failed read returns a load that is already done, and any load in progress keeps its place.
    load->failed_ = true;
    load->done_ = true;
  }
  return load;
}

// Keeps the whole tree the object is in, because Activate compares roots. A handle is stored so
// that a root destroyed later can be recognised and dropped.
void SceneManager::KeepAcrossScenes(Object& object) {
  Object* root = &object;
  while (root->parent()) root = root->parent();
  kept_.push_back(root->handle());
}

void SceneManager::Tick(World&) {
  if (!pending_) return;
  SceneLoad& load = *pending_;
  const std::size_t total = load.roots_.size();
  // With 10 roots and 4 per frame, successive ticks reach 4, 8 and 10 prepared roots, and progress
  // reads 0.36, 0.72 and 0.9.
  for (std::size_t read = 0; read < rootsPerFrame_ && load.prepared_ < total; ++read) {
    // Reading a root means reading the templates it instances, so activation finds them cached.
    const nlohmann::json& node = load.roots_[load.prepared_];
    if (node.is_object()) {
      if (auto t = node.find("template"); t != node.end() && t->is_string()) {
        if (!resources_.Load(t->get<std::string>())) {
          // Built without that root the scene would start broken; the current scene stays and
          // whoever waits on the load learns it failed.
          LogError(
              "scene \"{}\": root {} instances the template \"{}\", which cannot be read; "
              "the scene does not load",
              load.name_, load.prepared_ + 1, t->get<std::string>());
          load.failed_ = true;
          load.done_ = true;
          // Goes last, because `load` refers to the object this pointer may be the last to own.
          pending_.reset();
          return;
        }
      }
    }
    ++load.prepared_;
  }
  // The last tenth is left for activation, and a load that is not yet allowed to activate waits at
  // 0.9. An empty scene skips the division by zero.
  load.progress_ = total == 0 ? 0.9f : 0.9f * static_cast<float>(load.prepared_) / total;
  if (load.prepared_ >= total && load.allowActivation) {
    // Moved out first, so pending_ is already empty if a creation hook asks for another scene
    // during Activate, and the new request is not overwritten.
    auto finished = std::move(pending_);
    Activate(finished->name_, finished->roots_);
    finished->progress_ = 1.0f;
    finished->done_ = true;
  }
}

void SceneManager::Activate(const std::string& name, const nlohmann::json& roots) {
  std::erase_if(kept_, [](const ObjectHandle& h) { return !h.valid(); });
  for (Object* root : world_.Roots()) {
    const bool kept = std::any_of(kept_.begin(), kept_.end(),
                                  [&](const ObjectHandle& h) { return h.get() == root; });
    if (!kept) world_.Destroy(*root);
  }
  ObjectBuilder builder(world_, "scene \"" + name + "\"",
                        [this](const std::string& n) { return resources_.Load(n); });
  // Must come before the first Build, which consults this list at each template reference.
  builder.LeaveUnbuilt(unbuilt_);
  std::vector<Object*> built;
  for (const auto& node : roots) {
    if (Object* root = builder.Build(node, nullptr)) built.push_back(root);
  }
  builder.Finish(built);
  placeholders_.clear();
  // Stored as handles, since the builder ends with this call and the objects may be destroyed
  // later.
  for (Object* placeholder : builder.placeholders()) placeholders_.push_back(placeholder->handle());
  current_ = name;
  unresolved_ = builder.unresolved();
}

}  // namespace engine
