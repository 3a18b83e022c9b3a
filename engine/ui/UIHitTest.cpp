/*
 * Finds the object a pointer hits by scanning the world's objects once and keeping the best
 * candidate so far. Candidates must lie under the top modal, or under the UI root when no modal is
 * active, and pass the collider and scroll view tests. DrawDepth then ranks those that remain.
 */
#include "engine/ui/UIHitTest.h"

#include <algorithm>
#include <climits>
#include <glm/common.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UIModal.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UIWidget.h"

namespace engine::ui {

namespace {

// Takes the greatest depth among the object's widgets. INT_MIN marks that none was found, so an
// object without a widget ranks as 0 while a widget at -5 still ranks as -5.
int DrawDepth(const Object& o) {
  int depth = INT_MIN;
  for (const auto& component : o.components()) {
    if (const auto* widget = dynamic_cast<const UIWidget*>(component.get()))
      depth = std::max(depth, widget->depth());
  }
  return depth == INT_MIN ? 0 : depth;
}

bool Inside(const Object& o, const UICollider& collider, glm::vec2 point) {
  const glm::vec3 scale = o.lossyScale();
  // The collider's centre offset is scaled but not rotated, and the box stays axis-aligned.
  const glm::vec2 centre = glm::vec2(o.position() + collider.center() * scale);
  // abs keeps the box valid under a mirrored scale: size 100 at scale -2 gives a half size of 100.
  const glm::vec2 half = glm::abs(glm::vec2(collider.size()) * glm::vec2(scale)) * 0.5f;
  const glm::vec2 min = centre - half;
  const glm::vec2 max = centre + half;
  return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

}  // namespace

std::optional<glm::vec2> UIHitTest::ColliderCentre(const Object& object) {
  const auto* collider = object.GetComponent<UICollider>();
  if (!collider) return std::nullopt;
  return glm::vec2(object.position() + collider->center() * object.lossyScale());
}

Object* UIHitTest::TopAt(const World& world, glm::vec2 point) {
  const Object* root = world.Find("UI Root");
  if (!root || !root->activeInHierarchy()) return nullptr;
  // What lies behind the top modal takes no pointer, whatever its depth.
  const UIModal* modal = UIInputRouter::TopModal(world);
  const Object* front = modal ? &modal->object() : root;
  Object* top = nullptr;
  int topDepth = INT_MIN;
  for (Object* o : world.objects()) {
    if (!o->activeInHierarchy() || !(o == front || o->IsDescendantOf(*front))) continue;
    const auto* collider = o->GetComponent<UICollider>();
    if (!collider || !collider->enabled() || !Inside(*o, *collider, point)) continue;
    if (!UIScrollView::Visible(*o, point)) continue;  // scrolled out of its list's view
    const int depth = DrawDepth(*o);
    // On equal depth the object later in the world's list replaces the earlier one.
    if (!top || depth >= topDepth) {
      top = o;
      topDepth = depth;
    }
  }
  return top;
}

}  // namespace engine::ui
