/*
 * Finds UI objects by path and acts on them or reads them, reporting why when it cannot. Click,
 * Press, Release and Type go through Require and Reachable before any input is sent. Wheel and
 * Drag use ListUnder to find a scroll view by screen position, and the readers use
 * RequireComponent. Failures found on these paths end in Fail.
 */
#include "engine/ui/UIDriver.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIHitTest.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UIInputRouter.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIProgressBar.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"

namespace engine::ui {

UIDriver::UIDriver(World& world, Reporter reporter)
    : world_(world), reporter_(std::move(reporter)) {}

// A reporter may return normally, so callers must still leave with a false, null or empty result
// after calling this.
void UIDriver::Fail(const std::string& failure) {
  if (reporter_) {
    reporter_(failure);
  } else {
    LogError("UI driver: {}", failure);
  }
}

// Splits the path at its first slash: "/UI Root/A/B" looks for a root "UI Root" and then its child
// "A/B". An empty path finds nothing.
Object* UIDriver::Find(std::string_view path) const {
  while (path.starts_with('/')) path.remove_prefix(1);
  const std::size_t slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  const std::string_view rest =
      slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  if (rootName.empty()) return nullptr;
  for (Object* root : world_.Roots()) {
    if (root->name() != rootName) continue;
    // Roots may share a name, so a missing child in one moves the search on to the next.
    if (Object* found = rest.empty() ? root : root->FindChild(rest)) return found;
  }
  return nullptr;
}

Object* UIDriver::Require(std::string_view path, std::string_view action) {
  Object* found = Find(path);
  if (!found) Fail(fmt::format("cannot {} \"{}\": no object at that path", action, path));
  return found;
}

// `what` is worded to fit both failures: "cannot read the label of ..." when the object is
// missing, and "... has no label" when only the component is.
template <typename T>
T* UIDriver::RequireComponent(std::string_view path, std::string_view what) {
  Object* found = Require(path, fmt::format("read the {} of", what));
  if (!found) return nullptr;
  T* component = found->GetComponent<T>();
  if (!component) Fail(fmt::format("\"{}\" has no {}", path, what));
  return component;
}

// Asks first for a reason that lies with the target itself, where an empty answer means none, and
// then tests what the pointer would hit.
bool UIDriver::Reachable(Object& target, std::string_view action) {
  const std::string why = UIInputRouter::Explain(target);
  if (!why.empty()) {
    Fail(fmt::format("cannot {}: {}", action, why));
    return false;
  }
  // The pointer goes to the centre of the collider, so whatever is drawn over it takes the
  // press instead, as it would under a player's finger.
  const glm::vec2 centre = UIHitTest::ColliderCentre(target).value_or(glm::vec2(0.0f));
  const Object* hit = UIHitTest::TopAt(world_, centre);
  // Only the target itself counts; a hit on its child or parent is a failure too.
  if (hit == &target) return true;
  Fail(fmt::format("cannot {} \"{}\": the pointer at its centre ({}, {}) lands on {}", action,
                   target.Path(), centre.x, centre.y,
                   hit ? fmt::format("\"{}\"", hit->Path()) : std::string("nothing")));
  return false;
}

bool UIDriver::Click(std::string_view path) {
  Object* target = Require(path, "click");
  return target && Click(*target);
}

// The reachability test comes first, so a target that fails it gets no click.
bool UIDriver::Click(Object& target) {
  return Reachable(target, "click") && UIInputRouter::Click(target);
}

bool UIDriver::Press(std::string_view path) {
  Object* target = Require(path, "press");
  if (!target || !Reachable(*target, "press")) return false;
  return UIInputRouter::Press(*target, true);
}

// Tests reachability afresh, so an object that was hidden or covered since the press reports a
// failure and gets no release.
bool UIDriver::Release(std::string_view path) {
  Object* target = Require(path, "release");
  if (!target || !Reachable(*target, "release")) return false;
  return UIInputRouter::Press(*target, false);
}

// Asks less of the target than Reachable does: it must be active, but it need not be touchable or
// uppermost.
UIScrollView* UIDriver::ListUnder(std::string_view path, std::string_view action) {
  Object* target = Require(path, action);
  if (!target) return nullptr;
  if (!target->activeInHierarchy()) {
    Fail(fmt::format("cannot {}: {}", action, UIInputRouter::Explain(*target)));
    return nullptr;
  }
  // An object without a collider centre is pointed at by its own position.
  const glm::vec2 at = UIHitTest::ColliderCentre(*target).value_or(glm::vec2(target->position()));
  UIScrollView* list = UIScrollView::At(world_, at);
  if (!list)
    Fail(fmt::format("cannot {} \"{}\": no clipping list under the pointer at ({}, {})", action,
                     path, at.x, at.y));
  return list;
}

// True means that a list was found under the pointer, not that it moved.
bool UIDriver::Wheel(std::string_view path, float notches) {
  UIScrollView* list = ListUnder(path, "turn the wheel over");
  if (list) list->Wheel(notches);
  return list != nullptr;
}

bool UIDriver::Drag(std::string_view path, glm::vec2 delta) {
  UIScrollView* list = ListUnder(path, "drag");
  if (list) list->Scroll(delta);
  return list != nullptr;
}

bool UIDriver::Type(std::string_view path, std::string_view text) {
  Object* target = Require(path, "type into");
  if (!target || !Reachable(*target, "type into")) return false;
  // Looked up before the click, so an object without an input is reported and not clicked.
  UIInput* input = target->GetComponent<UIInput>();
  if (!input) {
    Fail(fmt::format("cannot type into \"{}\": it has no input", path));
    return false;
  }
  // The click comes before the text because it is what gives the input focus.
  UIInputRouter::Click(*target);
  input->Type(text);
  return true;
}

bool UIDriver::IsActive(std::string_view path) const {
  const Object* found = Find(path);
  return found && found->activeInHierarchy();
}

std::string UIDriver::LabelText(std::string_view path) {
  const UILabel* label = RequireComponent<UILabel>(path, "label");
  return label ? label->text() : std::string();
}

std::string UIDriver::LabelShownText(std::string_view path) {
  const UILabel* label = RequireComponent<UILabel>(path, "label");
  return label ? label->shownText() : std::string();
}

std::string UIDriver::SpriteName(std::string_view path) {
  const UISprite* sprite = RequireComponent<UISprite>(path, "sprite");
  return sprite ? sprite->spriteName() : std::string();
}

// The fallback 0 is also the alpha of a fully transparent sprite; only the reported failure tells
// the two apart.
float UIDriver::SpriteAlpha(std::string_view path) {
  const UISprite* sprite = RequireComponent<UISprite>(path, "sprite");
  return sprite ? sprite->alpha() : 0.0f;
}

// A missing button reads as Normal, so a check for that state also relies on the reporter.
ButtonState UIDriver::ButtonStateOf(std::string_view path) {
  const UIButton* button = RequireComponent<UIButton>(path, "button");
  return button ? button->state() : ButtonState::Normal;
}

// False stands for a missing collider as well as one switched off.
bool UIDriver::ColliderEnabled(std::string_view path) {
  const UICollider* collider = RequireComponent<UICollider>(path, "UI collider");
  return collider && collider->enabled();
}

float UIDriver::SliderValue(std::string_view path) {
  const UIProgressBar* bar = RequireComponent<UIProgressBar>(path, "slider or progress bar");
  return bar ? bar->value() : 0.0f;
}

std::string UIDriver::InputValue(std::string_view path) {
  const UIInput* input = RequireComponent<UIInput>(path, "input");
  return input ? input->value() : std::string();
}

}  // namespace engine::ui
