#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom::server {

// The work a password hash costs (libsodium's Argon2id limits). Play uses the interactive cost;
// tests set the minimum so that hundreds of accounts stay quick.
struct PasswordCost {
  unsigned long long operations;
  std::size_t memoryBytes;

  static PasswordCost Interactive();
  static PasswordCost Moderate();
  static PasswordCost Minimum();
};

// The encoded hash, salt and cost included; none when hashing failed (out of memory), logged.
std::optional<std::string> HashPassword(std::string_view password, const PasswordCost& cost);
// Whether `password` matches a stored hash. A damaged hash matches nothing.
bool VerifyPassword(const std::string& hash, std::string_view password);

}  // namespace kestrom::server
