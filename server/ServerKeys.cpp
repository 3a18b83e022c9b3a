/*
 * Hands back a key pair or a plain message: a missing file leads to a new pair, returned only once
 * it has been written, and otherwise the file is read as it stands.
 */
#include "server/ServerKeys.h"

#include <system_error>

namespace kestrom::server {

std::variant<engine::link::KeyPair, std::string> LoadOrCreateKeyPair(
    const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::exists(path, error)) {
    if (path.has_parent_path()) {
      // A parent that already exists leaves `error` clear, so only a real failure stops here.
      std::filesystem::create_directories(path.parent_path(), error);
      if (error) {
        return "cannot make the folder " + path.parent_path().string() + ": " + error.message();
      }
    }
    engine::link::KeyPair keys = engine::link::GenerateKeyPair();
    if (auto failed = engine::link::WriteKeyPairFile(path, keys)) return failed->message;
    return keys;
  }
  auto read = engine::link::ReadKeyPairFile(path);
  if (auto* failed = std::get_if<engine::link::KeyFileError>(&read)) return failed->message;
  return std::get<engine::link::KeyPair>(std::move(read));
}

}  // namespace kestrom::server
