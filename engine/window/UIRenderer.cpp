/*
 * Draws the UI over the current frame with one shader and one streamed vertex buffer. Draw walks
 * the draw list in order, the Add methods turn each widget into textured quads in window pixels,
 * and AddQuad appends those to vertices_ and batches_ for Flush to submit. Text images and
 * resolved sprites are cached per widget and stamped with the frame that used them; Forget then
 * drops entries with an older stamp. It must run after Flush, as the batches hold bare texture
 * names. Creation, drawing and destruction need the OpenGL context current.
 */
#include "engine/window/UIRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/ItemIcons.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Markup.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/Utf8.h"
#include "engine/window/GlProgram.h"

namespace engine::window {

namespace {

// Maps window pixels, with y down from the top left, to clip space. In an 800 x 600 viewport,
// pixel (400, 150) becomes (0, 0.5).
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 pixel;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 colour;
uniform vec2 viewport;
out vec2 imageUv;
out vec4 tint;
void main() {
  imageUv = uv;
  tint = colour;
  gl_Position = vec4(pixel.x / viewport.x * 2.0 - 1.0, 1.0 - pixel.y / viewport.y * 2.0, 0.0, 1.0);
}
)";

// Everything goes through this one product; plain rectangles sample a white texture, so the tint
// comes out unchanged.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 imageUv;
in vec4 tint;
uniform sampler2D image;
out vec4 fragColour;
void main() {
  fragColour = texture(image, imageUv) * tint;
}
)";

// Takes tightly packed RGBA rows, the first of which lands at v = 0. The caller owns the texture,
// which is left bound.
unsigned UploadTexture(int width, int height, const std::uint8_t* rgba) {
  unsigned texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  // Clamping stops linear filtering from mixing in the opposite edge at the border of a quad.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace

// Text, shader and icon renderer are required, and a failure in one returns null through the
// destructor, which is why that tests its handles. A missing style table is only logged.
std::unique_ptr<UIRenderer> UIRenderer::Create(const std::filesystem::path& spriteFolder,
                                               std::string* why) {
  std::unique_ptr<UIRenderer> r(new UIRenderer());
  r->text_ = TextRaster::Open(why);
  if (!r->text_) return nullptr;
  r->program_ = BuildProgram(kVertexShader, kFragmentShader, why);
  if (!r->program_) return nullptr;
  r->viewport_ = glGetUniformLocation(r->program_, "viewport");
  r->images_ = std::make_unique<SpriteImages>(spriteFolder);
  r->icons_ = ItemIconRenderer::Create(why);
  if (!r->icons_) return nullptr;
  r->spriteFolder_ = spriteFolder;
  if (!r->styles_.LoadFile(spriteFolder / "styles.json"))
    LogInfo("no style table in {}: named sprites need pictures", spriteFolder.string());

  glGenVertexArrays(1, &r->vao_);
  glBindVertexArray(r->vao_);
  glGenBuffers(1, &r->vertexBuffer_);
  glBindBuffer(GL_ARRAY_BUFFER, r->vertexBuffer_);
  glEnableVertexAttribArray(0);
  // The vertex array remembers the buffer bound at this call, so the buffer has to be bound first.
  // The three attributes must match the shader's locations and the Vertex fields.
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, pixel)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                        reinterpret_cast<const void*>(offsetof(Vertex, colour)));
  glBindVertexArray(0);

  const std::uint8_t white[4] = {255, 255, 255, 255};
  r->white_ = UploadTexture(1, 1, white);
  return r;
}

