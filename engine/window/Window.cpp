/*
 * Opens an SDL window with an OpenGL context, draws frames into an offscreen framebuffer and
 * gathers input. A frame runs from BeginFrame, which binds and clears that framebuffer, through
 * the drawing to Present, which copies it to a visible window. ReadPixels and WriteScreenshot read
 * the same framebuffer, so they work whether or not the window is shown. Poll empties SDL's event
 * queue into one WindowInput. Drawing and reading need the context that Open made.
 */
#include "engine/window/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace engine::window {

namespace {

// A variable that is set but empty counts as no display.
bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

constexpr const char* kNoDisplayHint =
    "no display: set DISPLAY to a running X server, or run under xvfb-run";

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* why) {
  // Hidden windows need a display as well. Nothing has been started yet, so there is nothing to
  // undo.
  if (!HasDisplay()) {
    if (why) *why = kNoDisplayHint;
    return nullptr;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    if (why) *why = std::string("no display: ") + SDL_GetError() + " (try xvfb-run)";
    return nullptr;
  }
  // Created only after SDL's video started, because the destructor shuts it down once. From here
  // each early return lets the destructor release whatever exists so far.
  std::unique_ptr<Window> w(new Window());
  w->width_ = options.width;
  w->height_ = options.height;
  w->hidden_ = options.hidden;
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  const Uint32 flags = SDL_WINDOW_OPENGL | (options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN);
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
  if (!w->window_) {
    if (why) *why = std::string("the window could not open: ") + SDL_GetError();
    return nullptr;
  }
  w->context_ = SDL_GL_CreateContext(w->window_);
  if (!w->context_) {
    if (why) *why = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
    return nullptr;
  }
  // Swapping does not wait for the display's refresh, so Present does not pace the frames.
  SDL_GL_SetSwapInterval(0);
  SDL_DisableScreenSaver();  // the screen is kept awake while a battle plays
  // Makes SDL send the text events that Poll turns into Text edits.
  SDL_StartTextInput();
  if (!w->CreateFramebuffer(why)) return nullptr;
  return w;
}

