#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/link/WireCodec.h"

namespace engine::link {

// The application every Kestrom peer names in its handshake; a server refuses another.
inline constexpr std::string_view kApplicationName = "Kestrom";
// Raised when the handshake or the message form changes; a server refuses another version.
inline constexpr std::uint32_t kProtocolVersion = 2;

// Limits of one link. The time-outs stay under the game's 20-second response watchdog, so a dead
// link shows as a dropped peer before the watchdog would fire.
struct LinkSettings {
  // From the connect call until the link is up (transport, key exchange and hello).
  std::chrono::milliseconds connectTimeout{5000};
  // An established link that hears nothing for this long is dropped.
  std::chrono::milliseconds idleTimeout{10000};
  // The largest message (request or response, before sealing) either side sends or takes; one
  // over it is rejected whole.
  std::size_t maxMessageBytes = kDefaultMaxMessageBytes;
  // How many transport events one Service call handles at most, so a flood cannot stall a frame.
  int serviceBatch = 64;
  // A host name that does not resolve is looked up again after this pause at the earliest.
  std::chrono::milliseconds resolveRetry{1000};
};

// Datagrams a transport host sent and took since it was made, for the benchmarks.
struct DatagramCounts {
  std::uint64_t sent = 0;
  std::uint64_t received = 0;
};

}  // namespace engine::link