UIRenderer::~UIRenderer() {
  frame_ = ~std::uint64_t{0};
  Forget();  // every cached picture is older than this
  images_.reset();
  if (white_) glDeleteTextures(1, &white_);
  if (vertexBuffer_) glDeleteBuffers(1, &vertexBuffer_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
  if (program_) glDeleteProgram(program_);
}

// Adds one rectangle, cut to `clip` when given. Empty or fully transparent quads are dropped
// first, which also keeps the divisions by whole.size() away from zero.
void UIRenderer::AddQuad(unsigned texture, const PixelRect& whole, glm::vec2 uvMin, glm::vec2 uvMax,
                         const glm::vec4& colour, const PixelRect* clip) {
  if (colour.w <= 0.0f || whole.size().x <= 0.0f || whole.size().y <= 0.0f) return;
  PixelRect rect = whole;
  if (clip) {
    rect.min = glm::max(whole.min, clip->min);
    rect.max = glm::min(whole.max, clip->max);
    if (rect.size().x <= 0.0f || rect.size().y <= 0.0f) return;
  }
  // What is cut away takes its share of the picture with it.
  const glm::vec2 uvLow = uvMin + (rect.min - whole.min) / whole.size() * (uvMax - uvMin);
  const glm::vec2 uvHigh = uvMin + (rect.max - whole.min) / whole.size() * (uvMax - uvMin);
  const Vertex corners[4] = {{rect.min, uvLow, colour},
                             {{rect.max.x, rect.min.y}, {uvHigh.x, uvLow.y}, colour},
                             {rect.max, uvHigh, colour},
                             {{rect.min.x, rect.max.y}, {uvLow.x, uvHigh.y}, colour}};
  // Only the latest batch can grow. Joining an earlier one with the same texture would change what
  // lies on top, so textures A, A, B, A make three batches of 12, 6 and 6 vertices.
  if (batches_.empty() || batches_.back().texture != texture) {
    batches_.push_back({texture, static_cast<int>(vertices_.size()), 0});
  }
  // Two triangles that share the diagonal from corner 0 to corner 2.
  for (const int i : {0, 1, 2, 0, 2, 3}) vertices_.push_back(corners[i]);
  batches_.back().count += 6;
}

// Returns the sprite's cache entry, resolved again when it is new or its names changed. The key is
// an address, which a later sprite may reuse, so the names are compared on every call. A frame of
// 0 marks an entry just made.
UIRenderer::CachedSprite& UIRenderer::SpriteFor(const World& world, const ui::UISprite& sprite) {
  CachedSprite& cached = sprites_[&sprite];
  if (cached.frame == 0 || cached.atlas != sprite.atlas() || cached.name != sprite.spriteName()) {
    cached.atlas = sprite.atlas();
    cached.name = sprite.spriteName();
    cached.source = ui::ResolveSprite(cached.atlas, cached.name, spriteFolder_, styles_,
                                      world.GetService<ui::ItemIcons>());
    // This texture is borrowed from the icon or picture cache, so it is overwritten without a
    // delete; `words` belongs to the entry and must be deleted before it is zeroed.
    cached.texture = 0;
    cached.shownText = cached.source.text;
    cached.language.clear();
    if (cached.words) glDeleteTextures(1, &cached.words);
    cached.words = 0;
    switch (cached.source.kind) {
      case ui::SpriteSourceKind::ItemIcon:
        // Without a Resources service the texture stays 0 and the sprite falls back to a coloured
        // rectangle. It is not tried again until the names change or the entry is dropped.
        if (const auto* resources = world.GetService<Resources>())
          cached.texture = icons_->Texture(resources->folder(), *cached.source.icon);
        break;
      case ui::SpriteSourceKind::Picture:
      case ui::SpriteSourceKind::None:  // SpriteImages says once that it has no picture
        cached.texture = images_->Texture(cached.atlas, cached.name);
        break;
      default:
        break;
    }
  }
  // A text follows the language; the comparison allocates nothing while it stays.
  if (cached.source.kind == ui::SpriteSourceKind::Text) {
    if (const auto* localization = world.GetService<ui::Localization>();
        localization && (cached.frame == 0 || localization->language() != cached.language)) {
      cached.language = localization->language();
      cached.shownText = localization->Get(cached.source.text);
      if (cached.words) glDeleteTextures(1, &cached.words);
      // A zero here makes AddWords render the new text. Without a Localization service the source
      // text itself is shown.
      cached.words = 0;
    }
  }
  // Stamped last, because both tests above read frame 0 as new.
  cached.frame = frame_;
  return cached;
}

// Draws a rounded rectangle as a grid of nine quads over one mask: corners keep their size while
// edges and middle stretch. With radius 8, a rectangle 100 wide is split into columns of 8, 84 and
// 8 pixels.
void UIRenderer::AddRounded(const PixelRect& rect, float radius, const glm::vec4& colour,
                            const PixelRect* clip) {
  const glm::vec2 size = rect.size();
  // The radius is held to half the shorter side, so a 16 pixel high bar with radius 20 gets round
  // ends of 8.
  const float fits = std::min({radius, size.x * 0.5f, size.y * 0.5f});
  const int r = std::clamp(static_cast<int>(std::lround(fits)), 0, RoundedMasks::kMaxRadius);
  if (r == 0) {
    AddQuad(white_, rect, {0.0f, 0.0f}, {1.0f, 1.0f}, colour, clip);
    return;
  }
  const unsigned mask = masks_.Texture(r);
  const float n = static_cast<float>(RoundedMasks::Size(r));
  const float edge = static_cast<float>(r);
  const float xs[4] = {rect.min.x, rect.min.x + edge, rect.max.x - edge, rect.max.x};
  const float ys[4] = {rect.min.y, rect.min.y + edge, rect.max.y - edge, rect.max.y};
  // The two texels between the corner parts are what the middle row and column stretch.
  const float uvs[4] = {0.0f, edge / n, (edge + 2.0f) / n, 1.0f};
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) {
      // Each cell is clipped on its own and empty ones are dropped by AddQuad. All share the mask
      // texture, so they add at most one batch.
      AddQuad(mask, {{xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}}, {uvs[i], uvs[j]},
              {uvs[i + 1], uvs[j + 1]}, colour, clip);
    }
  }
}

