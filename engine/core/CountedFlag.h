#pragma once

#include <cstdint>

namespace engine {

// A public on/off field that counts its writes. Every flag of one `Kind` shares the count, so a
// cache built over many of them (the physics world's list of solids) can tell at once that none
// was written since, however the write came: code, a template, a field set by name.
template <typename Kind>
class CountedFlag {
 public:
  CountedFlag(bool on = false) : on_(on) {}  // NOLINT: reads and writes as a bool
  CountedFlag& operator=(bool on) {
    on_ = on;
    ++writes_;
    return *this;
  }
  operator bool() const { return on_; }  // NOLINT

  static std::uint64_t writes() { return writes_; }

 private:
  bool on_;
  static inline std::uint64_t writes_ = 0;
};

}  // namespace engine
