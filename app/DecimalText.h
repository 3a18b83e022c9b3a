#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace kestrom {

// Numbers typed on a command line: plain decimal only. No sign on the unsigned form, no leading
// zero ("010" is not 8 and not 10), no spaces, no exponent, nothing past the type's range.
std::optional<std::uint64_t> ReadDecimalUnsigned(std::string_view text);
std::optional<int> ReadDecimalInt(std::string_view text);

}  // namespace kestrom
