/*
 * Scrolls by moving the component's own object away from start_, so its children travel with it
 * while the view stays fixed in the parent's space. Scroll, Wheel and ScrollToShow end in
 * ScrollTo, which clamps the offset against the combined box of the live rows. Row boxes are
 * measured in the object's local space, then scaled and shifted by start_ before they are compared
 * with the view. At and Visible test points against the views in world space; UIHitTest uses
 * Visible to reject rows scrolled out of sight.
 */
#include "engine/ui/UIScrollView.h"

#include <algorithm>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// An empty optional stands for no box yet. Starting from a zero rectangle instead would wrongly
// pull the origin into the result.
UIRect Union(const std::optional<UIRect>& a, const UIRect& b) {
  if (!a) return b;
  return {glm::min(a->min, b.min), glm::max(a->max, b.max)};
}

bool Live(const Object& o) {
  return o.activeSelf() && !o.destroyPending();
}

}  // namespace

void UIScrollView::Describe(ComponentDescriptor<UIScrollView>& d) {
  d.Field("viewSize", &UIScrollView::viewSize_)
      .Field("viewCenter", &UIScrollView::viewCenter_)
      .Field("wheelStep", &UIScrollView::wheelStep_);
}

// Does not move the content; the new view takes effect on the offset at the next scroll.
void UIScrollView::SetView(const glm::vec2& size, const glm::vec2& centre) {
  viewSize_ = size;
  viewCenter_ = centre;
}

void UIScrollView::Scroll(const glm::vec2& delta) {
  ScrollTo(offset() + delta);
}

void UIScrollView::ScrollTo(const glm::vec2& offset) {
  const glm::vec2 kept = Clamp(offset);
  // The position is rebuilt from start_ rather than added to the current one, so offsets do not
  // accumulate and z returns to its starting value.
  object().SetLocalPosition(start_ + glm::vec3(kept, 0.0f));
}

void UIScrollView::Wheel(float notches) {
  // Turning towards the start brings earlier rows (above) into view: the content goes down.
  Scroll({0.0f, -notches * wheelStep_});
}

void UIScrollView::ResetPosition() {
  object().SetLocalPosition(start_);
}

glm::vec2 UIScrollView::offset() const {
  return glm::vec2(object().localPosition() - start_);
}

// Built from start_, not the current position, so the view does not move with the content. The
// result is in the parent's space.
UIRect UIScrollView::LocalView() const {
  return UIRect::Around(glm::vec2(start_) + viewCenter_, viewSize_);
}

UIRect UIScrollView::ViewRect() const {
  const UIRect local = LocalView();
  const Object* parent = object().parent();
  if (!parent) return local;
  // Transformed by the parent, since going through this object would add the scroll offset to the
  // view.
  const glm::vec2 centre = glm::vec2(parent->TransformPoint(glm::vec3(local.centre(), 0.0f)));
  return UIRect::Around(centre, local.size() * glm::vec2(parent->lossyScale()));
}

// Gives the row's box in this object's local space, so `row` must be a direct child. With a grid
// the box is a full cell, whatever the row contains; otherwise it encloses the row's own widgets
// and collider, and there is none if it has neither. The row's children are not measured.
std::optional<UIRect> UIScrollView::LocalRowRect(const Object& row) const {
  const glm::vec2 at = glm::vec2(row.localPosition());
  if (const auto* grid = object().GetComponent<UIGrid>())
    return UIRect::Around(at, {grid->cellWidth(), grid->cellHeight()});
  const glm::vec2 scale = glm::vec2(row.localScale());
  std::optional<UIRect> box;
  for (const auto& component : row.components()) {
    if (const auto* widget = dynamic_cast<const UIWidget*>(component.get()))
      box = Union(box, UIRect::Around(at, widget->size() * scale));
  }
  if (const auto* collider = row.GetComponent<UICollider>()) {
    const glm::vec2 centre = at + glm::vec2(collider->center()) * scale;
    box = Union(box, UIRect::Around(centre, glm::vec2(collider->size()) * scale));
  }
  return box;
}

std::optional<UIRect> UIScrollView::RowRect(const Object& row) const {
  const std::optional<UIRect> local = LocalRowRect(row);
  if (!local) return std::nullopt;
  // Uses this object's transform, so unlike the view the result follows the scrolling.
  const glm::vec2 centre = glm::vec2(object().TransformPoint(glm::vec3(local->centre(), 0.0f)));
  return UIRect::Around(centre, local->size() * glm::vec2(object().lossyScale()));
}

