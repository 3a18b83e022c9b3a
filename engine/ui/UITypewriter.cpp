/*
 * Reveals a label's text by raising its visible limit as game time passes. Starting or resetting
 * hides all of it and turns typing on; each update then adds frame time times rate to a fractional
 * count and hands the whole part to the label. When the count reaches the text's length, the limit
 * is lifted and typing stops.
 */
#include "engine/ui/UITypewriter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/UILabel.h"

namespace engine::ui {

void UITypewriter::Describe(ComponentDescriptor<UITypewriter>& d) {
  d.Field("charactersPerSecond", &UITypewriter::charactersPerSecond_);
  d.Operation("ResetToBeginning", &UITypewriter::ResetToBeginning)
      .Operation("Finish", &UITypewriter::Finish);
}

UILabel* UITypewriter::Label() {
  UILabel* label = object().GetComponent<UILabel>();
  if (!label) LogWarning("UITypewriter on \"{}\" has no label to type into", object().Path());
  return label;
}

// A typewriter types out the text its label starts with.
void UITypewriter::Start() {
  ResetToBeginning();
}

void UITypewriter::ResetToBeginning() {
  UILabel* label = Label();
  if (!label) return;
  revealed_ = 0;
  progress_ = 0.0;
  typing_ = true;
  label->SetVisibleLimit(0);
}

void UITypewriter::Finish() {
  typing_ = false;
  if (UILabel* label = Label()) {
    revealed_ = label->visibleLength();
    label->SetVisibleLimit(std::nullopt);
  }
}

void UITypewriter::Update() {
  if (!typing_) return;
  // Looked up without Label(), which would log its warning again on every frame while typing.
  UILabel* label = object().GetComponent<UILabel>();
  if (!label) return;
  const std::size_t total = label->visibleLength();
  const float rate = charactersPerSecond_;
  if (std::isfinite(rate) && rate > 0.0f) {
    progress_ += static_cast<double>(time().frameDelta()) * rate;
  } else {
    // A zero, negative or non-finite rate shows the whole text on this update.
    progress_ = static_cast<double>(total);
  }
  // The tolerance keeps 0.02 s frames at 50 per second from landing one short.
  const double due = std::floor(std::min(progress_ + 1e-6, static_cast<double>(total)));
  // The count does not fall when the text becomes shorter; it then meets the new total and
  // finishes.
  revealed_ = std::max(revealed_, static_cast<std::size_t>(due));
  if (revealed_ >= total) {
    Finish();
    return;
  }
  label->SetVisibleLimit(revealed_);
}

KESTROM_REGISTER_COMPONENT(UITypewriter);

}  // namespace engine::ui
