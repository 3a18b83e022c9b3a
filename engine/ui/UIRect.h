#pragma once

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine::ui {

// An axis-aligned rectangle in UI units (y up), half-open on its max edges.
struct UIRect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  static UIRect Around(glm::vec2 centre, glm::vec2 size) {
    const glm::vec2 half = glm::abs(size) * 0.5f;
    return {centre - half, centre + half};
  }

  glm::vec2 size() const { return max - min; }
  glm::vec2 centre() const { return (min + max) * 0.5f; }
  bool Contains(glm::vec2 p) const {
    return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y;
  }
  // Whether any area is shared; touching edges share none.
  bool Overlaps(const UIRect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  UIRect Intersect(const UIRect& other) const {
    UIRect r{glm::max(min, other.min), glm::min(max, other.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
};

}  // namespace engine::ui
