#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {

class Object;
class Resources;
class World;

// A scene load in progress. Progress climbs to 0.9 while the scene's data is read and stays
// there while activation is held; allowing activation builds the scene and reaches 1. A scene
// file that cannot be read, or a root whose template cannot, fails the load: it is done, failed,
// and its progress stays where it was.
class SceneLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowActivation = true;
  const std::string& sceneName() const { return name_; }

 private:
  friend class SceneManager;
  std::string name_;
  nlohmann::json roots_;
  std::size_t prepared_ = 0;
  float progress_ = 0.0f;
  bool done_ = false;
  bool failed_ = false;
};

// Scenes are JSON lists of root objects in one folder (inline nodes or template instances, see
// ObjectBuilder). Loading a scene replaces every root object that is not kept across scenes.
class SceneManager : public Service {
 public:
  SceneManager(World& world, std::filesystem::path scenesDir, Resources& resources);

  // Loads at once; false (the current scene stays) when the file is missing or malformed.
  bool LoadScene(const std::string& name);
  // Reads the scene `rootsPerFrame` roots a frame; builds it once done and allowed.
  std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
  // The background load's budget: roots read per frame; 0 holds the load where it is.
  void SetRootsPerFrame(std::size_t roots) { rootsPerFrame_ = roots; }
  // The object's root survives later scene changes.
  void KeepAcrossScenes(Object& object);
  const std::string& currentScene() const { return current_; }
  // References and bindings of the current scene that did not resolve when it activated (each
  // one error line then); the data set's check wants none.
  std::size_t unresolvedReferences() const { return unresolved_; }

  // Scenes activated from now on leave the instances of these templates unbuilt (see
  // ObjectBuilder::LeaveUnbuilt): for a run that never shows them.
  void LeaveUnbuilt(std::vector<std::string> templateNames) { unbuilt_ = std::move(templateNames); }
  // The current scene's placeholders for what it left unbuilt.
  const std::vector<ObjectHandle>& placeholders() const { return placeholders_; }
  // The file of every scene read so far.
  const std::vector<std::filesystem::path>& sceneFiles() const { return sceneFiles_; }

  void Tick(World& world) override;

 private:
  std::optional<nlohmann::json> ReadScene(const std::string& name) const;
  void Activate(const std::string& name, const nlohmann::json& roots);

  World& world_;
  std::filesystem::path folder_;
  Resources& resources_;
  std::vector<ObjectHandle> kept_;
  std::shared_ptr<SceneLoad> pending_;
  std::string current_;
  std::size_t unresolved_ = 0;
  std::size_t rootsPerFrame_ = 1;
  std::vector<std::string> unbuilt_;
  std::vector<ObjectHandle> placeholders_;
  mutable std::vector<std::filesystem::path> sceneFiles_;
};

}  // namespace engine