// Draws a style-table look in the colours of the button's state. Disabled is tested before
// pressed, and a sprite without a button uses the normal colours.
void UIRenderer::AddStyled(const ui::UISprite& sprite, const ui::SpriteStyle& style,
                           const PixelRect& rect, const UIScreen& screen, const PixelRect* clip) {
  const auto* button = sprite.object().GetComponent<ui::UIButton>();
  const bool disabled = button && !button->isEnabled();
  const ui::StyleColours& colours = disabled                      ? style.disabled
                                    : button && button->pressed() ? style.pressed
                                                                  : style.normal;
  glm::vec4 tint = sprite.color();
  // A greyed button loses its own colour too, so it never reads as usable.
  if (disabled)
    tint = glm::vec4(glm::vec3(0.3f * tint.x + 0.59f * tint.y + 0.11f * tint.z), tint.w);
  // Style lengths are in UI units: at 2 units per pixel a radius of 12 becomes 6 pixels. A scale
  // that is not positive counts as 1.
  const float perPixel = screen.unitsPerPixel > 0.0f ? screen.unitsPerPixel : 1.0f;
  const float radius = style.radius / perPixel;
  const float border =
      std::min(style.borderWidth / perPixel, std::min(rect.size().x, rect.size().y) * 0.5f);
  // The fill takes the sprite's colour; the border keeps its own, so it shows on any fill.
  const glm::vec4 borderColour = colours.border * glm::vec4(1.0f, 1.0f, 1.0f, tint.w);
  const glm::vec4 fillColour = colours.fill * tint;
  if (border > 0.0f && borderColour.w > 0.0f) {
    // The border is a full shape in its own colour with the fill laid on top, so this order
    // matters. Taking the border off the inner radius keeps the two curves concentric.
    AddRounded(rect, radius, borderColour, clip);
    const PixelRect inner{rect.min + glm::vec2(border), rect.max - glm::vec2(border)};
    AddRounded(inner, std::max(radius - border, 0.0f), fillColour, clip);
  } else {
    AddRounded(rect, radius, fillColour, clip);
  }
}

// Draws a digit or text sprite centred in its rectangle, at three quarters of the height: 40
// pixels high gives 30 pixel text. Below 4 pixels nothing is drawn.
void UIRenderer::AddWords(CachedSprite& cached, const PixelRect& rect, const glm::vec4& colour,
                          const PixelRect* clip) {
  const int pixels = std::clamp(static_cast<int>(std::lround(rect.size().y * 0.75f)), 0, 256);
  if (pixels < 4 || cached.shownText.empty()) return;
  // Rendered again only when SpriteFor cleared the words or the pixel size changed.
  if (!cached.words || cached.wordsPixels != pixels) {
    if (cached.words) glDeleteTextures(1, &cached.words);
    cached.words = 0;
    // Plain text: a digit or a table text is never markup.
    const RasterImage image = text_->Render(cached.shownText, false, pixels);
    cached.wordsPixels = pixels;
    cached.wordsSize = {image.width, image.height};
    if (image.width > 0 && image.height > 0)
      cached.words = UploadTexture(image.width, image.height, image.rgba.data());
  }
  if (!cached.words) return;
  const glm::vec2 half = glm::vec2(cached.wordsSize) * 0.5f;
  // A whole-pixel corner lines texels up with screen pixels, so linear filtering does not blur the
  // glyphs.
  const glm::vec2 corner = glm::floor(rect.centre() - half);
  AddQuad(cached.words, {corner, corner + glm::vec2(cached.wordsSize)}, {0.0f, 0.0f}, {1.0f, 1.0f},
          colour, clip);
}

