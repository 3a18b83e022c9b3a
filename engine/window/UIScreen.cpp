/*
 * Maps between UI units (origin at the window's centre, y up) and window pixels (origin top left,
 * y down). ToPixels and ToUnits are inverses, and both rectangle methods place their centres
 * through ToPixels, so widgets and colliders share one mapping.
 */
#include "engine/window/UIScreen.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIWidget.h"

namespace engine::window {

namespace {

// The absolute value keeps min below max when a negative scale mirrors an object; otherwise
// Contains would reject every point.
PixelRect Around(glm::vec2 centre, glm::vec2 size) {
  const glm::vec2 half = glm::abs(size) * 0.5f;
  return {centre - half, centre + half};
}

// A factor of zero, below or not a number would put the UI at infinity.
float SafeFactor(float unitsPerPixel) {
  return unitsPerPixel > 0.0f && std::isfinite(unitsPerPixel) ? unitsPerPixel : 1.0f;
}

}  // namespace

UIScreen UIScreen::ForViewport(glm::ivec2 viewport) {
  UIScreen screen;
  screen.viewport = viewport;
  // Only the width counts: 2560 pixels give 0.5 units per pixel, whatever the height.
  screen.unitsPerPixel = viewport.x > 0 ? kReferenceWidth / static_cast<float>(viewport.x) : 1.0f;
  return screen;
}

glm::vec2 UIScreen::ToPixels(const glm::vec3& uiPoint) const {
  const float perPixel = SafeFactor(unitsPerPixel);
  // In a 2560x1440 window, unit point (100, 50) lands at (1280 + 200, 720 - 100) = (1480, 620).
  return glm::vec2(viewport) * 0.5f + glm::vec2(uiPoint.x, -uiPoint.y) / perPixel;
}

glm::vec2 UIScreen::ToUnits(glm::vec2 pixel) const {
  const float perPixel = SafeFactor(unitsPerPixel);
  const glm::vec2 fromCentre = pixel - glm::vec2(viewport) * 0.5f;
  return glm::vec2(fromCentre.x, -fromCentre.y) * perPixel;
}

PixelRect UIScreen::RectOf(const ui::UIWidget& widget) const {
  const Object& o = widget.object();
  const glm::vec3 scale = o.lossyScale();
  const float perPixel = SafeFactor(unitsPerPixel);
  return Around(ToPixels(o.position()), widget.size() * glm::vec2(scale) / perPixel);
}

// Leaves `rect` untouched when it returns false.
bool UIScreen::ColliderRect(const Object& object, PixelRect& rect) const {
  const auto* collider = object.GetComponent<ui::UICollider>();
  if (!collider) return false;
  const glm::vec3 scale = object.lossyScale();
  const float perPixel = SafeFactor(unitsPerPixel);
  const glm::vec3 centre = object.position() + collider->center() * scale;
  rect = Around(ToPixels(centre), glm::vec2(collider->size()) * glm::vec2(scale) / perPixel);
  return true;
}

Object* FindUIRoot(const World& world) {
  return world.Find("UI Root");
}

}  // namespace engine::window
