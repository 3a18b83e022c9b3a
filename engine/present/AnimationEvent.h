#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/PathResolver.h"

namespace engine {

// A named message an animation sends to its own object `time` seconds after `trigger` starts it.
struct AnimationEvent {
  std::string trigger;
  float time = 0.0f;
  std::string message;
};

// Template reading and writing; found by argument-dependent lookup from the field codec's
// list support, so a `std::vector<AnimationEvent>` field reads like any other list.
std::string Read(const nlohmann::json& j, AnimationEvent& out, const PathResolver& resolve);
nlohmann::json Write(const AnimationEvent& event);

}  // namespace engine
