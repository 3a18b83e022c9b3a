/*
 * Drives a window through X11: finds it by process id, sends pointer and key events through XTest,
 * and reads its pixels back into a Picture. All methods share one display connection, which must
 * have opened before any of them is called. FindWindowOf supplies the window id that Click and
 * Grab take, while Type names no window and its keys go wherever the X server's focus is. Requests
 * sit in Xlib's buffer until they are flushed or synced, so the input methods flush before each
 * pause.
 */
#include "XSession.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <chrono>
#include <cstring>
#include <map>
#include <thread>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace kestrom::e2e {

namespace {

void Pause(int milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// Decodes UTF-8: the lead byte gives the length, and each following byte adds six bits. For the
// bytes C3 A9 the length is 2, C3 & 1F is 3, and 3 << 6 | 29 gives E9, the letter é. Text that
// ends inside a sequence yields what was gathered so far.
std::vector<char32_t> CodePoints(std::string_view text) {
  std::vector<char32_t> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const int length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
    char32_t cp = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length && i + k < text.size(); ++k) {
      cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// Printable Latin-1 characters are their own keysyms; the rest take X11's Unicode form. U+00E9
// stays E9, while U+0416 becomes 01000416.
KeySym KeySymOf(char32_t cp) {
  if ((cp >= 0x20 && cp <= 0x7E) || (cp >= 0xA0 && cp <= 0xFF)) return cp;
  return 0x01000000 | cp;
}

bool WindowPid(Display* display, Window window, pid_t* pid) {
  // True asks only for an existing atom: if no client has ever set this property on the server,
  // there is nothing to look up.
  const Atom property = XInternAtom(display, "_NET_WM_PID", True);
  if (property == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, window, property, 0, 1, False, XA_CARDINAL, &type, &format,
                         &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  const bool found = count == 1 && format == 32;
  // Xlib hands back 32-bit properties as an array of long, which is 8 bytes on 64-bit Linux, hence
  // the cast to unsigned long rather than to a 32-bit type.
  if (found) *pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
  XFree(data);
  return found;
}

// A window can go between listing it and reading it (the game closing its window as the next one
// starts); Xlib's default handler would end the test for that, so an error only fails the call.
int IgnoreXError(Display*, XErrorEvent*) {
  return 0;
}

}  // namespace

bool Picture::WritePng(const std::string& file) const {
  return stbi_write_png(file.c_str(), width, height, 4, rgba.data(), width * 4) != 0;
}

// A null name makes Xlib use the DISPLAY variable. If that fails the pointer stays null, which
// open() reports. The error handler is global to the process, not tied to this connection.
XSession::XSession() : display_(XOpenDisplay(nullptr)) {
  XSetErrorHandler(IgnoreXError);
}

XSession::~XSession() {
  if (display_) XCloseDisplay(display_);
}

// Looks only at direct children of the root window and stops at the first viewable one whose
// process id matches. A window that exists but is not yet mapped gives 0, so a caller can ask
// again.
unsigned long XSession::FindWindowOf(pid_t pid) {
  Window root = DefaultRootWindow(display_), parent = 0, *children = nullptr;
  unsigned int count = 0;
  if (!XQueryTree(display_, root, &root, &parent, &children, &count)) return 0;
  unsigned long found = 0;
  for (unsigned int i = 0; i < count && !found; ++i) {
    pid_t owner = 0;
    XWindowAttributes attributes;
    if (WindowPid(display_, children[i], &owner) && owner == pid &&
        XGetWindowAttributes(display_, children[i], &attributes) &&
        attributes.map_state == IsViewable) {
      found = children[i];
    }
  }
  if (children) XFree(children);
  return found;
}

void XSession::Click(unsigned long window, int x, int y) {
  int rootX = 0, rootY = 0;
  Window child = 0;
  // XTest moves the pointer in screen coordinates, so the window pixel is translated to the root
  // window first.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), x, y, &rootX, &rootY,
                        &child);
  XTestFakeMotionEvent(display_, DefaultScreen(display_), rootX, rootY, CurrentTime);
  XFlush(display_);
  // The pauses keep motion, press and release apart in time, so a window that samples its input
  // once per frame can see each state. A click takes at least 180 ms.
  Pause(60);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XFlush(display_);
  Pause(60);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XFlush(display_);
  Pause(60);
}

bool XSession::Type(std::string_view text, const std::function<bool()>& read) {
  int lowest = 0, highest = 0;
  XDisplayKeycodes(display_, &lowest, &highest);
  int perCode = 0;
  KeySym* map =
      XGetKeyboardMapping(display_, static_cast<KeyCode>(lowest), highest - lowest + 1, &perCode);
  // A keycode is spare only when every one of its keysym slots is empty, so no key that already
  // means something is remapped.
  std::vector<int> spare;
  for (int code = lowest; code <= highest; ++code) {
    bool empty = true;
    for (int k = 0; k < perCode; ++k)
      empty = empty && map[(code - lowest) * perCode + k] == NoSymbol;
    if (empty) spare.push_back(code);
  }
  XFree(map);
  std::map<char32_t, int> codes;
  const std::vector<char32_t> characters = CodePoints(text);
  for (const char32_t cp : characters) {
    // Repeated characters share a keycode: "hello" needs four spare ones, not five.
    if (codes.count(cp)) continue;
    if (codes.size() >= spare.size()) return false;
    const int code = spare[codes.size()];
    // Both the plain and the shifted slot get the same keysym, so a held Shift does not change the
    // character.
    KeySym both[2] = {KeySymOf(cp), KeySymOf(cp)};
    XChangeKeyboardMapping(display_, code, 2, both, 1);
    codes[cp] = code;
  }
  XSync(display_, False);
  Pause(300);  // the window reads the new mapping before the first key
  for (const char32_t cp : characters) {
    XTestFakeKeyEvent(display_, static_cast<unsigned>(codes[cp]), True, CurrentTime);
    XTestFakeKeyEvent(display_, static_cast<unsigned>(codes[cp]), False, CurrentTime);
    XFlush(display_);
    Pause(40);
  }
  // Has to come before the loop below, which empties the keycodes that unread key events still
  // refer to.
  const bool taken = read();
  for (const auto& [cp, code] : codes) {
    KeySym none[2] = {NoSymbol, NoSymbol};
    XChangeKeyboardMapping(display_, code, 2, none, 1);
  }
  XSync(display_, False);
  return taken;
}

// On failure the picture comes back with zero width and height and no pixels.
Picture XSession::Grab(unsigned long window) {
  Picture picture;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display_, window, &attributes)) return picture;
  XImage* image = XGetImage(display_, window, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) return picture;
  picture.width = attributes.width;
  picture.height = attributes.height;
  picture.rgba.resize(static_cast<std::size_t>(picture.width * picture.height * 4));
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      std::uint8_t* out = &picture.rgba[static_cast<std::size_t>((y * picture.width + x) * 4)];
      // The shifts fit pixels laid out as 0xRRGGBB: 0x336699 becomes 33, 66, 99.
      out[0] = static_cast<std::uint8_t>((pixel & image->red_mask) >> 16);
      out[1] = static_cast<std::uint8_t>((pixel & image->green_mask) >> 8);
      out[2] = static_cast<std::uint8_t>(pixel & image->blue_mask);
      // Alpha is set to opaque whatever the window's pixel holds.
      out[3] = 255;
    }
  }
  XDestroyImage(image);
  return picture;
}

}  // namespace kestrom::e2e
