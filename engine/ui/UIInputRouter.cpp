/*
 * Gates pointer input: Click and Press run Check first and send a message to the target only when
 * nothing blocks it. Check consults TopModal, which picks the active modal with the largest
 * activation stamp. Explain repeats the same check and turns its result into text, so the wording
 * follows the decision that Click and Press make.
 */
#include "engine/ui/UIInputRouter.h"

#include <fmt/format.h>

#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIModal.h"

namespace engine::ui {
namespace {

// Walks up to the root and overwrites the result at each hidden object, so it returns the hidden
// ancestor nearest the root. Showing that one may reveal another hidden object below it. Null
// means no object on the path is hidden itself.
const Object* FirstHidden(const Object& target) {
  const Object* hidden = nullptr;
  for (const Object* o = &target; o; o = o->parent()) {
    if (!o->activeSelf()) hidden = o;
  }
  return hidden;
}

bool InsideOf(const Object& target, const Object& root) {
  return &target == &root || target.IsDescendantOf(root);
}

}  // namespace

// Stamps are compared rather than depths or list order: of active modals stamped 3 and 7, the one
// stamped 7 wins wherever it stands in the hierarchy.
const UIModal* UIInputRouter::TopModal(const World& world) {
  const UIModal* top = nullptr;
  for (const Object* o : world.objects()) {
    if (!o->activeInHierarchy()) continue;
    for (const UIModal* modal : o->GetComponents<UIModal>()) {
      if (!top || modal->activationStamp() > top->activationStamp()) top = modal;
    }
  }
  return top;
}

// Returns the first obstacle found, so a hidden object without a collider reports Inactive. The
// modal search comes last because it scans the whole world.
InputBlock UIInputRouter::Check(const Object& target) {
  if (!target.activeInHierarchy()) return InputBlock::Inactive;
  const UICollider* collider = target.GetComponent<UICollider>();
  if (!collider) return InputBlock::NoCollider;
  if (!collider->enabled()) return InputBlock::ColliderOff;
  const UIModal* modal = TopModal(target.world());
  // The modal's own object counts as inside, so a collider placed directly on it stays reachable.
  if (modal && !InsideOf(target, modal->object())) return InputBlock::BlockedByModal;
  return InputBlock::None;
}

std::string UIInputRouter::Explain(const Object& target) {
  const std::string path = target.Path();
  switch (Check(target)) {
    case InputBlock::None:
      return {};
    case InputBlock::Inactive: {
      const Object* hidden = FirstHidden(target);
      return fmt::format("\"{}\" is inactive (\"{}\" is hidden)", path,
                         hidden ? hidden->Path() : path);
    }
    case InputBlock::NoCollider:
      return fmt::format("\"{}\" has no UI collider", path);
    case InputBlock::ColliderOff:
      return fmt::format("\"{}\" has its collider off", path);
    case InputBlock::BlockedByModal: {
      const UIModal* modal = TopModal(target.world());
      return fmt::format("\"{}\" is blocked by the modal \"{}\"", path,
                         modal ? modal->object().Path() : std::string("?"));
    }
  }
  return {};
}

bool UIInputRouter::Click(Object& target) {
  if (Check(target) != InputBlock::None) return false;
  target.world().Send(target, "OnClick");
  return true;
}

// The block is tested anew for the press and for the release.
bool UIInputRouter::Press(Object& target, bool down) {
  if (Check(target) != InputBlock::None) return false;
  target.world().Send(target, "OnPress", down);
  return true;
}

}  // namespace engine::ui
