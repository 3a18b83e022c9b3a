/*
 * Hashes passwords with libsodium into self-contained strings and checks passwords against them.
 */
#include "server/PasswordHash.h"

#include <sodium.h>

#include "engine/core/Log.h"

namespace kestrom::server {

PasswordCost PasswordCost::Interactive() {
  return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

PasswordCost PasswordCost::Moderate() {
  return {crypto_pwhash_OPSLIMIT_MODERATE, crypto_pwhash_MEMLIMIT_MODERATE};
}

PasswordCost PasswordCost::Minimum() {
  return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::optional<std::string> HashPassword(std::string_view password, const PasswordCost& cost) {
  // sodium_init may be called repeatedly; it returns 1 when already started, so only a negative
  // result is a failure.
  if (sodium_init() < 0) {
    engine::LogError("server: libsodium did not start; no password can be hashed");
    return std::nullopt;
  }
  char out[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(out, password.data(), password.size(), cost.operations, cost.memoryBytes) !=
      0) {
    engine::LogError("server: hashing a password failed (out of memory)");
    return std::nullopt;
  }
  // The output is zero-terminated text holding the salt and cost, so verifying needs no settings
  // and old hashes still match after the cost changes.
  return std::string(out);
}

bool VerifyPassword(const std::string& hash, std::string_view password) {
  if (sodium_init() < 0) return false;
  // crypto_pwhash_STRBYTES counts the closing zero, so a real hash is always shorter.
  if (hash.empty() || hash.size() >= crypto_pwhash_STRBYTES) return false;
  return crypto_pwhash_str_verify(hash.c_str(), password.data(), password.size()) == 0;
}

}  // namespace kestrom::server
