#include "engine/ui/UITween.h"

#include <cmath>

#include "engine/core/Time.h"

namespace engine::ui {

void UITween::ResetToBeginning() {
  factor_ = direction_ > 0 ? 0.0f : 1.0f;
  Sample(factor_);
}

void UITween::Play(int direction) {
  direction_ = direction;
  enabled_ = true;
}

void UITween::Update() {
  if (!enabled_) return;
  const float delta = ignoreTimeScale_ ? time().unscaledDelta() : time().frameDelta();
  float step = duration_ > 0.0f ? delta / duration_ : 1.0f;
  if (!std::isfinite(step)) step = 1.0f;
  bool finished = false;
  if (style_ == TweenStyle::Once) {
    factor_ += static_cast<float>(direction_) * step;
    // Only the end it is heading for finishes it: a paused frame (no time) at 0 does not. The
    // tolerance absorbs float sums such as 0.4 + 0.6 landing just short of 1.
    constexpr float kEndTolerance = 1e-6f;
    if (direction_ > 0 ? factor_ >= 1.0f - kEndTolerance : factor_ <= kEndTolerance) {
      factor_ = direction_ > 0 ? 1.0f : 0.0f;
      finished = true;
    }
  } else if (style_ == TweenStyle::Loop) {
    const float next = factor_ + static_cast<float>(direction_) * std::fmod(step, 2.0f);
    factor_ = next - std::floor(next);
  } else {
    // Place in the there-and-back cycle of length 2, which always moves forward.
    float phase = direction_ > 0 ? factor_ : 2.0f - factor_;
    phase = std::fmod(phase + std::fmod(step, 2.0f), 2.0f);
    direction_ = phase <= 1.0f ? +1 : -1;
    factor_ = phase <= 1.0f ? phase : 2.0f - phase;
  }
  Sample(factor_);
  if (finished) {
    enabled_ = false;
    onFinished_.Invoke();
  }
}

}  // namespace engine::ui
