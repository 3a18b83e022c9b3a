#pragma once

namespace engine {

// Game time of one world. Frame code reads the scaled frame delta; inside fixed steps and
// contact callbacks `delta()` reads the fixed step, so per-second rates do not depend on speed.
class GameTime {
 public:
  static constexpr double kFixedStep = 0.02;

  double now() const { return now_; }
  double unscaledNow() const { return unscaledNow_; }
  float delta() const { return inFixedStep_ ? static_cast<float>(kFixedStep) : frameDelta_; }
  float frameDelta() const { return frameDelta_; }
  float unscaledDelta() const { return unscaledDelta_; }
  float fixedDelta() const { return static_cast<float>(kFixedStep); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale) { timeScale_ = scale > 0.0f ? scale : 0.0f; }
  long long frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

 private:
  friend class World;

  // Advances by one frame and returns how many fixed steps the frame holds.
  int BeginFrame(double unscaledDelta) {
    if (!(unscaledDelta > 0.0)) unscaledDelta = 0.0;
    unscaledDelta_ = static_cast<float>(unscaledDelta);
    const double scaled = unscaledDelta * timeScale_;
    frameDelta_ = static_cast<float>(scaled);
    now_ += scaled;
    unscaledNow_ += unscaledDelta;
    ++frameCount_;
    // A small tolerance keeps 0.02 s frames from drifting into a skipped step.
    accumulator_ += scaled;
    int steps = 0;
    while (accumulator_ + 1e-9 >= kFixedStep) {
      accumulator_ -= kFixedStep;
      ++steps;
    }
    return steps;
  }

  double now_ = 0.0;
  double unscaledNow_ = 0.0;
  double accumulator_ = 0.0;
  float frameDelta_ = 0.0f;
  float unscaledDelta_ = 0.0f;
  float timeScale_ = 1.0f;
  long long frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace engine
