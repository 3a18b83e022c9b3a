#pragma once

#include <glm/vec3.hpp>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "engine/core/PathResolver.h"

namespace engine {

// One key of an animation's pose track: `time` seconds after `trigger` starts the animation,
// the animator's object has this local rotation (Euler degrees). Between keys the rotation
// turns evenly; after the last key it stays. This is what makes a swing sweep a weapon's
// trigger volume through its reach, so contacts follow the animation as they would on screen.
struct AnimationPose {
  std::string trigger;
  float time = 0.0f;
  glm::vec3 rotation{0.0f};
};

// Template reading and writing, found by argument-dependent lookup like AnimationEvent's.
std::string Read(const nlohmann::json& j, AnimationPose& out, const PathResolver& resolve);
nlohmann::json Write(const AnimationPose& pose);

}  // namespace engine
