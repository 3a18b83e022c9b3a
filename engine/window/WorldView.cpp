#include "engine/window/WorldView.h"

#include <utility>

namespace engine::window {

std::unique_ptr<WorldView> WorldView::Create(const std::filesystem::path& spriteFolder,
                                             std::string* why) {
  std::unique_ptr<WorldView> view(new WorldView());
  auto scene = SceneRenderer::Create(why);
  if (!scene) return nullptr;
  view->scene_.emplace(std::move(*scene));
  auto effects = EffectRenderer::Create(why);
  if (!effects) return nullptr;
  view->effects_.emplace(std::move(*effects));
  view->ui_ = UIRenderer::Create(spriteFolder, why);
  if (!view->ui_) return nullptr;
  return view;
}

void WorldView::Draw(const World& world, const UIScreen& screen) {
  // Without a camera there is no scene to see, but the UI (a login screen) still shows.
  if (scene_->Draw(world, screen.viewport))
    effects_->Draw(world, scene_->viewProjection(), colliderOutlines_);
  ui_->Draw(world, screen);
}

}  // namespace engine::window
