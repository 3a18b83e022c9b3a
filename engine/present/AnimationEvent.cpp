/*
 * Converts animation events between JSON and the struct; reading returns an error text, or an
 * empty one on success.
 */
#include "engine/present/AnimationEvent.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/FieldCodec.h"

namespace engine {

std::string Read(const nlohmann::json& j, AnimationEvent& out, const PathResolver&) {
  if (!j.is_object()) return "expected {\"trigger\", \"time\", \"message\"}";
  const auto trigger = j.find("trigger");
  const auto time = j.find("time");
  const auto message = j.find("message");
  if (trigger == j.end() || !trigger->is_string()) return "\"trigger\" must be a string";
  if (message == j.end() || !message->is_string() || message->get<std::string>().empty())
    return "\"message\" must be a non-empty string";
  // A missing time is allowed, but one that is present must be finite and not negative.
  if (time != j.end() &&
      (!time->is_number() || !std::isfinite(time->get<double>()) || time->get<double>() < 0.0))
    return "\"time\" must be a number of seconds, 0 or more";
  // Assigned only after every check has passed, so a failed read leaves the caller's event
  // unchanged.
  out.trigger = trigger->get<std::string>();
  out.message = message->get<std::string>();
  // Without a time the event is due as soon as its trigger starts.
  out.time = time == j.end() ? 0.0f : time->get<float>();
  return {};
}

nlohmann::json Write(const AnimationEvent& event) {
  return {{"trigger", event.trigger}, {"time", event.time}, {"message", event.message}};
}

}  // namespace engine
