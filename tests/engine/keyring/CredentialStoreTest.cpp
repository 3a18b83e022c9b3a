#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/store/CredentialStore.h"

// Runs twice (see tests/CMakeLists.txt): inside a throwaway keyring on its own session bus
// (KESTROM_KEYRING=real, set by scripts/with-keyring), and with no session bus at all
// (KESTROM_KEYRING=none).
namespace engine::store {
namespace {

std::string Mode() {
  const char* mode = std::getenv("KESTROM_KEYRING");
  return mode ? mode : "";
}

// What secret-tool, the desktop's own client, finds for an account: proof that the password
// sits in the keyring and not only in our process.
std::string SecretToolLookup(const std::string& account) {
  const std::string command =
      "secret-tool lookup xdg:schema org.kestrom.Password account '" + account + "' 2>/dev/null";
  std::string out;
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    std::array<char, 256> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) out += buffer.data();
    ::pclose(pipe);
  }
  return out;
}

TEST(CredentialStoreTest, TheKeyringKeepsThePasswordAndNoLogShowsIt) {
  if (Mode() != "real") GTEST_SKIP() << "runs inside scripts/with-keyring";
  SecretServiceStore store;
  LogCapture log;
  // Names of 7 and 8 code points, Chinese too.
  const std::string accounts[] = {"robotfa", "robotfan", "机器人战斗七字", "机器人战斗八个字"};
  const std::string password = "hunter2-秘密'\"";
  for (const std::string& account : accounts) {
    ASSERT_TRUE(store.Remember(account, password + account)) << account;
  }
  for (const std::string& account : accounts) {
    EXPECT_EQ(store.Recall(account), password + account) << account;
    EXPECT_EQ(SecretToolLookup(account), password + account) << account;
  }
  ASSERT_TRUE(store.Remember("robotfan", "changed"));
  EXPECT_EQ(store.Recall("robotfan"), "changed");
  ASSERT_TRUE(store.Forget("robotfan"));
  EXPECT_EQ(store.Recall("robotfan"), std::nullopt);
  EXPECT_EQ(SecretToolLookup("robotfan"), "");
  EXPECT_EQ(store.Recall("nobody"), std::nullopt);
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
  }
}

TEST(CredentialStoreTest, WithoutASessionBusNothingIsRemembered) {
  if (Mode() != "none") GTEST_SKIP() << "runs with the session bus unset";
  SecretServiceStore store;
  LogCapture log;
  EXPECT_FALSE(store.Remember("robotfan", "hunter2"));
  EXPECT_EQ(store.Recall("robotfan"), std::nullopt);
  for (const LogEntry& entry : log.Entries()) {
    EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
  }
}

}  // namespace
}  // namespace engine::store
