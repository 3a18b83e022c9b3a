/*
 * Rebuilds the frame's list of widgets by walking the tree from "UI Root", passing the clip
 * rectangle down, and then sorting what was collected.
 */
#include "engine/ui/UIDrawList.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

void UIDrawList::Build(const World& world) {
  items_.clear();
  visited_ = 0;
  const Object* root = world.Find("UI Root");
  if (!root || !root->activeInHierarchy()) return;
  Visit(*root, std::nullopt);
  // std::sort is not stable, so creation and component order are compared explicitly to settle
  // equal depths.
  std::sort(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.creation != b.creation) return a.creation < b.creation;
    return a.component < b.component;
  });
}

void UIDrawList::Visit(const Object& o, const std::optional<UIRect>& outer) {
  if (!o.activeSelf()) return;
  ++visited_;
  std::optional<UIRect> clip = outer;
  const UIScrollView* view = o.GetComponent<UIScrollView>();
  if (view && view->clips()) {
    const UIRect rect = view->ViewRect();
    // A nested view can only narrow the clip it inherits.
    clip = outer ? outer->Intersect(rect) : rect;
  }
  // Counts every component, widget or not, so it is the position on the object.
  std::size_t index = 0;
  for (const auto& component : o.components()) {
    const auto* widget = dynamic_cast<const UIWidget*>(component.get());
    if (widget && widget->enabled())
      items_.push_back({widget, clip, widget->depth(), o.creationId(), index});
    ++index;
  }
  for (const Object* child : o.children()) {
    if (view && view->clips()) {
      const std::optional<UIRect> row = view->RowRect(*child);
      // Tested against the narrowed clip; a child without a row rectangle is still visited.
      if (row && !row->Overlaps(*clip)) continue;
    }
    Visit(*child, clip);
  }
}

}  // namespace engine::ui
