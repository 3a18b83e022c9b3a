#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine::window {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  // A hidden window still draws (into its own framebuffer): screenshots and tests use it.
  bool hidden = false;
  std::string title = "Kestrom";
};

// Keys the window reports; the rest are ignored.
enum class WindowKey { Escape, Digit1, Digit3, Outlines };

// A mouse button or a touch going down or up at a window pixel, or (`moved`) the held pointer
// moving to it.
struct PointerEvent {
  glm::vec2 at{0.0f};
  bool down = false;
  bool moved = false;
};

// The mouse wheel turned with the pointer at a window pixel: positive notches away from the
// player.
struct WheelEvent {
  glm::vec2 at{0.0f};
  float notches = 0.0f;
};

// A key going down or up, by its lower-case name ("a", "space", "return", "backspace").
struct KeyChange {
  std::string key;
  bool down = false;
};

struct TextEdit {
  enum class Kind { Text, Backspace, Submit };
  Kind kind = Kind::Text;
  std::string text;
};

struct WindowInput {
  bool quit = false;
  std::vector<WindowKey> keys;
  std::vector<PointerEvent> pointer;
  std::vector<WheelEvent> wheel;
  std::vector<KeyChange> keyChanges;
  // Typing in the order it came: text (what an input method composed included), backspace and
  // return.
  std::vector<TextEdit> edits;
  // The window gained (true) or lost (false) the input focus.
  std::vector<bool> focus;
};

// An SDL2 window with an OpenGL 3.3 core context. Every frame draws into an offscreen
// framebuffer of the window's size, which a visible window then shows, so a hidden window's
// pixels are as defined as a shown one's.
class Window {
 public:
  // Null, with the reason in `why`, when there is no display or no usable OpenGL.
  static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* why);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  glm::ivec2 size() const { return {width_, height_}; }
  // Makes the offscreen framebuffer the drawing target and clears it.
  void BeginFrame();
  // Shows the frame (visible windows only).
  void Present();
  // Events since the last call.
  WindowInput Poll();
  // The drawn frame as RGBA, top row first.
  std::vector<std::uint8_t> ReadPixels() const;
  // Writes the drawn frame as a PNG; false when the file cannot be written.
  bool WriteScreenshot(const std::string& path) const;

 private:
  Window() = default;
  bool CreateFramebuffer(std::string* why);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  int width_ = 0;
  int height_ = 0;
  bool hidden_ = false;
  unsigned framebuffer_ = 0;
  unsigned colour_ = 0;
  unsigned depth_ = 0;
};

}  // namespace engine::window
