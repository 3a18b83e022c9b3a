// The screens as a player meets them at the reference resolution: the battle's status panels only
// in battle, every shown button with a caption in both languages, and the messages that float
// over other screens on a backdrop of their own.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/records/User.h"
#include "tests/window/ButtonCaptions.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

class ScreenLayout : public ScreenShots {
 protected:
  bool PanelsShown() {
    const engine::Object* one = world().FindPath("UI Root/Player1Panel");
    const engine::Object* two = world().FindPath("UI Root/Player2Panel");
    return (one && one->activeInHierarchy()) || (two && two->activeInHierarchy());
  }

  glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) const {
    const auto i = (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  }

  engine::ui::UIDriver driver{world(),
                              [](const std::string& failure) { ADD_FAILURE() << failure; }};
};

TEST_F(ScreenLayout, TheStatusPanelsShowOnlyWithTheBattle) {
  // As the scene opens: the login form, with no battle's panels over it.
  ASSERT_TRUE(world().FindPath("UI Root/UI_login")->activeInHierarchy());
  EXPECT_FALSE(PanelsShown()) << "the status panels draw over the login form";

  User user;
  user.EnemyTodayNum = 1;
  user.IsInTutorial = false;
  ASSERT_TRUE(session.Start(*session.LevelRobot(0), *session.LevelRobot(1), user));
  world().Frame(0.02);
  EXPECT_TRUE(PanelsShown());

  ASSERT_TRUE(driver.Click("UI Root/UI_Battle/ButtonExit"));
  world().Frame(0.02);
  ASSERT_TRUE(world().FindPath("UI Root/UI_main_menu")->activeInHierarchy());
  EXPECT_FALSE(PanelsShown()) << "the status panels stay over the menu after the battle";
}

// A button a player can press says what it does: a caption of its own in its subtree, or a
// picture, on every screen and on each of its popups. In both languages, since a caption missing
// from one table shows its key.
TEST_F(ScreenLayout, EveryShownButtonHasACaptionInBothLanguages) {
  auto* localization = world().GetService<engine::ui::Localization>();
  ASSERT_NE(localization, nullptr);
  for (const char* language : {"Chinese", "English"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(localization->SetLanguage(language));
    for (const std::string& root : ScreenRoots()) {
      SCOPED_TRACE(root);
      ASSERT_TRUE(Open(root));
      engine::Object* shown = UIRoot()->FindChild(root);
      ExpectCaptioned(*shown);
      // Each popup of the screen, opened over it in turn.
      for (engine::Object* popup : shown->children()) {
        std::vector<engine::ui::UIButton*> inside;
        popup->GetComponentsInChildren(inside);
        if (popup->activeSelf() || inside.empty()) continue;
        popup->SetActive(true);
        world().Frame(0.02);
        ExpectCaptioned(*popup);
        popup->SetActive(false);
      }
    }
  }
}

// A text of the main menu that stands beside its buttons (the countdown, the notices) is never
// drawn under one, or the caption and the text run into each other.
TEST_F(ScreenLayout, TheMainMenuTextsStandClearOfItsButtons) {
  ASSERT_TRUE(Open("UI_main_menu"));
  engine::Object* menu = UIRoot()->FindChild("UI_main_menu");
  ASSERT_NE(menu, nullptr);
  std::vector<engine::ui::UIButton*> buttons;
  menu->GetComponentsInChildren(buttons);
  std::vector<engine::ui::UILabel*> labels;
  menu->GetComponentsInChildren(labels);
  const auto overlap = [](const engine::window::PixelRect& a, const engine::window::PixelRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  };
  for (const engine::ui::UILabel* label : labels) {
    if (!label->object().activeInHierarchy()) continue;
    if (label->object().GetComponentInParent<engine::ui::UIButton>()) continue;
    for (const engine::ui::UIButton* button : buttons) {
      const auto* face = button->object().GetComponent<engine::ui::UISprite>();
      if (!button->object().activeInHierarchy() || !face) continue;
      EXPECT_FALSE(overlap(screen.RectOf(*label), screen.RectOf(*face)))
          << label->object().Path() << " runs under " << button->object().Path();
    }
  }
}

// The shop's bought panel shows a part's icon and name, a card's name, or an amount of gems or
// gold: none of its faces is drawn over another, whichever the purchase shows.
TEST_F(ScreenLayout, TheShopBoughtPanelFacesStandApart) {
  ASSERT_TRUE(Open("UI_shop"));
  engine::Object* panel = UIRoot()->FindChild("UI_shop/ShopGetPanel");
  ASSERT_NE(panel, nullptr);
  panel->SetActive(true);
  world().Frame(0.02);
  const auto rect = [&](const char* path) {
    engine::Object* object = panel->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    const auto* widget = object ? object->GetComponent<engine::ui::UIWidget>() : nullptr;
    return widget ? screen.RectOf(*widget) : engine::window::PixelRect{};
  };
  const std::vector<const char*> faces = {"LabelGet", "Part/Icon", "Part/Name", "Card/Name",
                                          "Gem/Num",  "Gold/Num",  "Close"};
  for (std::size_t i = 0; i < faces.size(); ++i) {
    for (std::size_t j = i + 1; j < faces.size(); ++j) {
      const auto a = rect(faces[i]);
      const auto b = rect(faces[j]);
      EXPECT_FALSE(a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y)
          << faces[i] << " is drawn over " << faces[j];
    }
  }
  panel->SetActive(false);
}

// Messages that open over whatever screen was showing stand on a panel: the corners of their
// text's rectangle (clear of the centred glyphs) show the panel, the same with the arena behind.
TEST_F(ScreenLayout, FloatingMessagesStandOnABackdrop) {
  struct Message {
    const char* root;
    const char* text;
  };
  for (const Message& message : {Message{"UI_Reconnect", "Text"}, Message{"UI_NeedUpdate", "Text"},
                                 Message{"UI_login", "Title"}, Message{"UI_register", "Title"}}) {
    SCOPED_TRACE(message.root);
    ASSERT_TRUE(Open(message.root));
    engine::Object* text = UIRoot()->FindChild(message.root)->FindChild(message.text);
    ASSERT_NE(text, nullptr);
    const auto* label = text->GetComponent<engine::ui::UILabel>();
    ASSERT_NE(label, nullptr);
    const engine::window::PixelRect rect = screen.RectOf(*label);
    const std::vector<glm::vec2> corners = {rect.min + 2.0f,
                                            {rect.max.x - 3.0f, rect.min.y + 2.0f},
                                            {rect.min.x + 2.0f, rect.max.y - 3.0f},
                                            rect.max - 3.0f};
    const std::vector<std::uint8_t> drawn = Draw();
    const glm::vec3 first = PixelAt(drawn, corners.front());
    for (const glm::vec2& corner : corners) {
      EXPECT_LT(glm::distance(PixelAt(drawn, corner), first), 6.0f)
          << "the text's corners differ: no backdrop under " << message.text;
    }
    // The backdrop is not the arena: it stays when the scene behind is hidden.
    engine::Object* arena = world().Find("Arena");
    ASSERT_NE(arena, nullptr);
    arena->SetActive(false);
    const std::vector<std::uint8_t> bare = Draw();
    arena->SetActive(true);
    for (const glm::vec2& corner : corners) {
      EXPECT_LT(glm::distance(PixelAt(bare, corner), PixelAt(drawn, corner)), 6.0f)
          << "the arena shows through behind " << message.text;
    }
  }
}

}  // namespace
}  // namespace kestrom::testing
