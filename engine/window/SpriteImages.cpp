/*
 * Loads sprite pictures on first request and keeps their textures, failures included, until
 * destruction. Texture and the destructor both call OpenGL, so the context must be current for
 * each. Callers borrow the returned texture and must not delete it.
 */
#include "engine/window/SpriteImages.h"

#include <epoxy/gl.h>
#include <stb/stb_image.h>

#include "engine/core/Log.h"
#include "engine/ui/SpriteSource.h"

namespace engine::window {

SpriteImages::~SpriteImages() {
  for (auto& [key, texture] : textures_) {
    if (texture) glDeleteTextures(1, &texture);
  }
}

unsigned SpriteImages::Texture(std::string_view atlas, std::string_view name) {
  if (name.empty()) return 0;
  std::string key = std::string(atlas) + "/" + std::string(name);
  if (const auto known = textures_.find(key); known != textures_.end()) return known->second;
  // The entry is made, as 0, before anything can fail. Each early return below therefore leaves a
  // remembered miss, and the next call returns at the lookup without a second warning or file
  // read.
  unsigned& texture = textures_[key];
  if (!ui::IsBareSpriteName(name) || (!atlas.empty() && !ui::IsBareSpriteName(atlas))) {
    LogWarning(
        "SpriteImages: sprite \"{}\" of atlas \"{}\" is not a bare name; drawn as a rectangle",
        name, atlas);
    return texture;
  }
  std::filesystem::path file = atlas.empty() ? folder_ : folder_ / std::string(atlas);
  file /= std::string(name) + ".png";
  int width = 0;
  int height = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load(file.string().c_str(), &width, &height, &channels, 4);
  if (!pixels) {
    LogWarning("SpriteImages: no picture {} ({}); sprite \"{}\" is drawn as a rectangle",
               file.string(), stbi_failure_reason(), name);
    return texture;
  }
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // No mipmaps are uploaded, and the default minifying filter needs them; without this line the
  // texture would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  stbi_image_free(pixels);
  return texture;
}

}  // namespace engine::window
