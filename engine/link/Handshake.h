#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/link/SealedChannel.h"
#include "engine/link/WireCodec.h"

namespace engine::link {

// The sealed messages of the handshake: the client's hello, the server's welcome or refusal.
struct Hello {
  std::string applicationName;
  std::uint32_t protocolVersion = 0;
};

std::vector<std::uint8_t> EncodeHello(const Hello& hello);
std::vector<std::uint8_t> EncodeWelcome();
std::vector<std::uint8_t> EncodeRefuse(std::string_view reason);

// Empty for anything but a well-formed hello.
std::optional<Hello> DecodeHello(std::span<const std::uint8_t> plain);

// The server's answer to a hello: accepted, or refused with its reason.
struct HelloAnswer {
  bool accepted = false;
  std::string reason;
};
std::optional<HelloAnswer> DecodeHelloAnswer(std::span<const std::uint8_t> plain);

}  // namespace engine::link
