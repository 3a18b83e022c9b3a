#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct _XDisplay;

namespace kestrom::e2e {

// An RGBA picture, top row first.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;

  const std::uint8_t* At(int x, int y) const { return &rgba[(y * width + x) * 4]; }
  bool WritePng(const std::string& file) const;
};

// The X display as a player's hands and eyes: pointer and keys only through XTest events, and
// the window's pixels as the X server holds them.
class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool open() const { return display_ != nullptr; }
  // The top-level window that the process `pid` shows, once it is mapped; 0 when there is none.
  unsigned long FindWindowOf(pid_t pid);
  // A left click at a window pixel.
  void Click(unsigned long window, int x, int y);
  // Types UTF-8 text by keys: each character gets a spare keycode mapped to its keysym (Unicode
  // keysyms for what is not Latin-1), all mapped before the first key goes down and restored
  // only once `read` says the window has taken every key: a key the window has not read yet
  // would be looked up in the restored mapping and lost. False when it never does.
  bool Type(std::string_view text, const std::function<bool()>& read);
  Picture Grab(unsigned long window);

 private:
  _XDisplay* display_ = nullptr;
};

}  // namespace kestrom::e2e
