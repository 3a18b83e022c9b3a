/*
 * Computes white textures whose alpha traces a rounded rectangle and keeps them by radius. On a
 * miss, Texture fills the texels in memory and uploads them. The caller borrows the returned name;
 * the destructor deletes it and needs the GL context current.
 */
#include "engine/window/RoundedMasks.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace engine::window {

RoundedMasks::~RoundedMasks() {
  for (auto& [radius, texture] : textures_) glDeleteTextures(1, &texture);
}

unsigned RoundedMasks::Texture(int radius) {
  // Clamped before the lookup, so radii 64 and 100 share one entry.
  radius = std::clamp(radius, 0, kMaxRadius);
  if (const auto known = textures_.find(radius); known != textures_.end()) return known->second;
  const int size = Size(radius);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(size) * size * 4, 255);
  const float half = static_cast<float>(size) * 0.5f;
  const float inner = half - static_cast<float>(radius);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // Distance outside the rounded edge at the texel's centre, for an edge a pixel soft.
      const float dx = std::max(std::fabs(static_cast<float>(x) + 0.5f - half) - inner, 0.0f);
      const float dy = std::max(std::fabs(static_cast<float>(y) + 0.5f - half) - inner, 0.0f);
      // For radius 2, size is 6, half 3 and inner 1. Texel (0, 0) has dx and dy 1.5, a distance of
      // 2.12, so it lies 0.12 outside and gets cover 0.38, alpha 97.
      const float outside = std::sqrt(dx * dx + dy * dy) - static_cast<float>(radius);
      const float cover = std::clamp(0.5f - outside, 0.0f, 1.0f);
      rgba[(static_cast<std::size_t>(y) * size + x) * 4 + 3] =
          static_cast<std::uint8_t>(std::lround(cover * 255.0f));
    }
  }
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size, size, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  textures_.emplace(radius, texture);
  return texture;
}

}  // namespace engine::window
