#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <string_view>

namespace engine::window {

// The sprite pictures of data/ui: "<atlas>/<name>.png" (or "<name>.png" without an atlas), read
// once through stb and kept as textures. A sprite whose picture is missing is drawn as a
// coloured rectangle; that is logged once per name, never per frame.
class SpriteImages {
 public:
  explicit SpriteImages(std::filesystem::path folder) : folder_(std::move(folder)) {}
  ~SpriteImages();
  SpriteImages(const SpriteImages&) = delete;
  SpriteImages& operator=(const SpriteImages&) = delete;

  // The texture of the named picture, 0 when there is none. Call it when a sprite's names
  // change, not every frame: it builds the lookup key.
  unsigned Texture(std::string_view atlas, std::string_view name);

 private:
  std::filesystem::path folder_;
  std::map<std::string, unsigned, std::less<>> textures_;  // 0: known missing
};

}  // namespace engine::window
