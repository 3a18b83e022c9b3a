#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom::testing {

// Stands where a robot, a bullet or a field effect would and writes down every message of the
// hit and field protocol it receives, in order, as "TakeDamage 7", "AddBuff 8" or "HitStop",
// with each argument in the receiving class's own type. A probe of its own name, so it never
// stands in for a production class.
class MessageRecorder : public engine::Component {
 public:
  static constexpr char kClassName[] = "MessageRecorderProbe";
  static void Describe(engine::ComponentDescriptor<MessageRecorder>& d);

  std::vector<std::string> received;

 private:
  template <const char* Name>
  void Plain() {
    received.emplace_back(Name);
  }
  template <const char* Name>
  void Number(float value) {
    received.push_back(fmt::format("{} {}", Name, value));
  }
  template <const char* Name>
  void Whole(int value) {
    received.push_back(fmt::format("{} {}", Name, value));
  }
  // A message that hands over its sender; the name alone is written down.
  template <const char* Name>
  void Sender(engine::ObjectHandle) {
    received.emplace_back(Name);
  }
};

}  // namespace kestrom::testing
