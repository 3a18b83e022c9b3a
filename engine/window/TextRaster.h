#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine::window {

// An RGBA picture, top row first.
struct RasterImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Turns label text into pictures with SDL2_ttf and Noto Sans CJK, so Chinese and English both
// show. Glyphs are white (or the markup's colour) for the label's colour to tint.
class TextRaster {
 public:
  // Null, with the reason, when no Noto CJK font can be opened.
  static std::unique_ptr<TextRaster> Open(std::string* why);
  ~TextRaster();
  TextRaster(const TextRaster&) = delete;
  TextRaster& operator=(const TextRaster&) = delete;

  const std::string& fontPath() const { return fontPath_; }
  // The text in lines split at "\n", each centred; with `markup` the label markup's colours and
  // styles apply and its tags are not shown. Empty text gives an empty image.
  RasterImage Render(std::string_view text, bool markup, int pixelSize);

 private:
  TextRaster() = default;
  _TTF_Font* FontAt(int pixelSize);

  std::string fontPath_;
  std::map<int, _TTF_Font*> fonts_;
};

}  // namespace engine::window
