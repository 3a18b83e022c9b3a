/*
 * Creates key-exchange pairs with libsodium, turns keys into hex and short fingerprints, and keeps
 * a pair in a small text file. HexOf and HexInto are the two directions of one encoding, used for
 * pinned keys and for both key lines of the file. Reading expects the exact layout that writing
 * produces, then derives the public key again from the secret to prove that the two belong
 * together. File faults come back as values carrying a message.
 */
#include "engine/link/LinkKeys.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <span>

#include "engine/link/Sodium.h"

namespace engine::link {
namespace {

// Written and checked by the two file functions below; once it changes, files with the old header
// read as damaged.
constexpr std::string_view kFileHeader = "kestrom-key-pair 1";

std::string HexOf(std::span<const std::uint8_t> bytes) {
  // sodium_bin2hex also writes a closing zero, so a 32-byte key needs 65 characters here and gives
  // back 64.
  std::string hex(bytes.size() * 2 + 1, '\0');
  sodium_bin2hex(hex.data(), hex.size(), bytes.data(), bytes.size());
  hex.pop_back();
  return hex;
}

bool HexInto(std::string_view hex, std::span<std::uint8_t> out) {
  // Length and digits are checked before decoding, so a refused text leaves `out` untouched. Upper
  // case is accepted too, although ToHex gives lower case.
  if (hex.size() != out.size() * 2) return false;
  for (char c : hex) {
    const bool digit = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    if (!digit) return false;
  }
  std::size_t written = 0;
  return sodium_hex2bin(out.data(), out.size(), hex.data(), hex.size(), nullptr, &written,
                        nullptr) == 0 &&
         written == out.size();
}

KeyFileError FileError(const std::filesystem::path& path, std::string_view what) {
  return KeyFileError{fmt::format("key file {}: {}", path.string(), what)};
}

}  // namespace

SecretKey::~SecretKey() {
  // sodium_memzero is not optimised away as a plain memset on dying memory could be. Each copy of
  // a key wipes its own bytes.
  sodium_memzero(bytes_.data(), bytes_.size());
}

KeyPair GenerateKeyPair() {
  EnsureSodium();
  KeyPair keys;
  crypto_kx_keypair(keys.publicKey.bytes.data(), keys.secretKey.bytes().data());
  return keys;
}

std::string ToHex(const PublicKey& key) {
  return HexOf(key.bytes);
}

std::optional<PublicKey> PublicKeyFromHex(std::string_view hex) {
  PublicKey key;
  if (!HexInto(hex, key.bytes)) return std::nullopt;
  return key;
}

std::string Fingerprint(const PublicKey& key) {
  EnsureSodium();
  // Eight digest bytes give 16 hex digits, cut below into four groups of four.
  std::array<std::uint8_t, 8> digest{};
  crypto_generichash(digest.data(), digest.size(), key.bytes.data(), key.bytes.size(), nullptr, 0);
  const std::string hex = HexOf(digest);
  return fmt::format("{}:{}:{}:{}", hex.substr(0, 4), hex.substr(4, 4), hex.substr(8, 4),
                     hex.substr(12, 4));
}

std::optional<KeyFileError> WriteKeyPairFile(const std::filesystem::path& path,
                                             const KeyPair& keys) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return FileError(path, std::strerror(errno));
  std::string text = fmt::format("{}\npublic {}\nsecret {}\n", kFileHeader, ToHex(keys.publicKey),
                                 HexOf(keys.secretKey.bytes()));
  std::size_t done = 0;
  bool ok = true;
  // One write may take only part of the text, so the loop goes on from `done`; a call interrupted
  // by a signal is simply repeated.
  while (done < text.size()) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    done += static_cast<std::size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  ::close(fd);
  sodium_memzero(text.data(), text.size());
  if (!ok) {
    // A partial file left behind would make the next attempt fail on O_EXCL.
    std::filesystem::remove(path);
    return FileError(path, "could not be written whole");
  }
  return std::nullopt;
}

std::variant<KeyPair, KeyFileError> ReadKeyPairFile(const std::filesystem::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (fd < 0) return FileError(path, std::strerror(errno));
  struct stat info {};
  // The checks ask the open descriptor, not the path, so they hold for the very file that is read
  // below.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return FileError(path, "is not a regular file");
  }
  // Any group or other bit refuses the file: 0600 passes, 0640 does not.
  if ((info.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
    ::close(fd);
    return FileError(path, "may be read by others (it must be mode 0600)");
  }
  std::string text;
  char buffer[256];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    // A read error ends the loop like the end of the file; the exact length test below then
    // rejects a text cut short.
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.size() > 4096) break;
  }
  sodium_memzero(buffer, sizeof buffer);
  ::close(fd);

  const std::string expectedPrefix = fmt::format("{}\npublic ", kFileHeader);
  KeyPair keys;
  // The prefix is 26 characters, so a whole file has 26 + 64 + 8 + 64 + 1 = 163. This test must
  // come first: the fixed offsets below rely on it.
  bool ok = text.size() == expectedPrefix.size() + 64 + 8 + 64 + 1 &&
            text.compare(0, expectedPrefix.size(), expectedPrefix) == 0;
  std::size_t at = expectedPrefix.size();
  ok = ok && HexInto(std::string_view(text).substr(at, 64), keys.publicKey.bytes);
  at += 64;
  ok = ok && text.compare(at, 8, "\nsecret ") == 0;
  at += 8;
  ok = ok && HexInto(std::string_view(text).substr(at, 64), keys.secretKey.bytes());
  ok = ok && text.back() == '\n';
  if (ok) {
    PublicKey derived;
    EnsureSodium();
    // The public key is the secret times the curve's base point, so an altered digit in either
    // line shows up here.
    crypto_scalarmult_base(derived.bytes.data(), keys.secretKey.bytes().data());
    ok = derived == keys.publicKey;
  }
  sodium_memzero(text.data(), text.size());
  if (!ok) return FileError(path, "is damaged");
  return keys;
}

}  // namespace engine::link
