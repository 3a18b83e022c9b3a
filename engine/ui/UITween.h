#pragma once

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/ui/EventList.h"

namespace engine::ui {

enum class TweenStyle { Once = 0, Loop = 1, PingPong = 2 };

// The common part of the UI's own tweens (alpha, scale, position): a factor from 0 to 1 that
// advances in game time while the tween is enabled and its object active, mapped linearly from
// `from` to `to` by the subclass. A tween enabled in its template plays when its object shows.
class UITween : public Component {
 public:
  float duration() const { return duration_; }
  void SetDuration(float seconds) { duration_ = seconds; }
  TweenStyle style() const { return style_; }
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  float factor() const { return factor_; }
  bool forward() const { return direction_ > 0; }

  // Back to the start of the current direction, with that value applied at once.
  void ResetToBeginning();
  void PlayForward() { Play(+1); }
  void PlayReverse() { Play(-1); }
  // Runs once each time a Once tween reaches its end.
  EventList<>& onFinished() { return onFinished_; }

  void Update() override;

 protected:
  virtual void Sample(float factor) = 0;

  template <typename T>
  static void DescribeTween(ComponentDescriptor<T>& d) {
    d.Field("duration", &UITween::duration_)
        .Field("style", &UITween::style_)
        .Field("enabled", &UITween::enabled_)
        .Field("ignoreTimeScale", &UITween::ignoreTimeScale_);
    d.Operation("ResetToBeginning", &UITween::ResetToBeginning)
        .Operation("PlayForward", &UITween::PlayForward)
        .Operation("PlayReverse", &UITween::PlayReverse);
  }

 private:
  void Play(int direction);

  float duration_ = 1.0f;
  TweenStyle style_ = TweenStyle::Once;
  bool enabled_ = true;
  bool ignoreTimeScale_ = false;
  float factor_ = 0.0f;
  int direction_ = +1;
  EventList<> onFinished_;
};

// A tween between two values of `Value`, mapped linearly by the factor; both ends start at `rest`
// until a template or SetRange sets them.
template <typename Value>
class UIRangeTween : public UITween {
 public:
  const Value& from() const { return from_; }
  const Value& to() const { return to_; }
  void SetRange(const Value& from, const Value& to) {
    from_ = from;
    to_ = to;
  }

 protected:
  explicit UIRangeTween(const Value& rest) : from_(rest), to_(rest) {}

  Value At(float factor) const { return from_ + (to_ - from_) * factor; }

  template <typename T>
  static void DescribeRange(ComponentDescriptor<T>& d) {
    DescribeTween(d);
    d.Field("from", &UIRangeTween::from_).Field("to", &UIRangeTween::to_);
  }

 private:
  Value from_;
  Value to_;
};

}  // namespace engine::ui
