#pragma once

#include <map>

namespace engine::window {

// White rounded-rectangle masks for styled UI rectangles, one texture per corner radius in
// pixels, kept until the end. A mask is `2 * radius + 2` texels wide: the corners are `radius`
// texels each and the two texels between them are fully covered, so the middle stretches to any
// size without blurring the corners (a nine-slice).
class RoundedMasks {
 public:
  RoundedMasks() = default;
  ~RoundedMasks();
  RoundedMasks(const RoundedMasks&) = delete;
  RoundedMasks& operator=(const RoundedMasks&) = delete;

  static constexpr int kMaxRadius = 64;

  // The mask for `radius` pixels (clamped to 0..kMaxRadius).
  unsigned Texture(int radius);
  static int Size(int radius) { return 2 * radius + 2; }

 private:
  std::map<int, unsigned> textures_;
};

}  // namespace engine::window
