/*
 * Steps the world by one fixed delta for a number of frames, a span of game time or until a
 * condition holds, counting each frame.
 */
#include "engine/core/HeadlessRunner.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

void HeadlessRunner::RunFrames(int frames) {
  for (int i = 0; i < frames; ++i) {
    world_.Frame(frameDelta_);
    ++framesRun_;
  }
}

void HeadlessRunner::RunSeconds(double gameSeconds) {
  // The 1e-9 absorbs rounding in the summed time, which could otherwise cost one extra frame.
  const double end = world_.time().now() + gameSeconds - 1e-9;
  while (world_.time().now() < end) {
    world_.Frame(frameDelta_);
    ++framesRun_;
  }
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int frameLimit) {
  for (int i = 0; i < frameLimit; ++i) {
    world_.Frame(frameDelta_);
    ++framesRun_;
    if (done()) return true;
  }
  LogWarning("headless run reached its limit of {} frames", frameLimit);
  return false;
}

}  // namespace engine
