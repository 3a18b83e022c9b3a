/*
 * Matches the setting's text exactly, case included; other text, even empty, yields nullopt, which
 * leaves the fallback to the caller.
 */
#include "engine/platform/LocalAdvert.h"

namespace engine {

std::optional<LocalAdvertOutcome> ParseLocalAdvertOutcome(std::string_view text) {
  if (text == "ready") return LocalAdvertOutcome::Ready;
  if (text == "not-ready") return LocalAdvertOutcome::NotReady;
  if (text == "load-fail") return LocalAdvertOutcome::LoadFail;
  if (text == "close-early") return LocalAdvertOutcome::CloseEarly;
  return std::nullopt;
}

}  // namespace engine
