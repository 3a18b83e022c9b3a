#pragma once

#include <string_view>

namespace kestrom {

// The client's own version, shown by the executable and sent to the server as text.
inline constexpr std::string_view kGameVersion = "0.1.0";

}  // namespace kestrom