// The storage takes the size fixed in Open. On failure the names stay in the fields for the
// destructor to delete.
bool Window::CreateFramebuffer(std::string* why) {
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glGenRenderbuffers(1, &colour_);
  glBindRenderbuffer(GL_RENDERBUFFER, colour_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
  glGenRenderbuffers(1, &depth_);
  glBindRenderbuffer(GL_RENDERBUFFER, depth_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    if (why) *why = "the offscreen framebuffer is incomplete";
    return false;
  }
  return true;
}

Window::~Window() {
  // The framebuffer objects can only be deleted while their context lives, so they go first, then
  // the context, the window and the video subsystem. The checks cover a window that Open gave up
  // on halfway.
  if (context_) {
    if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
    if (colour_) glDeleteRenderbuffers(1, &colour_);
    if (depth_) glDeleteRenderbuffers(1, &depth_);
    SDL_GL_DeleteContext(context_);
  }
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::BeginFrame() {
  // Bound anew each frame, since Present leaves the window's own buffer as the drawing target.
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, width_, height_);
  glClearColor(0.08f, 0.09f, 0.12f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void Window::Present() {
  // A hidden window's frame just stays in the offscreen framebuffer, ready to be read.
  if (hidden_) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Both rectangles have the same size, so pixels are copied one to one without scaling.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  SDL_GL_SwapWindow(window_);
}

namespace {

// Keys without a WindowKey give nothing here, but Poll still reports them by name in keyChanges.
std::optional<WindowKey> ControlKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
      return WindowKey::Escape;
    case SDLK_1:
      return WindowKey::Digit1;
    case SDLK_3:
      return WindowKey::Digit3;
    case SDLK_c:
      return WindowKey::Outlines;
    default:
      return std::nullopt;
  }
}

std::string KeyName(SDL_Keycode key) {
  std::string name = SDL_GetKeyName(key);
  // tolower is undefined for negative values, which the bytes of a non-ASCII key name can be where
  // char is signed; hence the unsigned cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

}  // namespace

// Order is kept within each list of the result but not between lists: a click and a key press in
// the same call cannot be put in sequence.
WindowInput Window::Poll() {
  WindowInput input;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT:
        input.quit = true;
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        if (event.key.repeat) {
          // A held backspace goes on deleting; other repeats are not new presses.
          if (event.key.keysym.sym == SDLK_BACKSPACE)
            input.edits.push_back({TextEdit::Kind::Backspace, {}});
          break;
        }
        // Reported for presses and releases alike; everything after the next line is for presses
        // only.
        input.keyChanges.push_back({KeyName(event.key.keysym.sym), down});
        if (!down) break;
        if (const auto control = ControlKey(event.key.keysym.sym)) input.keys.push_back(*control);
        if (event.key.keysym.sym == SDLK_BACKSPACE)
          input.edits.push_back({TextEdit::Kind::Backspace, {}});
        if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
          input.edits.push_back({TextEdit::Kind::Submit, {}});
        break;
      }
      case SDL_TEXTINPUT:
        input.edits.push_back({TextEdit::Kind::Text, event.text.text});
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // Touches arrive below as finger events; SDL's mouse copies of them are skipped.
        if (event.button.button != SDL_BUTTON_LEFT || event.button.which == SDL_TOUCH_MOUSEID)
          break;
        input.pointer.push_back(
            {{static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
             event.type == SDL_MOUSEBUTTONDOWN});
        break;
      case SDL_MOUSEMOTION:
        // Motion without the left button held is dropped, so hovering produces no pointer events.
        if (!(event.motion.state & SDL_BUTTON_LMASK) || event.motion.which == SDL_TOUCH_MOUSEID)
          break;
        input.pointer.push_back(
            {{static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}, true, true});
        break;
      case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed values; the sign is turned back so that positive keeps
        // one meaning.
        const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        input.wheel.push_back(
            {{static_cast<float>(event.wheel.mouseX), static_cast<float>(event.wheel.mouseY)},
             flip * static_cast<float>(event.wheel.y)});
        break;
      }
      case SDL_FINGERMOTION:
        // A finger only moves while it touches, so this is always a held move, like a mouse drag.
        input.pointer.push_back({{event.tfinger.x * static_cast<float>(width_),
                                  event.tfinger.y * static_cast<float>(height_)},
                                 true,
                                 true});
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERUP:
        // Touches come in 0..1 of the window.
        input.pointer.push_back({{event.tfinger.x * static_cast<float>(width_),
                                  event.tfinger.y * static_cast<float>(height_)},
                                 event.type == SDL_FINGERDOWN});
        break;
      case SDL_WINDOWEVENT:
        // Each change is kept in order, so losing and regaining focus between two calls gives
        // false, then true.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) input.focus.push_back(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.focus.push_back(false);
        break;
      default:
        break;
    }
  }
  return input;
}

std::vector<std::uint8_t> Window::ReadPixels() const {
  const std::size_t row = static_cast<std::size_t>(width_) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height_));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  // Rows come without padding, as the row arithmetic below expects.
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  std::vector<std::uint8_t> topDown(bottomUp.size());
  for (int y = 0; y < height_; ++y) {
    // OpenGL's first row is the bottom one: at height 720, output row 0 copies row 719 and output
    // row 719 copies row 0.
    std::memcpy(topDown.data() + static_cast<std::size_t>(y) * row,
                bottomUp.data() + static_cast<std::size_t>(height_ - 1 - y) * row, row);
  }
  return topDown;
}

bool Window::WriteScreenshot(const std::string& path) const {
  const std::vector<std::uint8_t> pixels = ReadPixels();
  return stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4) != 0;
}

}  // namespace engine::window
