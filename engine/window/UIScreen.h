#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {
class UIWidget;
}

namespace engine::window {

// A rectangle in window pixels, from the top left.
struct PixelRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  glm::vec2 size() const { return max - min; }
  glm::vec2 centre() const { return (min + max) * 0.5f; }
};

// How UI units map to the window: the UI's origin is the window's centre with y up, and
// `unitsPerPixel` is the factor the screen adaptation publishes (the reference width over the
// screen's width), so the 1280-unit reference width fills the window.
struct UIScreen {
  static constexpr float kReferenceWidth = 1280.0f;

  glm::ivec2 viewport{0};
  float unitsPerPixel = 1.0f;

  // The factor for a window of `viewport` pixels, as the adaptation computes it.
  static UIScreen ForViewport(glm::ivec2 viewport);

  glm::vec2 ToPixels(const glm::vec3& uiPoint) const;
  glm::vec2 ToUnits(glm::vec2 pixel) const;
  // The widget's rectangle: its object's world position is the centre, its size scaled by the
  // object's world scale.
  PixelRect RectOf(const ui::UIWidget& widget) const;
  // The rectangle of the object's UI collider, or none.
  bool ColliderRect(const Object& object, PixelRect& rect) const;
};

// The root the UI hangs under ("UI Root"); null when the scene has none.
Object* FindUIRoot(const World& world);

}  // namespace engine::window
