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
  icon.buffHint->SetActive(true);
  Buff buff;
  buff._hintText = "Buff_Hint_Oil";
  buff._iconAtlas = "Buffs";
  buff._iconName = "Oil";
  icon.InitBuff(buff);
  EXPECT_EQ(Text(icon.desLabel), "Buff_Hint_Oil") << "shown as stored";
  auto* picture = sprite.GetComponent<engine::ui::UISprite>();
  EXPECT_EQ(picture->atlas(), "Buffs");
  EXPECT_EQ(picture->spriteName(), "Oil");
  EXPECT_EQ(picture->size(), glm::vec2(54, 58));
  EXPECT_FALSE(icon.buffHint->activeSelf());
  icon.Click();
  Seconds(0.5);
  icon.Click();
  EXPECT_TRUE(icon.buffHint->activeSelf());
  Seconds(0.52);
  EXPECT_FALSE(icon.buffHint->activeSelf()) << "the first tap's hide comes first";
}

}  // namespace
}  // namespace kestrom::testing
