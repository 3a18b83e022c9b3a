#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/window/EffectRenderer.h"
#include "engine/window/SceneRenderer.h"
#include "engine/window/UIRenderer.h"
#include "engine/window/UIScreen.h"

namespace engine {
class World;
}

namespace engine::window {

// Everything a frame of a world shows, in drawing order: the looks from the active camera, the
// effects (and collider outlines when on), then the UI on top.
class WorldView {
 public:
  // Null, with the reason, when a shader or the font is missing. Sprite pictures are looked up
  // in `spriteFolder` (data/ui).
  static std::unique_ptr<WorldView> Create(const std::filesystem::path& spriteFolder,
                                           std::string* why);

  void Draw(const World& world, const UIScreen& screen);
  void SetColliderOutlines(bool on) { colliderOutlines_ = on; }
  void ToggleColliderOutlines() { colliderOutlines_ = !colliderOutlines_; }
  bool colliderOutlines() const { return colliderOutlines_; }
  const SceneRenderer& scene() const { return *scene_; }
  const UIRenderer& ui() const { return *ui_; }

 private:
  WorldView() = default;

  std::optional<SceneRenderer> scene_;
  std::optional<EffectRenderer> effects_;
  std::unique_ptr<UIRenderer> ui_;
  bool colliderOutlines_ = false;
};

}  // namespace engine::window
