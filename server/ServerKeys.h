#pragma once

#include <filesystem>
#include <string>
#include <variant>

#include "engine/link/LinkKeys.h"

namespace kestrom::server {

// The server's long-term key pair: read from `path`, or made and written there on the first
// start (owner-only from creation). A damaged file, or one that others may read, gives the
// reason instead, and the server does not start with it. The reason never holds the secret.
std::variant<engine::link::KeyPair, std::string> LoadOrCreateKeyPair(
    const std::filesystem::path& path);

}  // namespace kestrom::server
