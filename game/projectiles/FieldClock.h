#pragma once

#include <limits>

#include "engine/core/IntervalClock.h"

namespace kestrom {

// A float field that counts game time (a projectile's `lifeTime` countdown, the turret's
// `timer`), kept by the engine's interval clock so the count ends at the step whose summed
// time reaches it rather than a step late. The field always shows the count; a value written
// into it from outside (a spawner, a template, a test) starts the count again from there.
class FieldClock {
 public:
  // Counts `field` down by `dt`; true from the step at which it reaches 0.
  bool CountDown(float& field, double dt) {
    if (field != shown_) clock_.Reset(field);
    clock_.Advance(dt);
    field = shown_ = static_cast<float>(clock_.remaining());
    return clock_.Reached();
  }

  // Counts `field` up by `dt`; true from the step at which it reaches `target`.
  bool CountUp(float& field, double target, double dt) {
    if (field != shown_ || clock_.interval() != target - base_) {
      base_ = field;
      clock_.Reset(target - field);
    }
    clock_.Advance(dt);
    field = shown_ = static_cast<float>(base_ + clock_.elapsed());
    return clock_.Reached();
  }

 private:
  engine::IntervalClock clock_;
  double base_ = 0.0;
  float shown_ = std::numeric_limits<float>::quiet_NaN();
};

}  // namespace kestrom
