/*
 * Fills a buff icon from a Buff and checks the text, sprite and hint box. InitBuff looks the hint
 * text up as a localization key and falls back to the text itself; Click opens the box, which
 * closes by itself after a second.
 */
#include "RobotPanelFixture.h"

namespace kestrom::testing {
namespace {

TEST_F(RobotPanelTest, ABuffIconShowsItsTemplateAndATapShowsTheTextForASecond) {
  engine::Object& item = Make("Item");
  auto& icon = *item.AddComponent<UIItemBuff>();
  engine::Object& sprite = Make("Icon", &item);
  sprite.AddComponent<engine::ui::UISprite>();
  icon.buffIcon = sprite.handle();
  icon.desLabel = Label("Text");
  icon.buffHint = Hint("HintBox");
  // Shown first, so that the later check proves InitBuff hides it.
  icon.buffHint->SetActive(true);
  Buff buff;
  ASSERT_TRUE(localization.LoadText(
      R"({"languages": ["English"], "texts": {"Buff_Hint_Oil": {"English": "Slippery oil"}}})",
      "buffs.json"));
  ASSERT_TRUE(localization.SetLanguage("English"));
  buff._hintText = "Buff_Hint_Oil";
  buff._iconAtlas = "Buffs";
  buff._iconName = "Oil";
  icon.InitBuff(buff);
  EXPECT_EQ(Text(icon.desLabel), "Slippery oil") << "a key is shown as its text";
  auto* picture = sprite.GetComponent<engine::ui::UISprite>();
  EXPECT_EQ(picture->atlas(), "Buffs");
  EXPECT_EQ(picture->spriteName(), "Oil");
  EXPECT_EQ(picture->size(), glm::vec2(54, 58));
  EXPECT_FALSE(icon.buffHint->activeSelf());
  icon.Click();
  Seconds(0.5);
  icon.Click();
  EXPECT_TRUE(icon.buffHint->activeSelf());
  // This reaches 1.02 s: the first tap's hide at 1.0 s has run, while a second counted from the
  // second tap would end at 1.5 s.
  Seconds(0.52);
  EXPECT_FALSE(icon.buffHint->activeSelf()) << "the first tap's hide comes first";
}

TEST_F(RobotPanelTest, ABuffHintThatIsNoKeyShowsAsItIs) {
  engine::Object& item = Make("Item");
  auto& icon = *item.AddComponent<UIItemBuff>();
  // The icon and the hint box stay unset here; InitBuff has to cope with the label alone.
  icon.desLabel = Label("Text");
  Buff buff;
  buff._hintText = "Slower by 20 %";
  icon.InitBuff(buff);
  EXPECT_EQ(Text(icon.desLabel), "Slower by 20 %");
}

}  // namespace
}  // namespace kestrom::testing
