/*
 * Checks how the server addresses and pinned keys are read from the settings store, with a key
 * file as fallback for the local server's key. Each test fills a settings store in its own
 * temporary folder and reads the endpoints once.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/link/LinkKeys.h"
#include "engine/store/SettingsStore.h"
#include "game/net/ServerLink.h"

namespace kestrom {
namespace {

namespace fs = std::filesystem;

class ServerEndpointsTest : public ::testing::Test {
 protected:
  // The process id in the folder name keeps test processes that run at the same time apart.
  ServerEndpointsTest()
      : folder(fs::temp_directory_path() / ("kestrom-endpoints-" + std::to_string(getpid()))),
        settings(folder / "settings.json") {}
  // remove_all accepts a folder that was never created, as in tests that write nothing to disk.
  ~ServerEndpointsTest() override { fs::remove_all(folder); }

  // Declared before settings, because members are initialised in this order and the settings path
  // is built from the folder.
  fs::path folder;
  engine::store::SettingsStore settings;
};

TEST_F(ServerEndpointsTest, TheLocalServerDefaultsAndTheCloudHasNoBuiltInHost) {
  // No file named none.key is ever written, so the fallback finds no local key.
  const ServerEndpoints endpoints = ReadServerEndpoints(settings, folder / "none.key");
  ASSERT_TRUE(endpoints.local);
  EXPECT_EQ(endpoints.local->ToString(), "127.0.0.1:5055");
  EXPECT_FALSE(endpoints.cloud);
  EXPECT_FALSE(endpoints.localKey);
  EXPECT_FALSE(endpoints.cloudKey);
}

TEST_F(ServerEndpointsTest, SettingsNameTheServersAndPinTheirKeys) {
  const auto local = engine::link::GenerateKeyPair().publicKey;
  const auto cloud = engine::link::GenerateKeyPair().publicKey;
  settings.SetString("LocalServer", "127.0.0.1:6000");
  settings.SetString("CloudServer", "game.example:5055");
  settings.SetString("LocalServerKey", engine::link::ToHex(local));
  settings.SetString("CloudServerKey", engine::link::ToHex(cloud));
  const ServerEndpoints endpoints = ReadServerEndpoints(settings, folder / "none.key");
  EXPECT_EQ(endpoints.local->ToString(), "127.0.0.1:6000");
  EXPECT_EQ(endpoints.cloud->ToString(), "game.example:5055");
  EXPECT_EQ(endpoints.localKey, local);
  EXPECT_EQ(endpoints.cloudKey, cloud);
}

TEST_F(ServerEndpointsTest, WithoutALocalPinTheKeyFilesPublicHalfIsPinned) {
  fs::create_directories(folder);
  const auto keys = engine::link::GenerateKeyPair();
  // The write returns an error value, which is false on success.
  ASSERT_FALSE(engine::link::WriteKeyPairFile(folder / "server.key", keys));
  EXPECT_EQ(ReadServerEndpoints(settings, folder / "server.key").localKey, keys.publicKey);
}

TEST_F(ServerEndpointsTest, ASettingThatDoesNotReadLeavesThatServerUndialledAndIsNamed) {
  settings.SetString("LocalServer", "no port here");
  settings.SetString("CloudServerKey", "abc");
  engine::LogCapture log;
  const ServerEndpoints endpoints = ReadServerEndpoints(settings, folder / "none.key");
  EXPECT_FALSE(endpoints.local);
  EXPECT_FALSE(endpoints.cloudKey);
  EXPECT_TRUE(log.Contains("\"LocalServer\" is not a host:port"));
  EXPECT_TRUE(log.Contains("\"CloudServerKey\" is not a server key"));
  EXPECT_FALSE(log.Contains("no port here")) << "values are never logged";
}

}  // namespace
}  // namespace kestrom
