/*
 * Writes key pairs to disk and reads them back, checking that the file is private to its owner and
 * is refused once its mode or content is wrong. A refusal must not carry the secret in its
 * message. The file tests each work in a directory of their own, made before and removed after the
 * test; the last test covers hex and fingerprints without any file.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/link/LinkKeys.h"

namespace engine::link {
namespace {

namespace fs = std::filesystem;

class KeyFileTest : public testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name keep parallel runs apart; the removal clears what an earlier
    // process with the same id may have left.
    dir_ =
        fs::temp_directory_path() / ("kestrom-keys-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path File() const { return dir_ / "server.key"; }

  static std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

TEST_F(KeyFileTest, WrittenOwnerOnlyAndReadBack) {
  const KeyPair keys = GenerateKeyPair();
  // The write returns an optional error, so an empty result means success.
  ASSERT_FALSE(WriteKeyPairFile(File(), keys).has_value());
  EXPECT_EQ(fs::status(File()).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
  const auto read = ReadKeyPairFile(File());
  ASSERT_TRUE(std::holds_alternative<KeyPair>(read)) << std::get<KeyFileError>(read).message;
  EXPECT_EQ(std::get<KeyPair>(read).publicKey, keys.publicKey);
  EXPECT_EQ(std::get<KeyPair>(read).secretKey.bytes(), keys.secretKey.bytes());
  // An existing file is never overwritten.
  EXPECT_TRUE(WriteKeyPairFile(File(), GenerateKeyPair()).has_value());
  EXPECT_EQ(std::get<KeyPair>(ReadKeyPairFile(File())).publicKey, keys.publicKey);
}

TEST_F(KeyFileTest, OtherReadableOrDamagedFilesAreRefusedWithoutTheSecret) {
  const KeyPair keys = GenerateKeyPair();
  ASSERT_FALSE(WriteKeyPairFile(File(), keys).has_value());
  const std::string good = Slurp(File());
  // Skips the 7 characters of the label and takes 64 hex digits, which is 32 bytes.
  const std::string secretHex = good.substr(good.find("secret ") + 7, 64);

  ::chmod(File().c_str(), 0640);
  auto read = ReadKeyPairFile(File());
  ASSERT_TRUE(std::holds_alternative<KeyFileError>(read));
  EXPECT_EQ(std::get<KeyFileError>(read).message.find(secretHex), std::string::npos);

  struct Damage {
    const char* name;
    std::string text;
  };
  std::string otherSecret = good;
  // Swaps one digit near the end for a different one: '0' becomes '1', anything else becomes '0'.
  // The text stays valid hex, but the secret no longer belongs to the public key beside it.
  otherSecret[otherSecret.size() - 2] = otherSecret[otherSecret.size() - 2] == '0' ? '1' : '0';
  std::string notHex = good;
  notHex[good.find("public ") + 7] = 'z';
  const Damage damages[] = {
      {"empty", ""},
      {"cut", good.substr(0, good.size() - 10)},
      {"trailing", good + "x"},
      {"not hex", notHex},
      {"secret of another key", otherSecret},
      {"no header", good.substr(good.find('\n') + 1)},
  };
  for (const Damage& damage : damages) {
    // The earlier check left the file at mode 0640. Each round writes a new one and sets 0600, so
    // a refusal can come only from the content.
    fs::remove(File());
    {
      // The inner scope closes the stream, so the text is on file before it is read.
      std::ofstream out(File(), std::ios::binary);
      out << damage.text;
    }
    ::chmod(File().c_str(), 0600);
    read = ReadKeyPairFile(File());
    ASSERT_TRUE(std::holds_alternative<KeyFileError>(read)) << damage.name;
    EXPECT_EQ(std::get<KeyFileError>(read).message.find(secretHex), std::string::npos);
  }
}

TEST(LinkKeysTest, HexAndFingerprintsNameAKey) {
  const KeyPair a = GenerateKeyPair();
  const KeyPair b = GenerateKeyPair();
  EXPECT_EQ(PublicKeyFromHex(ToHex(a.publicKey)), a.publicKey);
  EXPECT_EQ(PublicKeyFromHex("xyz"), std::nullopt);
  // Right length but no hex digit, whereas the text before it already has the wrong length.
  EXPECT_EQ(PublicKeyFromHex(std::string(64, 'g')), std::nullopt);
  EXPECT_EQ(Fingerprint(a.publicKey).size(), 19u);
  EXPECT_NE(Fingerprint(a.publicKey), Fingerprint(b.publicKey));
}

}  // namespace
}  // namespace engine::link
