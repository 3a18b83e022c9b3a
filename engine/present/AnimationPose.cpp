/*
 * Converts pose keys between JSON and the struct, checking the trigger, time and rotation before
 * accepting a key. An empty result means success.
 */
#include "engine/present/AnimationPose.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

std::string Read(const nlohmann::json& j, AnimationPose& out, const PathResolver& resolve) {
  if (!j.is_object()) return "expected {\"trigger\", \"time\", \"rotation\"}";
  const auto trigger = j.find("trigger");
  const auto time = j.find("time");
  const auto rotation = j.find("rotation");
  if (trigger == j.end() || !trigger->is_string()) return "\"trigger\" must be a string";
  if (time != j.end() &&
      (!time->is_number() || !std::isfinite(time->get<double>()) || time->get<double>() < 0.0))
    return "\"time\" must be a number of seconds, 0 or more";
  // The angles are read into a local first, so an error part way through cannot leave a
  // half-changed pose in the output.
  glm::vec3 degrees{0.0f};
  if (rotation == j.end()) return "\"rotation\" must be three angles";
  // The codec's own error is kept and prefixed with the field name, so the message shows which
  // part of the key failed.
  if (std::string error = field_codec::Read(*rotation, degrees, resolve); !error.empty())
    return "\"rotation\": " + error;
  if (!std::isfinite(degrees.x) || !std::isfinite(degrees.y) || !std::isfinite(degrees.z))
    return "\"rotation\" must be finite";
  out.trigger = trigger->get<std::string>();
  out.time = time == j.end() ? 0.0f : time->get<float>();
  out.rotation = degrees;
  return {};
}

nlohmann::json Write(const AnimationPose& pose) {
  // The time is written even when it is 0, although reading would accept its absence.
  return {{"trigger", pose.trigger},
          {"time", pose.time},
          {"rotation", field_codec::Write(pose.rotation)}};
}

}  // namespace engine
