#pragma once

#include <cmath>

namespace engine {

// Counts game time toward an interval: cooldowns, think intervals, countdowns, count-up timers.
//
// Use it instead of `timer -= dt; if (timer <= 0)`. Frame times are floats, and fifty steps of
// 0.02 s summed in float read 0.9999996, so a one-second cooldown kept that way fires a step
// late (51 steps). The clock sums in double and counts the interval as reached at the step whose
// summed time comes within `kTolerance` of it. The tolerance is far below a step, so it never
// fires a step early.
//
//   engine::IntervalClock cooldown;
//   cooldown.Reset(attackRate);          // start a new interval; elapsed back to 0
//   cooldown.Advance(time().delta());    // once per frame (or per fixed step)
//   if (cooldown.Reached()) { ... }      // true from the step that completes the interval
//   cooldown.elapsed();                  // seconds summed since the reset (a count-up timer)
//   cooldown.remaining();                // seconds still to go, 0 once reached
//
// An interval of 0 or less is reached at once. A clock keeps counting after it is reached; reset
// it to start the next interval. For an interval measured between two time stamps (game time now
// minus the time of the last event) use `Covers` with the same tolerance.
class IntervalClock {
 public:
  // About 1/2000 of a 0.02 s step: well above the drift of a battle's worth of float frame times,
  // far below any step.
  static constexpr double kTolerance = 1e-5;

  IntervalClock() = default;
  explicit IntervalClock(double interval) : interval_(interval) {}

  // Starts over: elapsed back to 0, same interval.
  void Reset() { elapsed_ = 0.0; }
  // Starts a new interval.
  void Reset(double interval) {
    interval_ = interval;
    elapsed_ = 0.0;
  }

  // Adds one frame's (or step's) time; negative and NaN times are ignored.
  void Advance(double dt) {
    if (dt > 0.0) elapsed_ += dt;
  }

  bool Reached() const { return Covers(elapsed_, interval_); }
  double elapsed() const { return elapsed_; }
  double interval() const { return interval_; }
  double remaining() const { return Reached() ? 0.0 : interval_ - elapsed_; }

  // Whether `elapsed` seconds complete `interval`, within the clock's tolerance. NaN never does.
  static bool Covers(double elapsed, double interval) {
    return !std::isnan(elapsed) && !std::isnan(interval) && elapsed + kTolerance >= interval;
  }

 private:
  double interval_ = 0.0;
  double elapsed_ = 0.0;
};

}  // namespace engine
