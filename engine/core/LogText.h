#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Names and values from outside quoted in a log or error line are cut to this many bytes, so a
// megabyte of part name cannot flood a terminal.
inline constexpr std::size_t kMaxQuotedBytes = 80;

// `text` in double quotes, JSON-escaped (no control character reaches the terminal), cut at a
// whole UTF-8 character near kMaxQuotedBytes with "..." and the full length marking the cut.
std::string Quoted(std::string_view text);

}  // namespace engine
