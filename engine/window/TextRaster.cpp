/*
 * Turns a string into one RGBA image. Layout splits the text into lines of runs, Render draws each
 * run with SDL_ttf and pastes the pieces on a transparent canvas, and FontAt supplies the font for
 * a pixel size. Open is the only way to get a raster: it picks the font file and starts SDL_ttf,
 * which the destructor stops again after closing the cached fonts.
 */
#include "engine/window/TextRaster.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/ui/Markup.h"

namespace engine::window {

namespace {

// Face 2 of the collection is Noto Sans CJK SC: simplified Chinese first, Latin included.
constexpr int kChineseFace = 2;
// FontAt clamps to this range, so a request for 3 pixels is drawn at 6 and one for 400 at 256.
constexpr int kSmallest = 6;
constexpr int kLargest = 256;

const char* const kFontCandidates[] = {
    "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",
    "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",
};

// A stretch of text that one SDL_ttf call can draw, since colour and style are fixed per call.
struct Run {
  std::string text;
  SDL_Color colour{255, 255, 255, 255};
  int style = TTF_STYLE_NORMAL;
};
using Line = std::vector<Run>;

// Anything that is not a hex digit counts as 0.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 0;
}

// Needs at least two characters: "8c" gives 8 * 16 + 12 = 140.
Uint8 HexByte(std::string_view two) {
  return static_cast<Uint8>(HexDigit(two[0]) * 16 + HexDigit(two[1]));
}

// Splits text into lines of runs that share a colour and a style.
std::vector<Line> Layout(std::string_view text, bool markup) {
  std::vector<Line> lines(1);
  // The bottom white is never popped, so a stray "[-]" leaves the text white and colours.back()
  // stays valid.
  std::vector<SDL_Color> colours{{255, 255, 255, 255}};
  int style = TTF_STYLE_NORMAL;
  // Reuses a last run that has no text yet, so adjacent tags leave no empty runs between them. It
  // also gives a new line its first run, which the lines.back().back() calls below rely on.
  const auto startRun = [&] {
    Line& line = lines.back();
    if (line.empty() || !line.back().text.empty()) line.emplace_back();
    line.back().colour = colours.back();
    line.back().style = style;
  };
  startRun();
  // Styles are bits, not a stack: after "[b][b]" a single "[/b]" ends bold. Colour and style both
  // carry over a line break.
  const auto setStyle = [&](int bit, bool on) {
    style = on ? (style | bit) : (style & ~bit);
    startRun();
  };
  for (std::size_t pos = 0; pos < text.size();) {
    if (text[pos] == '\n') {
      lines.emplace_back();
      startRun();
      ++pos;
      continue;
    }
    const std::size_t tag = markup ? ui::markup::TagLengthAt(text, pos) : 0;
    if (tag == 0) {
      lines.back().back().text += text[pos++];
      continue;
    }
    const std::string_view t = text.substr(pos, tag);
    pos += tag;
    if (t == "[[]") {
      lines.back().back().text += '[';
    } else if (t == "[-]") {
      if (colours.size() > 1) colours.pop_back();
      // For "a[ff0000]b[-]c" this yields three runs: a in white, b in red, c in white.
      startRun();
    } else if (t.size() == 8 || t.size() == 10) {
      // The lengths are those of "[rrggbb]" and "[rrggbbaa]". A short link tag such as "[url=ab]"
      // also has 8 characters and must be passed over before its letters are read as hex.
      if (t.starts_with("[url=")) continue;
      SDL_Color c{HexByte(t.substr(1, 2)), HexByte(t.substr(3, 2)), HexByte(t.substr(5, 2)), 255};
      if (t.size() == 10) c.a = HexByte(t.substr(7, 2));
      colours.push_back(c);
      startRun();
    } else if (t == "[b]" || t == "[/b]") {
      setStyle(TTF_STYLE_BOLD, t == "[b]");
    } else if (t == "[i]" || t == "[/i]") {
      setStyle(TTF_STYLE_ITALIC, t == "[i]");
    } else if (t == "[u]" || t == "[/u]") {
      setStyle(TTF_STYLE_UNDERLINE, t == "[u]");
    } else if (t == "[s]" || t == "[/s]") {
      setStyle(TTF_STYLE_STRIKETHROUGH, t == "[s]");
    }
    // Links and sub/superscript draw as plain text.
  }
  return lines;
}

struct SurfaceDeleter {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

}  // namespace

std::unique_ptr<TextRaster> TextRaster::Open(std::string* why) {
  std::string path;
  // A non-empty environment variable wins over the candidates and is not checked for existence
  // here; a bad path shows up at the trial open below. The file needs a face at index 2, the one
  // FontAt opens.
  if (const char* chosen = std::getenv("KESTROM_FONT"); chosen && *chosen) {
    path = chosen;
  } else {
    for (const char* candidate : kFontCandidates) {
      // The error_code overload keeps an unreadable folder from throwing.
      std::error_code error;
      if (std::filesystem::exists(candidate, error)) {
        path = candidate;
        break;
      }
    }
  }
  if (path.empty()) {
    if (why)
      *why =
          "no font: Noto Sans CJK is not installed (scripts/install-deps installs fonts-noto-cjk)";
    return nullptr;
  }
  if (TTF_Init() != 0) {
    if (why) *why = std::string("the font library did not start: ") + TTF_GetError();
    return nullptr;
  }
  // Created only once TTF_Init has succeeded, because the destructor calls TTF_Quit, also when the
  // trial open fails.
  std::unique_ptr<TextRaster> raster(new TextRaster());
  raster->fontPath_ = path;
  if (!raster->FontAt(16)) {
    if (why) *why = "no font: " + path + " cannot be opened: " + TTF_GetError();
    return nullptr;
  }
  return raster;
}

TextRaster::~TextRaster() {
  for (auto& [size, font] : fonts_) {
    if (font) TTF_CloseFont(font);
  }
  TTF_Quit();
}

_TTF_Font* TextRaster::FontAt(int pixelSize) {
  // Clamping comes before the lookup, so sizes 300 and 256 share one cache entry.
  pixelSize = std::clamp(pixelSize, kSmallest, kLargest);
  const auto known = fonts_.find(pixelSize);
  if (known != fonts_.end()) return known->second;
  TTF_Font* font = TTF_OpenFontIndex(fontPath_.c_str(), pixelSize, kChineseFace);
  if (!font) LogError("TextRaster: {} at {} px: {}", fontPath_, pixelSize, TTF_GetError());
  // A failed open is stored as null too, so its error is logged once per size.
  fonts_[pixelSize] = font;
  return font;
}

RasterImage TextRaster::Render(std::string_view text, bool markup, int pixelSize) {
  RasterImage image;
  TTF_Font* font = FontAt(pixelSize);
  if (!font || text.empty()) return image;
  const int lineHeight = TTF_FontLineSkip(font);

  std::vector<std::vector<Surface>> drawn;
  std::vector<int> widths;
  for (const Line& line : Layout(text, markup)) {
    auto& surfaces = drawn.emplace_back();
    int width = 0;
    for (const Run& run : line) {
      if (run.text.empty()) continue;
      // The font object is shared through the cache, so the style is set for each run and put back
      // to normal after the last.
      TTF_SetFontStyle(font, run.style);
      Surface s(TTF_RenderUTF8_Blended(font, run.text.c_str(), run.colour));
      if (!s) continue;
      width += s->w;
      surfaces.push_back(std::move(s));
    }
    // A line without text still gets an entry, which keeps widths parallel to drawn and the blank
    // line's height in the image: "a\n\nb" with a 20 pixel line skip is 60 high.
    widths.push_back(width);
  }
  TTF_SetFontStyle(font, TTF_STYLE_NORMAL);

  // Layout returns at least one line, so widths is never empty here.
  image.width = *std::max_element(widths.begin(), widths.end());
  image.height = lineHeight * static_cast<int>(drawn.size());
  if (image.width <= 0 || image.height <= 0) return {};
  Surface canvas(
      SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32));
  if (!canvas) return {};
  SDL_FillRect(canvas.get(), nullptr, 0);
  for (std::size_t l = 0; l < drawn.size(); ++l) {
    int x = (image.width - widths[l]) / 2;
    for (const Surface& s : drawn[l]) {
      // Copies colour and alpha as they are. Blending onto the transparent canvas would multiply
      // the colours by their alpha and darken the glyph edges once the image is blended on screen.
      SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
      SDL_Rect at{x, static_cast<int>(l) * lineHeight, s->w, s->h};
      SDL_BlitSurface(s.get(), nullptr, canvas.get(), &at);
      x += s->w;
    }
  }
  image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
  SDL_LockSurface(canvas.get());
  // Copied row by row because the surface's pitch may be wider than width * 4, while rgba is
  // tightly packed.
  for (int y = 0; y < image.height; ++y) {
    std::memcpy(image.rgba.data() + static_cast<std::size_t>(y) * image.width * 4,
                static_cast<const std::uint8_t*>(canvas->pixels) + y * canvas->pitch,
                static_cast<std::size_t>(image.width) * 4);
  }
  SDL_UnlockSurface(canvas.get());
  return image;
}

}  // namespace engine::window
