#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/ui/SpriteSource.h"
#include "engine/ui/SpriteStyles.h"
#include "engine/ui/UIDrawList.h"
#include "engine/window/ItemIconRenderer.h"
#include "engine/window/RoundedMasks.h"
#include "engine/window/SpriteImages.h"
#include "engine/window/TextRaster.h"
#include "engine/window/UIScreen.h"

namespace engine {
class World;
}
namespace engine::ui {
class UILabel;
class UISprite;
class UIWidget;
}  // namespace engine::ui

namespace engine::window {

// Draws every active, enabled widget under "UI Root" over the scene, in depth order (ties in
// creation order), cut to the view of the scroll view it lies in: sprites as what their name
// resolves to in data/ui (a picture, an item's icon drawn from its template, a rounded rectangle
// of the style table with the button's pressed or disabled colours, a digit or a localized text)
// or as a rectangle of their colour, cut by their fill, and labels as text from the font. A label's
// text picture is kept and redrawn only when its text, markup, visible prefix or size changes;
// quads are batched per texture and the lists keep their storage, so a warm frame allocates
// nothing.
class UIRenderer {
 public:
  // Null, with the reason, when the font or the shaders are missing.
  static std::unique_ptr<UIRenderer> Create(const std::filesystem::path& spriteFolder,
                                            std::string* why);
  ~UIRenderer();
  UIRenderer(const UIRenderer&) = delete;
  UIRenderer& operator=(const UIRenderer&) = delete;

  // Draws the UI into the bound framebuffer.
  void Draw(const World& world, const UIScreen& screen);
  // How many label pictures were drawn from text since the start (a cache check for tests).
  std::uint64_t textRenders() const { return textRenders_; }
  // How many item icons were drawn from their templates since the start (each only once).
  int iconRenders() const { return icons_->renders(); }

 private:
  UIRenderer() = default;

  struct Vertex {
    glm::vec2 pixel;
    glm::vec2 uv;
    glm::vec4 colour;
  };
  struct Batch {
    unsigned texture = 0;
    int first = 0;
    int count = 0;
  };
  struct CachedText {
    std::string text;
    bool markup = true;
    std::optional<std::size_t> limit;
    int pixelSize = 0;
    unsigned texture = 0;
    glm::ivec2 size{0};
    std::uint64_t frame = 0;
  };
  struct CachedSprite {
    std::string atlas;
    std::string name;
    ui::SpriteSource source;
    unsigned texture = 0;   // a picture or an icon
    std::string shownText;  // a digit, or a text in `language`
    std::string language;
    unsigned words = 0;  // `shownText` drawn at `wordsPixels`
    glm::ivec2 wordsSize{0};
    int wordsPixels = 0;
    std::uint64_t frame = 0;
  };

  void AddSprite(const World& world, const ui::UISprite& sprite, const UIScreen& screen,
                 const PixelRect* clip);
  void AddLabel(const ui::UILabel& label, const UIScreen& screen, const PixelRect* clip);
  const CachedText& TextFor(const ui::UILabel& label, int pixelSize);
  CachedSprite& SpriteFor(const World& world, const ui::UISprite& sprite);
  void AddStyled(const ui::UISprite& sprite, const ui::SpriteStyle& style, const PixelRect& rect,
                 const UIScreen& screen, const PixelRect* clip);
  void AddWords(CachedSprite& cached, const PixelRect& rect, const glm::vec4& colour,
                const PixelRect* clip);
  // A rounded rectangle of `radius` pixels as nine quads of its mask.
  void AddRounded(const PixelRect& rect, float radius, const glm::vec4& colour,
                  const PixelRect* clip);
  // The quad over `rect` showing the picture from `uvMin` to `uvMax`, cut to `clip` if given.
  void AddQuad(unsigned texture, const PixelRect& rect, glm::vec2 uvMin, glm::vec2 uvMax,
               const glm::vec4& colour, const PixelRect* clip);
  void Flush(const UIScreen& screen);
  void Forget();

  std::unique_ptr<TextRaster> text_;
  std::unique_ptr<SpriteImages> images_;
  std::unique_ptr<ItemIconRenderer> icons_;
  RoundedMasks masks_;
  ui::SpriteStyles styles_;
  std::filesystem::path spriteFolder_;
  unsigned program_ = 0;
  int viewport_ = -1;
  unsigned vao_ = 0;
  unsigned vertexBuffer_ = 0;
  unsigned white_ = 0;
  ui::UIDrawList drawList_;
  std::vector<Vertex> vertices_;
  std::vector<Batch> batches_;
  std::unordered_map<const ui::UILabel*, CachedText> texts_;
  std::unordered_map<const ui::UISprite*, CachedSprite> sprites_;
  std::uint64_t frame_ = 0;
  std::uint64_t textRenders_ = 0;
};

}  // namespace engine::window
