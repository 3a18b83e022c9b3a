#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine::link {

inline constexpr std::size_t kKeyBytes = 32;

// A key-exchange public key (libsodium crypto_kx). Safe to show, log and store in settings.
struct PublicKey {
  std::array<std::uint8_t, kKeyBytes> bytes{};

  friend bool operator==(const PublicKey&, const PublicKey&) = default;
};

// The matching secret key: wiped when destroyed, never printed.
class SecretKey {
 public:
  SecretKey() = default;
  ~SecretKey();
  SecretKey(const SecretKey& other) = default;
  SecretKey& operator=(const SecretKey& other) = default;

  std::array<std::uint8_t, kKeyBytes>& bytes() { return bytes_; }
  const std::array<std::uint8_t, kKeyBytes>& bytes() const { return bytes_; }

 private:
  std::array<std::uint8_t, kKeyBytes> bytes_{};
};

struct KeyPair {
  PublicKey publicKey;
  SecretKey secretKey;
};

// A fresh key pair from the system's random source.
KeyPair GenerateKeyPair();

// 64 lowercase hex digits: the form of a pinned key in the settings.
std::string ToHex(const PublicKey& key);
std::optional<PublicKey> PublicKeyFromHex(std::string_view hex);

// A short, stable name of a key for messages: "ab12:cd34:ef56:7890" (a hash, so two keys that
// share a prefix still read differently).
std::string Fingerprint(const PublicKey& key);

// The key pair file of a server: created owner-only from the start (O_CREAT | O_EXCL, mode
// 0600), so the secret is never readable by others, not even for a moment. Its text:
//   kestrom-key-pair 1
//   public <64 hex>
//   secret <64 hex>
// Errors name the file and the fault, never the secret.
struct KeyFileError {
  std::string message;
};

// Fails when the file exists already or cannot be written whole.
std::optional<KeyFileError> WriteKeyPairFile(const std::filesystem::path& path,
                                             const KeyPair& keys);
// Refuses a file that group or others may read, or that is damaged in any way (a secret that
// does not give its public key counts as damaged).
std::variant<KeyPair, KeyFileError> ReadKeyPairFile(const std::filesystem::path& path);

}  // namespace engine::link
