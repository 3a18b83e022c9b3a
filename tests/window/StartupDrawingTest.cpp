// The start of the game in a hidden window, with the local server on loopback: the loading
// scene's bar held by the background load's real budget, the language chooser of a first run in
// Chinese, and the main menu in English once English is chosen and the player has logged in.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "server/ClientServerFixture.h"
#include "tests/window/HiddenWindow.h"

namespace kestrom::server {
namespace {

class StartupDrawing : public ClientServerTest, protected kestrom::testing::HiddenWindow {
 protected:
  static constexpr int kWidth = 1280;  // the reference screen: one UI unit per pixel
  static constexpr int kHeight = 720;

  void SetUp() override {
    std::string why;
    ASSERT_TRUE(OpenHidden({kWidth, kHeight}, &why)) << why;
    settings->Remove("Language");  // a first run
    scenes = world->GetService<engine::SceneManager>();
    ASSERT_TRUE(scenes->LoadScene("Loading"));
  }

  std::vector<std::uint8_t> Draw() { return DrawWorld(*world); }
  // KESTROM_SCREENSHOT_DIR keeps the frame as a PNG for a look.
  void Keep(const std::string& name) { KeepFrame(*world, name); }

  const engine::ui::UILabel& Label(const std::string& path) {
    return *world->FindPath(path)->GetComponent<engine::ui::UILabel>();
  }
  // Pixels of the label's rectangle that change when the label is drawn: its glyphs.
  int Glyphs(const std::string& path) {
    auto& label = *world->FindPath(path)->GetComponent<engine::ui::UILabel>();
    const std::vector<std::uint8_t> shown = Draw();
    label.SetEnabled(false);
    const std::vector<std::uint8_t> bare = Draw();
    label.SetEnabled(true);
    return ChangedPixels(shown, bare, screen.RectOf(label));
  }

  // The game scene in place of the loading scene, its first frame run; the fixture's handles to
  // the shell follow the new scene.
  bool LoadTheGameScene() {
    scenes->SetRootsPerFrame(60);
    const auto in = [&] { return !world->Find("Percent") && world->FindComponent<UIManager>(); };
    for (int frame = 0; frame < 200 && !in(); ++frame) world->Frame(0.02);
    if (!in()) return false;
    shell = world->FindComponent<UIManager>();
    players = world->FindComponent<PlayerManager>();
    login = world->FindComponent<LoginRequest>();
    registration = world->FindComponent<RegisterRequest>();
    reconnect = world->FindComponent<ReconnectRequest>();
    loginPanel = world->FindComponent<UILoginPanel>();
    registerPanel = world->FindComponent<UIRegisterPanel>();
    world->Frame(0.0);
    return true;
  }
  std::string English(const std::string& key) {
    const auto* text = world->GetService<engine::ui::Localization>()->table().Find(key, "English");
    return text ? *text : std::string();
  }

  engine::SceneManager* scenes = nullptr;
  engine::ui::UIDriver ui{*world, [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(StartupDrawing, TheBarHeldAtFortyTwoPercentFillsThatShareOfItsWidth) {
  // The game scene has 60 roots: 28 read in the first frame is 0.42; the budget then holds it.
  scenes->SetRootsPerFrame(28);
  world->Frame(0.02);
  scenes->SetRootsPerFrame(0);
  for (int frame = 0; frame < 60; ++frame) world->Frame(0.02);
  ASSERT_EQ(ui.LabelText("UI Root/Percent"), "42%");
  Keep("loading-42.png");

  const auto& fill = *world->FindPath("UI Root/Bar/Fill")->GetComponent<engine::ui::UISprite>();
  const engine::window::PixelRect rect = screen.RectOf(fill);
  const std::vector<std::uint8_t> frame = Draw();
  const glm::vec4 colour = fill.color() * 255.0f;
  const int row = static_cast<int>(rect.centre().y);
  int filled = 0;
  for (int x = 0; x < kWidth; ++x) {
    const std::size_t i = (static_cast<std::size_t>(row) * kWidth + x) * 4;
    const bool match = std::abs(frame[i] - colour.x) < 12 &&
                       std::abs(frame[i + 1] - colour.y) < 12 &&
                       std::abs(frame[i + 2] - colour.z) < 12;
    filled += match;
  }
  const float full = rect.size().x;
  EXPECT_NEAR(filled, 0.42f * full, 3.0f) << "of " << full << " pixels";
  EXPECT_GT(Glyphs("UI Root/Percent"), 0) << "the percent is drawn";
}

TEST_F(StartupDrawing, AFirstRunShowsTheChooserInChineseAndEnglishLeadsToAnEnglishMenu) {
  ASSERT_TRUE(LoadTheGameScene());
  ASSERT_TRUE(ui.IsActive("UI Root/UI_Language"));
  const std::string title = "UI Root/UI_Language/Title";
  const std::string chinese = Label(title).shownText();
  EXPECT_NE(chinese, English("UI_Language_Title"));
  EXPECT_GE(static_cast<unsigned char>(chinese.front()), 0xE0u) << "CJK text: " << chinese;
  const int chineseGlyphs = Glyphs(title);
  EXPECT_GT(chineseGlyphs, 0) << "the Chinese title is drawn";
  Keep("chooser-chinese.png");

  ASSERT_TRUE(ui.Click("UI Root/UI_Language/English"));
  ASSERT_TRUE(ui.Click("UI Root/UI_Language/Confirm"));
  EXPECT_FALSE(ui.IsActive("UI Root/UI_Language"));
  EXPECT_EQ(settings->GetInt("Language"), 2);
  ASSERT_TRUE(RegisterAndLogin("pilot", "pw"));
  world->Frame(0.02);
  ASSERT_TRUE(ui.IsActive("UI Root/UI_main_menu"));
  const std::string quit = "UI Root/UI_main_menu/Quit/Label";
  EXPECT_EQ(Label(quit).shownText(), English("UI_MM_Quit"));
  EXPECT_GT(Glyphs(quit), 0) << "the English label is drawn";
  Keep("menu-english.png");
}

}  // namespace
}  // namespace kestrom::server