// Picks the drawing method by the kind of source. Cases that break, having nothing better to draw,
// end at the plain quad at the bottom.
void UIRenderer::AddSprite(const World& world, const ui::UISprite& sprite, const UIScreen& screen,
                           const PixelRect* clip) {
  CachedSprite& cached = SpriteFor(world, sprite);
  const PixelRect whole = screen.RectOf(sprite);
  PixelRect rect = whole;
  // A fill shows the left part of the sprite, as a cool-down or a health bar does.
  const float fill = sprite.fillAmount();
  // The uv range of the last quad is cut by the same share: a fill of 0.4 on a 200 pixel sprite
  // draws 80 pixels showing uv 0 to 0.4, so the picture is cropped and not squeezed.
  rect.max.x = rect.min.x + rect.size().x * fill;
  switch (cached.source.kind) {
    case ui::SpriteSourceKind::Style:
      AddStyled(sprite, *cached.source.style, rect, screen, clip);
      return;
    case ui::SpriteSourceKind::NoName:
      // A button's sprite without a picture is the style table's button.
      if (const ui::SpriteStyle* button = styles_.ButtonStyle();
          button && sprite.object().GetComponent<ui::UIButton>()) {
        AddStyled(sprite, *button, rect, screen, clip);
        return;
      }
      break;
    case ui::SpriteSourceKind::Digit:
    case ui::SpriteSourceKind::Text:
      // Words get the whole rectangle, so a partial fill neither cuts nor moves them.
      AddWords(cached, whole, sprite.color(), clip);
      return;
    case ui::SpriteSourceKind::ItemIcon:
      if (cached.texture) {
        // Square in the middle of its rectangle, upright (an offscreen picture starts at the
        // bottom), in its own colours.
        const float side = std::min(whole.size().x, whole.size().y);
        // In a 60 x 40 rectangle the icon is 40 square and starts 10 pixels in from the left.
        const glm::vec2 corner = whole.centre() - glm::vec2(side * 0.5f);
        AddQuad(cached.texture, {corner, corner + glm::vec2(side)}, {0.0f, 1.0f}, {1.0f, 0.0f},
                {1.0f, 1.0f, 1.0f, sprite.color().w}, clip);
        return;
      }
      break;
    default:
      break;
  }
  AddQuad(cached.texture ? cached.texture : white_, rect, {0.0f, 0.0f}, {fill, 1.0f},
          sprite.color(), clip);
}

// Returns the label's text image, rendering only when an input of the image changed. Colour is not
// among them, since it is applied as a tint; a changed tint costs no new render.
const UIRenderer::CachedText& UIRenderer::TextFor(const ui::UILabel& label, int pixelSize) {
  CachedText& cached = texts_[&label];
  const bool same = cached.frame != 0 && cached.text == label.text() &&
                    cached.markup == label.markup() && cached.limit == label.visibleLimit() &&
                    cached.pixelSize == pixelSize;
  // Stamped after `same` has read the old value, and before the early return, so a reused text
  // also survives Forget.
  cached.frame = frame_;
  if (same) return cached;
  cached.text = label.text();
  cached.markup = label.markup();
  cached.limit = label.visibleLimit();
  cached.pixelSize = pixelSize;
  std::string_view shown = cached.text;
  if (cached.limit) {
    shown = cached.markup ? ui::markup::VisiblePrefix(shown, *cached.limit)
                          : ui::utf8::Prefix(shown, *cached.limit);
  }
  const RasterImage image = text_->Render(shown, cached.markup, pixelSize);
  // Counts real renders only; cache hits return before this.
  ++textRenders_;
  if (cached.texture) glDeleteTextures(1, &cached.texture);
  cached.texture = 0;
  cached.size = {image.width, image.height};
  if (image.width > 0 && image.height > 0)
    cached.texture = UploadTexture(image.width, image.height, image.rgba.data());
  return cached;
}

