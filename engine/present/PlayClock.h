#pragma once

namespace engine {

// Whether a headless emitter plays, and how often it was started: sounds and particle systems
// keep the same clock. A loop plays until stopped, a one-shot for its length.
class PlayClock {
 public:
  void Start(double now) {
    playing_ = true;
    startedAt_ = now;
    ++count_;
  }
  void Stop() { playing_ = false; }
  bool Playing(double now, bool loop, float length) const {
    // Frame times are sums of float deltas; without this a 0.1 s clip could last an extra frame.
    constexpr double kTimeTolerance = 1e-6;
    return playing_ && (loop || now + kTimeTolerance < startedAt_ + length);
  }
  int count() const { return count_; }
  double startedAt() const { return startedAt_; }

 private:
  bool playing_ = false;
  double startedAt_ = 0.0;
  int count_ = 0;
};

}  // namespace engine
