#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/ui/UIRect.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace engine::ui {

class UIWidget;

// What the UI pass draws in a frame, in draw order (depth, then creation order, then component
// order): every enabled widget of an active object under "UI Root", with the view it is cut to
// when it lies in a clipping scroll view. Rows of such a view that lie wholly outside it are not
// visited at all, so a long list costs what its visible rows cost. The lists keep their storage
// from frame to frame.
class UIDrawList {
 public:
  struct Item {
    const UIWidget* widget = nullptr;
    std::optional<UIRect> clip;  // in UI units on the screen
    int depth = 0;
    std::uint64_t creation = 0;
    std::size_t component = 0;
  };

  void Build(const World& world);
  std::span<const Item> items() const { return items_; }
  // Objects looked at by the last Build (a check that culled rows cost nothing).
  std::size_t visited() const { return visited_; }

 private:
  void Visit(const Object& o, const std::optional<UIRect>& clip);

  std::vector<Item> items_;
  std::size_t visited_ = 0;
};

}  // namespace engine::ui
