#pragma once

#include <chrono>
#include <thread>

namespace kestrom {

// Paces a windowed loop to one frame per wall-clock slot. A frame that ran late starts the next
// slot from now instead of catching up, so slow frames are never merged into a burst.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(double frameSeconds)
      : frame_(std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(frameSeconds))) {}

  Clock::duration frame() const { return frame_; }

  void WaitForNextFrame() {
    next_ += frame_;
    const Clock::time_point now = Clock::now();
    if (next_ > now) {
      std::this_thread::sleep_until(next_);
    } else {
      next_ = now;
    }
  }

 private:
  Clock::duration frame_;
  Clock::time_point next_ = Clock::now();
};

}  // namespace kestrom