std::optional<UIRect> UIScrollView::ContentRect() const {
  std::optional<UIRect> box;
  for (const Object* row : object().children()) {
    if (!Live(*row)) continue;
    if (const auto rect = LocalRowRect(*row)) box = Union(box, *rect);
  }
  return box;
}

glm::vec2 UIScrollView::Clamp(glm::vec2 offset) const {
  if (!clips()) return offset;
  const std::optional<UIRect> content = ContentRect();
  // With no measurable rows the offset returns to zero.
  if (!content) return glm::vec2(0.0f);
  const UIRect view = LocalView();
  const glm::vec2 scale = glm::vec2(object().localScale());
  // Brings the content into the view's space as it lies at offset zero. A negative scale swaps the
  // edges, so min and max are taken again after scaling.
  const glm::vec2 low = glm::min(content->min * scale, content->max * scale) + glm::vec2(start_);
  const glm::vec2 high = glm::max(content->min * scale, content->max * scale) + glm::vec2(start_);
  glm::vec2 kept(0.0f);
  for (int axis = 0; axis < 2; ++axis) {
    // Content that fits stays where it started; longer content keeps the view covered.
    if (high[axis] - low[axis] <= view.size()[axis]) continue;
    // For a view from -150 to 150 and content from -350 to 150, least is 0 and most is 200.
    // Content longer than the view guarantees least < most, which std::clamp needs.
    const float least = view.max[axis] - high[axis];
    const float most = view.min[axis] - low[axis];
    kept[axis] = std::clamp(offset[axis], least, most);
  }
  return kept;
}

// Moves just far enough to bring the row into view and leaves an axis alone when the row already
// fits inside. The row's edges are taken at offset zero, so the current offset is added before
// comparing.
void UIScrollView::ScrollToShow(const Object& row) {
  const std::optional<UIRect> local = LocalRowRect(row);
  if (!local || !clips()) return;
  const UIRect view = LocalView();
  const glm::vec2 scale = glm::vec2(object().localScale());
  const glm::vec2 low = glm::min(local->min * scale, local->max * scale) + glm::vec2(start_);
  const glm::vec2 high = glm::max(local->min * scale, local->max * scale) + glm::vec2(start_);
  glm::vec2 wanted = offset();
  for (int axis = 0; axis < 2; ++axis) {
    // A row larger than the view lines up its max edge too, since both edges cannot fit. For a
    // view from -150 to 150 and a row from -300 to -200 at offset 0, the other branch gives 150,
    // which places the row at -150 to -50.
    if (high[axis] + wanted[axis] > view.max[axis] || high[axis] - low[axis] > view.size()[axis])
      wanted[axis] = view.max[axis] - high[axis];  // the row's top edge at the view's top
    else if (low[axis] + wanted[axis] < view.min[axis])
      wanted[axis] = view.min[axis] - low[axis];
  }
  // ScrollTo clamps again, so a row near the end of the content cannot pull the view past it.
  ScrollTo(wanted);
}

UIScrollView* UIScrollView::At(const World& world, glm::vec2 point) {
  UIScrollView* inner = nullptr;
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    auto* view = o->GetComponent<UIScrollView>();
    if (!view || !view->clips() || !view->ViewRect().Contains(point)) continue;
    // A nested view may contain the point and still be cut off there by an outer one.
    if (!Visible(*o, point)) continue;
    // A later match replaces the current one only when nested inside it, so the innermost view
    // wins whichever comes first in the list.
    if (!inner || o->IsDescendantOf(inner->object())) inner = view;
  }
  return inner;
}

// Starts at the object itself, so a scroll view's own object is also tested against its view. One
// clipping view that misses the point is enough to hide it.
bool UIScrollView::Visible(const Object& object, glm::vec2 point) {
  for (const Object* o = &object; o; o = o->parent()) {
    const auto* view = o->GetComponent<UIScrollView>();
    if (view && view->clips() && !view->ViewRect().Contains(point)) return false;
  }
  return true;
}

KESTROM_REGISTER_COMPONENT(UIScrollView);

}  // namespace engine::ui