void UIRenderer::AddLabel(const ui::UILabel& label, const UIScreen& screen, const PixelRect* clip) {
  const float perPixel = screen.unitsPerPixel > 0.0f ? screen.unitsPerPixel : 1.0f;
  const float scale = label.object().lossyScale().y;
  // Font size 24 with a y scale of 0.5 at 2 units per pixel asks for 6 pixels.
  const float pixels = label.fontSize() * scale / perPixel;
  if (!(pixels >= 1.0f)) return;  // too small to read, or not a number
  const CachedText& text = TextFor(label, static_cast<int>(std::lround(pixels)));
  // An empty or failed render leaves no texture, so there is nothing to draw.
  if (!text.texture) return;
  const glm::vec2 centre = screen.RectOf(label).centre();
  const glm::vec2 half = glm::vec2(text.size) * 0.5f;
  // The quad takes the image's own size, not the label's rectangle. Long text may therefore reach
  // past the label and is cut only by `clip`.
  AddQuad(text.texture,
          {glm::floor(centre - half), glm::floor(centre - half) + glm::vec2(text.size)},
          {0.0f, 0.0f}, {1.0f, 1.0f}, label.color(), clip);
}

// Submits the collected quads in one upload and one draw call per batch. Blending is switched off
// afterwards, but the depth test stays off, so later 3D drawing has to enable it.
void UIRenderer::Flush(const UIScreen& screen) {
  if (vertices_.empty()) return;
  glDisable(GL_DEPTH_TEST);
  glEnable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1.0 gives 0.5 + 0.5
  // = 1.0, where the colour factors would give 0.75.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glUseProgram(program_);
  glUniform2f(viewport_, static_cast<float>(screen.viewport.x),
              static_cast<float>(screen.viewport.y));
  glBindVertexArray(vao_);
  // The vertex array does not carry the GL_ARRAY_BUFFER binding, so the upload needs its own bind.
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)),
               vertices_.data(), GL_STREAM_DRAW);
  // The sampler uniform is never set and keeps its default, unit 0.
  glActiveTexture(GL_TEXTURE0);
  for (const Batch& batch : batches_) {
    glBindTexture(GL_TEXTURE_2D, batch.texture);
    glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
  }
  glBindVertexArray(0);
  glDisable(GL_BLEND);
}

// Drops cache entries whose stamp is not the current frame. The destructor moves frame_ to the
// largest value first, which empties both caches.
void UIRenderer::Forget() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (it->second.frame == frame_) {
      ++it;
      continue;
    }
    if (it->second.texture) glDeleteTextures(1, &it->second.texture);
    // Erasing ends the old iterator, so the loop goes on from the one that erase returns.
    it = texts_.erase(it);
  }
  // Pictures belong to SpriteImages and icons to the icon renderer; a sprite's words are its own.
  std::erase_if(sprites_, [this](auto& entry) {
    if (entry.second.frame == frame_) return false;
    if (entry.second.words) glDeleteTextures(1, &entry.second.words);
    return true;
  });
}

// Runs one UI frame. The counter moves first, so entries touched below carry the new stamp and
// outlive the Forget at the end. Both lists are refilled from empty each time.
void UIRenderer::Draw(const World& world, const UIScreen& screen) {
  ++frame_;
  vertices_.clear();
  batches_.clear();
  drawList_.Build(world);
  for (const ui::UIDrawList::Item& item : drawList_.items()) {
    PixelRect clip;
    if (item.clip) {
      const glm::vec2 a = screen.ToPixels(glm::vec3(item.clip->min, 0.0f));
      const glm::vec2 b = screen.ToPixels(glm::vec3(item.clip->max, 0.0f));
      // Conversion to pixels can swap which corner is the smaller, so the rectangle is sorted
      // again: (10, 300) and (200, 100) become (10, 100) to (200, 300).
      clip = {glm::min(a, b), glm::max(a, b)};
    }
    const PixelRect* cut = item.clip ? &clip : nullptr;
    // Widgets that are neither sprites nor labels add nothing.
    if (const auto* sprite = dynamic_cast<const ui::UISprite*>(item.widget)) {
      AddSprite(world, *sprite, screen, cut);
    } else if (const auto* label = dynamic_cast<const ui::UILabel*>(item.widget)) {
      AddLabel(*label, screen, cut);
    }
  }
  Flush(screen);
  // Labels and sprites that were not drawn (hidden or gone) let their pictures go.
  Forget();
}

}  // namespace engine::window
