/*
 * Fills the reward panel with inventory items and checks which face and heading it shows. An
 * item's second number is its kind and the third its row in the catalogue list for that kind, from
 * which the panel takes the name and icon; names go through the localization table. The fixture
 * builds the catalogue, the table and the panel in code, and the tests then fill the panel through
 * InitItem.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISprite.h"
#include "game/records/DataBase.h"
#include "game/shell/UIGetRewardManager.h"

namespace kestrom {
namespace {

class UIGetRewardManagerTest : public ::testing::Test {
 protected:
  UIGetRewardManagerTest() {
    auto& localization = world.AddService<engine::ui::Localization>(world);
    localization.LoadText(
        R"({"languages": ["Chinese"], "texts": {"Back_Name_1": {"Chinese": "背包炮"}}})", "test");
    catalogue = world.CreateObject("DataBase").AddComponent<DataBase>();
    DataItemBack back;
    back.name = "Back_Name_1";
    back.iconAtlas = "Parts";
    back.iconName = "back_1";
    // A blank row 0 puts the real part at id 1, so a fill that takes the wrong row shows up in the
    // name and icon.
    catalogue->allBack.Add(DataItemBack{});
    catalogue->allBack.Add(back);
    DataItemAIThen card;
    card.name = "Then_Name_0";
    catalogue->allAIThenParts.Add(card);

    engine::Object& root = world.CreateObject("UI_GetReward");
    panel = root.AddComponent<UIGetRewardManager>();
    panel->data = catalogue->handle();
    for (auto* face : {&panel->itemGetPart, &panel->itemGetAI, &panel->gem, &panel->gold,
                       &panel->labelGet, &panel->labelNoGet}) {
      engine::Object& object = world.CreateObject("face", &root);
      // Gold and the reward heading start hidden and the other four shown, so a correct fill has
      // to switch objects both on and off.
      object.SetActive(face != &panel->gold && face != &panel->labelGet);
      *face = object.handle();
    }
    partName = world.CreateObject("partName", &root).AddComponent<engine::ui::UILabel>();
    partIcon = world.CreateObject("partIcon", &root).AddComponent<engine::ui::UISprite>();
    cardName = world.CreateObject("AIName", &root).AddComponent<engine::ui::UILabel>();
    panel->partName = partName->handle();
    panel->partIcon = partIcon->handle();
    panel->AIName = cardName->handle();
  }

  bool Shown(const engine::ObjectHandle& handle) { return world.Get(handle)->activeSelf(); }
  std::vector<bool> Faces() {
    // The order is part, card, gem, gold, as in the expected lists below.
    return {Shown(panel->itemGetPart), Shown(panel->itemGetAI), Shown(panel->gem),
            Shown(panel->gold)};
  }

  engine::World world;
  DataBase* catalogue = nullptr;
  UIGetRewardManager* panel = nullptr;
  engine::ui::UILabel* partName = nullptr;
  engine::ui::UISprite* partIcon = nullptr;
  engine::ui::UILabel* cardName = nullptr;
};

TEST_F(UIGetRewardManagerTest, BackModuleShowsThePartFaceWithItsNameAndIcon) {
  panel->InitItem(InventoryItemDB{0, 6, 1, false, {}});
  EXPECT_EQ(Faces(), (std::vector<bool>{true, false, false, false}));
  EXPECT_EQ(partName->text(), "背包炮");
  EXPECT_EQ(partIcon->atlas(), "Parts");
  EXPECT_EQ(partIcon->spriteName(), "back_1");
  EXPECT_TRUE(Shown(panel->labelGet));
  EXPECT_FALSE(Shown(panel->labelNoGet));
}

TEST_F(UIGetRewardManagerTest, CardShowsTheCardFace) {
  panel->InitItem(InventoryItemDB{0, 4, 0, false, {}});
  EXPECT_EQ(Faces(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(cardName->text(), "Then_Name_0");  // a key without text reads as itself
}

TEST_F(UIGetRewardManagerTest, KindsWithoutAFaceAndUnknownRowsChangeOnlyTheHeadings) {
  // Still the state the fixture left: part, card and gem shown, gold hidden.
  const auto before = Faces();
  struct Case {
    const char* what;
    InventoryItemDB item;
    bool reported;
  };
  // The back list has two rows, so id 5 lies past its end. A row that cannot be found logs an
  // error, while a kind with no face passes without one.
  const Case cases[] = {
      {"a plan", {0, 9, 0, false, {}}, false},
      {"an unknown kind", {0, 8, 0, false, {}}, false},
      {"a back id beyond the catalogue", {0, 6, 5, false, {}}, true},
      {"a negative card id", {0, 3, -1, false, {}}, true},
  };
  for (const Case& c : cases) {
    // A new capture for each case keeps one case's error from counting for the next.
    engine::LogCapture log;
    panel->InitItem(c.item);
    EXPECT_EQ(Faces(), before) << c.what;
    EXPECT_TRUE(Shown(panel->labelGet)) << c.what;
    EXPECT_EQ(log.Contains("", engine::LogLevel::Error), c.reported) << c.what;
  }
}

TEST_F(UIGetRewardManagerTest, APanelWithoutTheNoRewardHeadingAcceptsAFill) {
  // An empty handle stands for a panel built without this heading; the fill must go on without it.
  panel->labelNoGet = {};
  panel->InitItem(InventoryItemDB{0, 6, 1, false, {}});
  EXPECT_TRUE(Shown(panel->itemGetPart));
}

}  // namespace
}  // namespace kestrom
