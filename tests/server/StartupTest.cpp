// What the shell applies when the game scene starts: the language (asked for on a first run)
// and the music setting, with the menu's music toggle clicked as a player clicks it.
#include <gtest/gtest.h>

#include <string>

#include "ClientServerFixture.h"
#include "engine/present/AudioSource.h"
#include "engine/ui/UIDriver.h"

namespace kestrom::server {
namespace {

// Settings and the device are read while the shell starts, so a test arranges them first and calls
// Start() afterwards; a change made later would miss the start it is meant for.
class StartupTest : public ClientServerTest {
 protected:
  // The scene's first frame runs the shell's start.
  void Start() { world->Frame(0.0); }
  bool Click(const std::string& path) { return ui.Click("UI Root/" + path); }
  std::string Text(const std::string& path) { return ui.LabelText("UI Root/" + path); }
  // The name must belong to a scene object that carries an AudioSource, since both lookups are
  // dereferenced directly.
  const engine::AudioSource& Music(const char* name) {
    return *world->Find(name)->GetComponent<engine::AudioSource>();
  }
  std::string Language() { return world->GetService<engine::ui::Localization>()->language(); }

  // The initializer dereferences world, so the base fixture has to have built it by the end of its
  // constructor; SetUp would come too late. Failures the driver reports are non-fatal, which is
  // why clicks that later steps depend on are wrapped in ASSERT_TRUE.
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(StartupTest, AFirstRunIsInChineseWithTheChooserOpenAndWritesNothing) {
  // A missing key is what marks a first run; a stored number, even an unknown one, keeps the
  // chooser closed.
  settings->Remove("Language");
  Start();
  EXPECT_EQ(Language(), "Chinese");
  EXPECT_TRUE(ui.IsActive("UI Root/UI_Language"));
  // The default is applied but not stored, so leaving without confirming still counts as a first
  // run at the next start.
  EXPECT_FALSE(settings->Has("Language"));
}

TEST_F(StartupTest, ChoosingEnglishAndConfirmingWritesTwoAndRelabelsTheOpenScreens) {
  settings->Remove("Language");
  Start();
  // Taken before the click, so the later comparison shows that a label already on screen changed
  // its text.
  const std::string chineseTitle = Text("UI_Language/Title");
  ASSERT_TRUE(Click("UI_Language/English"));
  EXPECT_EQ(Language(), "English");
  EXPECT_FALSE(settings->Has("Language")) << "written only on confirming";
  EXPECT_EQ(Text("UI_Language/Title"), "Choose your language");
  EXPECT_NE(Text("UI_Language/Title"), chineseTitle);
  ASSERT_TRUE(Click("UI_Language/Confirm"));
  EXPECT_FALSE(ui.IsActive("UI Root/UI_Language"));
  EXPECT_EQ(settings->GetInt("Language"), 2);
  EXPECT_EQ(shell->language, 2);
}

struct StoredLanguage {
  int stored;
  const char* shows;
};

class StoredLanguageTest : public StartupTest,
                           public ::testing::WithParamInterface<StoredLanguage> {};

// The number is stored before the start, and the check at the end proves that the start does not
// rewrite it.
TEST_P(StoredLanguageTest, AStoredChoiceAppliesWithoutTheChooser) {
  settings->SetInt("Language", GetParam().stored);
  Start();
  EXPECT_EQ(Language(), GetParam().shows);
  EXPECT_FALSE(ui.IsActive("UI Root/UI_Language"));
  EXPECT_EQ(settings->GetInt("Language"), GetParam().stored) << "an unknown number is kept";
}

// 1 and 2 are the known numbers; 7 stands for an unknown one and falls back to Chinese. The number
// becomes the test's name, so each must be unique and not negative, as a minus sign is not allowed
// there.
INSTANTIATE_TEST_SUITE_P(Settings, StoredLanguageTest,
                         ::testing::Values(StoredLanguage{1, "Chinese"},
                                           StoredLanguage{2, "English"},
                                           StoredLanguage{7, "Chinese"}),
                         [](const auto& info) { return std::to_string(info.param.stored); });

TEST_F(StartupTest, TheDesktopIsNotAndroid) {
  Start();
  EXPECT_EQ(shell->buildType, UIManager::BuildType::IOS);
  EXPECT_FALSE(device->runInBackground());
}

TEST_F(StartupTest, AnAndroidDeviceKeepsTheGameRunningInTheBackground) {
  device->SetAndroid(true);
  Start();
  EXPECT_EQ(shell->buildType, UIManager::BuildType::Android);
  EXPECT_TRUE(device->runInBackground());
}

// A stored 1 means muted and 0 means audible. Both tracks are checked before and after the press,
// because the one setting governs the two of them.
TEST_F(StartupTest, MutedMusicStaysMutedUntilTheTogglesPressUnmutesIt) {
  settings->SetInt("Music", 1);
  Start();
  EXPECT_TRUE(Music("MusicMM").mute);
  EXPECT_TRUE(Music("MusicBattle").mute);
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  Start();                                                  // the menu's first frame shown
  EXPECT_EQ(Text("UI_main_menu/Music/Label"), "开启音乐");  // "UI_MusicON": a press turns it on
  ASSERT_TRUE(Click("UI_main_menu/Music"));
  EXPECT_FALSE(Music("MusicMM").mute);
  EXPECT_FALSE(Music("MusicBattle").mute);
  EXPECT_EQ(Text("UI_main_menu/Music/Label"), "关闭音乐");  // "UI_MusicOFF"
  EXPECT_EQ(settings->GetInt("Music"), 0);
}

}  // namespace
}  // namespace kestrom::server
