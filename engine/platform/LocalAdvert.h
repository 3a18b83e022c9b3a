#pragma once

#include <optional>
#include <string_view>

namespace engine {

// What the local advert stand-ins do, chosen by the text setting "LocalAdvert" so a player or a
// test can try each way an advert goes: "ready" (also when the setting is absent), "not-ready",
// "load-fail", "close-early".
enum class LocalAdvertOutcome { Ready, NotReady, LoadFail, CloseEarly };

inline constexpr std::string_view kLocalAdvertSetting = "LocalAdvert";

// Empty for a text that names none of them.
std::optional<LocalAdvertOutcome> ParseLocalAdvertOutcome(std::string_view text);

// A video is there to show.
inline bool LocalAdvertLoads(LocalAdvertOutcome outcome) {
  return outcome == LocalAdvertOutcome::Ready || outcome == LocalAdvertOutcome::CloseEarly;
}

}  // namespace engine
