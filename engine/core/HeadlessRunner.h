#pragma once

#include <functional>

namespace engine {

class World;

// Steps a world with a fixed frame delta, so a run is the same every time for a seed.
class HeadlessRunner {
 public:
  explicit HeadlessRunner(World& world, double frameDelta = 0.02)
      : world_(world), frameDelta_(frameDelta) {}

  void RunFrames(int frames);
  void RunSeconds(double gameSeconds);
  // Steps until `done` holds (checked after each frame). False when `frameLimit` frames
  // passed first: a test asserts on it, so a battle that never ends fails instead of hanging.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, int frameLimit);

  long long framesRun() const { return framesRun_; }

 private:
  World& world_;
  double frameDelta_;
  long long framesRun_ = 0;
};

}  // namespace engine
