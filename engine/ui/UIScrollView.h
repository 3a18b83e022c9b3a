#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <optional>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/UIRect.h"

namespace engine::ui {

// A scrolling list. The component sits on the content (the object whose children are the rows)
// and scrolls by moving it; resetting puts it back where it stood when created, so a list
// refilled for another tab starts at its top. The view is a fixed rectangle in the parent's
// space: `viewSize` around the content's starting place moved by `viewCenter`. With a view size
// set, nothing of the content shows or takes a click outside the view, the UI pass skips rows
// wholly outside it, and scrolling stops at the content's edges; with none (the default) it
// scrolls freely and clips nothing.
class UIScrollView : public Component {
 public:
  static void Describe(ComponentDescriptor<UIScrollView>& d);

  void Scroll(const glm::vec2& delta);
  // To `offset` from the start, kept inside the content.
  void ScrollTo(const glm::vec2& offset);
  // The least scroll that shows `row` (a child of the content) whole, or its top where it is
  // taller than the view.
  void ScrollToShow(const Object& row);
  // Mouse wheel notches: positive turns towards the list's start.
  void Wheel(float notches);
  void ResetPosition();
  // How far the content is scrolled from its start.
  glm::vec2 offset() const;

  bool clips() const { return viewSize_.x > 0.0f && viewSize_.y > 0.0f; }
  void SetView(const glm::vec2& size, const glm::vec2& centre = glm::vec2(0.0f));
  // The view's rectangle in UI units on the screen.
  UIRect ViewRect() const;
  // The place a row takes on the screen: its cell when the content is a grid, else the box of
  // its own widgets and collider; none when it has neither.
  std::optional<UIRect> RowRect(const Object& row) const;

  // The innermost clipping scroll view whose view holds `point`, if any.
  static UIScrollView* At(const World& world, glm::vec2 point);
  // Whether every clipping view around `object` (itself included) holds `point`.
  static bool Visible(const Object& object, glm::vec2 point);

  void OnCreate() override { start_ = object().localPosition(); }

 private:
  std::optional<UIRect> LocalRowRect(const Object& row) const;
  std::optional<UIRect> ContentRect() const;
  UIRect LocalView() const;
  glm::vec2 Clamp(glm::vec2 offset) const;

  glm::vec3 start_{0.0f};
  glm::vec2 viewSize_{0.0f};
  glm::vec2 viewCenter_{0.0f};
  float wheelStep_ = 60.0f;
};

}  // namespace engine::ui
