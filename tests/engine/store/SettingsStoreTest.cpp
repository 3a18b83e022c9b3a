/*
 * Checks that settings reach the disk and come back with their kinds, that broken files fall back
 * to defaults, and that a password is kept out of the file and the log. The fixture gives each
 * test its own folder; Write plants a file before a store opens it and Read shows the raw bytes
 * afterwards. The last test covers only the default path, which depends on the environment.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

class SettingsStoreTest : public testing::Test {
 protected:
  void SetUp() override {
    dir_ =
        fs::temp_directory_path() / ("kestrom-settings-" + std::to_string(::getpid()) + "-" +
                                     testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids are reused, so a folder left by an interrupted run could otherwise leak into
    // this one.
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  fs::path File() const { return dir_ / "kestrom" / "settings.json"; }
  void Write(std::string_view text) const {
    fs::create_directories(File().parent_path());
    // The temporary stream closes at the end of the statement, so the text is on disk before a
    // store opens the file.
    std::ofstream(File(), std::ios::binary) << text;
  }
  std::string Read() const {
    std::ifstream in(File(), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  fs::path dir_;
};

TEST_F(SettingsStoreTest, TypedValuesSurviveARestart) {
  {
    // Nothing has created the parent folders here, so the first successful write has to make them.
    // The scope ends this store before the second one opens, which leaves the file as the only
    // source of the values.
    SettingsStore settings(File());
    EXPECT_TRUE(settings.SetInt("Music", 1));
    EXPECT_TRUE(settings.SetInt("Language", 2));
    EXPECT_TRUE(settings.SetFloat("Volume", 0.25f));
    EXPECT_TRUE(settings.SetString("Name", "机器人七个字符"));
    EXPECT_TRUE(settings.Remove("Language"));
  }
  SettingsStore settings(File());
  EXPECT_EQ(settings.GetInt("Music"), 1);
  EXPECT_FALSE(settings.Has("Language"));
  EXPECT_EQ(settings.GetFloat("Volume"), 0.25f);
  EXPECT_EQ(settings.GetString("Name"), "机器人七个字符");
  // Each value keeps its kind.
  EXPECT_EQ(settings.GetFloat("Music"), std::nullopt);
  EXPECT_EQ(settings.GetInt("Volume"), std::nullopt);
  EXPECT_EQ(settings.GetInt("Name"), std::nullopt);
  // Written by rename: no temporary file stays behind.
  EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), fs::directory_iterator()),
            1);
}

TEST_F(SettingsStoreTest, AnUnreadableFileReadsAsDefaults) {
  for (std::string_view text : {"{\"Music\": 1", "[1, 2]", "\xFF\xFE", "", "null"}) {
    Write(text);
    LogCapture log;
    SettingsStore settings(File());
    EXPECT_FALSE(settings.Has("Music")) << text;
    // An empty file may pass without the warning; the other texts must log it.
    EXPECT_TRUE(log.Contains("defaults are used", LogLevel::Warning) || text.empty()) << text;
    EXPECT_TRUE(settings.SetInt("Music", 0));
    // A fresh store must read 0, not nullopt, which shows that the unusable file was replaced by a
    // valid one.
    EXPECT_EQ(SettingsStore(File()).GetInt("Music"), 0);
  }
}

TEST_F(SettingsStoreTest, APasswordIsDroppedOnReadAndNeverWritten) {
  Write(R"({"Name": "robotfan", "Password": "hunter2-秘密", "Music": [1]})");
  LogCapture log;
  SettingsStore settings(File());
  EXPECT_FALSE(settings.Has("Password"));
  EXPECT_FALSE(settings.Has("Music")) << "a value of no settings kind is ignored";
  EXPECT_EQ(settings.GetString("Name"), "robotfan");
  // No setter has run yet, so loading alone must have rewritten the file.
  EXPECT_EQ(Read().find("hunter2"), std::string::npos) << "gone from the disk too";

  EXPECT_FALSE(settings.SetString("Password", "hunter2-秘密"));
  EXPECT_FALSE(settings.Has("Password"));
  EXPECT_EQ(Read().find("hunter2"), std::string::npos);
  for (const LogEntry& entry : log.Entries())
    EXPECT_EQ(entry.text.find("hunter2"), std::string::npos) << entry.text;
}

TEST(SettingsPathTest, FollowsXdgConfigHomeThenHome) {
  const char* savedConfig = std::getenv("XDG_CONFIG_HOME");
  // Copied because setenv may invalidate the pointer from getenv; savedConfig is later used only
  // to tell set from unset.
  const std::string keepConfig = savedConfig ? savedConfig : "";
  const std::string keepHome = std::getenv("HOME") ? std::getenv("HOME") : "";
  ::setenv("XDG_CONFIG_HOME", "/tmp/xdg-config", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), fs::path("/tmp/xdg-config/kestrom/settings.json"));
  ::unsetenv("XDG_CONFIG_HOME");
  ::setenv("HOME", "/tmp/somebody", 1);
  EXPECT_EQ(SettingsStore::DefaultPath(), fs::path("/tmp/somebody/.config/kestrom/settings.json"));
  ::setenv("HOME", keepHome.c_str(), 1);
  if (savedConfig) ::setenv("XDG_CONFIG_HOME", keepConfig.c_str(), 1);
}

}  // namespace
}  // namespace engine::store
