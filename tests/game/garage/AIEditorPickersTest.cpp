/*
 * Drives the AI editor's popups by clicks: the card popup, the parameter picker and the copy of
 * the clicked board item that stands beside them. A typical test opens the editor, edits the
 * client's records or the catalogue in memory, clicks a place on the board, then compares the
 * popup's tiles with those records, or the records with the tile it clicked. Edits made after
 * opening need Reenter before the board shows them, while the card popup reads the bag when it
 * opens.
 */
#include <climits>
#include <string>
#include <vector>

#include "AIEditorFixture.h"
#include "game/garage/UIItemAIPara.h"
#include "game/garage/UIItemIf.h"
#include "game/garage/UIItemThen.h"

namespace kestrom::testing {
namespace {

// Declaring Shown for a grid path would hide the fixture's Shown for panels, so the
// using-declaration keeps both overloads callable here.
class AIEditorPickers : public AIEditorTest {
 protected:
  // The live children of a popup's grid, in creation order.
  std::vector<engine::Object*> Shown(const std::string& grid) {
    std::vector<engine::Object*> live;
    // The grid constants end in a slash so that child names can be appended; the lookup takes the
    // path without it.
    engine::Object* holder = ui.Find(grid.substr(0, grid.size() - 1));
    EXPECT_TRUE(holder) << grid;
    if (!holder) return live;
    for (engine::Object* o : holder->children()) {
      if (!o->destroyPending()) live.push_back(o);
    }
    return live;
  }
  using AIEditorTest::Shown;
  // The catalogue row of the If-card on rule 1's condition A.
  DataItemAIIf& RuleOneRow() {
    // The bag record holds a position in BagIf, not a catalogue id, so the row takes two lookups.
    // An empty place holds -1, for which at() throws. The row is the catalogue's own, so an edit
    // reaches every card with that id.
    const int position = Bag().dataPlayerBag.AI_If_bag_id[0];
    return *Catalogue().allAIIfParts.FindMutable(Bag().BagIf.at(position).id);
  }
};

TEST_F(AIEditorPickers, TheCardPopupListsOwnedCardsByCatalogueIdWithTheirBagPositions) {
  ASSERT_TRUE(OpenEditor());
  // Ids 5, 2, 5, 0 sort to 0, 2, 5, 5, so the tiles must carry positions 3, 1, and then 0 and 2 in
  // either order.
  Bag().BagIf = {{5, false, 11, 0}, {2, false, 12, 1}, {5, false, 13, 2}, {0, false, 14, 3}};
  ASSERT_TRUE(ClickBoard("If_3_0"));
  const std::vector<engine::Object*> tiles = Shown(kPopup);
  ASSERT_EQ(tiles.size(), 4u);
  struct Tile {
    float x, y;
    std::vector<int> positions;  // equal ids keep no order among themselves
  };
  // Two columns 216 apart and rows 120 apart, filled row by row: tile 3 is column 1 of row 1, at x
  // -67 + 216 = 149 and y -70 - 120 = -190.
  const Tile expected[] = {
      {-67, -70, {3}}, {149, -70, {1}}, {-67, -190, {0, 2}}, {149, -190, {0, 2}}};
  std::vector<int> idFive;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tiles[i]->localPosition(), glm::vec3(expected[i].x, expected[i].y, 0));
    const int position = tiles[i]->GetComponent<UIItemIf>()->bagID;
    EXPECT_NE(std::find(expected[i].positions.begin(), expected[i].positions.end(), position),
              expected[i].positions.end());
    if (i >= 2) idFive.push_back(position);
  }
  // Both tiles of id 5 accept position 0 or 2, so without this check one card listed twice would
  // pass.
  EXPECT_NE(idFive[0], idFive[1]);
  // The owned list itself keeps its order.
  EXPECT_EQ(Bag().BagIf[0].id, 5);
  EXPECT_EQ(Bag().BagIf[3].id, 0);
}

TEST_F(AIEditorPickers, TheParameterPickerListsTheRangeByItsStepAndAlwaysEnds) {
  ASSERT_TRUE(OpenEditor());
  struct Case {
    int min, max, step;
    std::vector<int> values;
  };
  // From 5 to 12 by 5 the next value, 15, is past the top, so the list ends at 10; a lowest value
  // above the highest gives no buttons. In the last case INT_MAX - 5 plus 10 does not fit an int,
  // and the list has to end there instead of wrapping round to negative values.
  const Case cases[] = {
      {10, 90, 10, {10, 20, 30, 40, 50, 60, 70, 80, 90}},
      {0, 15, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
      {5, 12, 5, {5, 10}},
      {20, 10, 10, {}},
      {7, 20, 0, {7}},  // a step that never climbs lists the lowest value once
      {7, 20, -3, {7}},
      {INT_MAX - 25, INT_MAX, 10, {INT_MAX - 25, INT_MAX - 15, INT_MAX - 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " step " << c.step);
    DataItemAIIf& row = RuleOneRow();
    // The row's own para doubles as the lowest value of the range. The row is changed before
    // Reenter so that the board and the picker are built from the new range.
    row.para = c.min;
    row.paraMax = c.max;
    row.paraVar = c.step;
    Reenter();
    ASSERT_TRUE(ClickBoard("IfCard_1_0/Set/Pick"));
    const std::vector<engine::Object*> buttons = Shown(kPicker);
    ASSERT_EQ(buttons.size(), c.values.size());
    for (std::size_t n = 0; n < buttons.size(); ++n) {
      EXPECT_EQ(buttons[n]->GetComponent<UIItemAIPara>()->para, c.values[n]);
      EXPECT_EQ(Label(kPicker + buttons[n]->name() + "/Value"), std::to_string(c.values[n]));
    }
    // Three columns 105 apart and rows 120 apart: button 5 is column 2 of row 1, at x 92.5 and y
    // -190.
    if (c.values.size() == 9) {
      const float xs[] = {-117.5f, -12.5f, 92.5f};
      for (std::size_t n = 0; n < 9; ++n) {
        EXPECT_EQ(buttons[n]->localPosition(),
                  glm::vec3(xs[n % 3], -70.0f - 120.0f * static_cast<float>(n / 3), 0));
      }
    }
    // Button 15 starts the sixth row: 15 % 3 = 0 and 15 / 3 = 5, so y is -70 - 600 = -670.
    if (c.values.size() == 16) {
      EXPECT_EQ(buttons[15]->localPosition(), glm::vec3(-117.5f, -670, 0));
    }
    ASSERT_TRUE(Click("UI Root/UI_AI/PanelAIParaBag/Close"));
  }
}

TEST_F(AIEditorPickers, ThePopupViewStandsRightOfACopyLeftOfHundredAndLeftOfItOtherwise) {
  ASSERT_TRUE(OpenEditor());
  struct Case {
    int frameWidth;  // puts rule 2's condition A at x 99 or 100
    float copyX, viewX;
  };
  // One unit of frame width moves the condition by one. At 99 the view stands 255 to the right of
  // the copy, at 100 it stands 260.5 to the left, so 100 itself belongs to the left side.
  for (const Case c : {Case{498, 99, 354}, Case{499, 100, -160.5f}}) {
    SCOPED_TRACE(c.frameWidth);
    Editor().frameWidth = c.frameWidth;
    Reenter();
    ASSERT_TRUE(Click(kBoard + std::string("If_2_0")));  // in view without a drag
    engine::Object* copy = Editor().buttonCopy.get();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->parent(), ui.Find("UI Root/UI_AI/PanelAIBag"));
    EXPECT_FLOAT_EQ(copy->localPosition().x, c.copyX);
    EXPECT_FLOAT_EQ(ui.Find("UI Root/UI_AI/PanelAIBag/AIBagView")->localPosition().x, c.viewX);
    ASSERT_TRUE(Click("UI Root/UI_AI/PanelAIBag/Close"));
    // Click runs a frame after the click, which flushes the destruction, so the handle already
    // reads null here.
    EXPECT_FALSE(Editor().buttonCopy.get()) << "closing the popup destroys its copy";
  }
}

TEST_F(AIEditorPickers, AChosenValueIsStoredAndTheBoardDescribesIt) {
  ASSERT_TRUE(OpenEditor());
  const DataItemAIIf& row = RuleOneRow();
  // The values 40 and 50 below rest on this step.
  ASSERT_EQ(row.paraVar, 10);
  ASSERT_TRUE(ClickBoard("IfCard_1_0/Set/Pick"));
  EXPECT_TRUE(ui.IsActive("UI Root/UI_AI/PanelAIParaBag"));
  const std::vector<engine::Object*> buttons = Shown(kPicker);
  std::string forty;
  // The button is found by its value, because its index depends on where the catalogue's range
  // starts.
  for (engine::Object* b : buttons) {
    if (b->GetComponent<UIItemAIPara>()->para == 40) forty = kPicker + b->name();
  }
  ASSERT_FALSE(forty.empty());
  ASSERT_TRUE(Click(forty));
  EXPECT_FALSE(ui.IsActive("UI Root/UI_AI/PanelAIParaBag"));
  EXPECT_EQ(Robot().rules[0].AI_If_slot_para, 40);
  EXPECT_EQ(Label(kBoard + std::string("IfCard_1_0/Des")), Local(row.des, 40.0f));
  // The step button asks the card itself for its next value.
  ASSERT_TRUE(ClickBoard("IfCard_1_0/Set/Step"));
  EXPECT_EQ(Robot().rules[0].AI_If_slot_para, 50);
  EXPECT_EQ(Label(kBoard + std::string("IfCard_1_0/Des")), Local(row.des, 50.0f));
}

TEST_F(AIEditorPickers, AnActionCardTakesItsValueFromThePickerAndItsStep) {
  // The card is added on the server before the editor opens, because opening sends the bag request
  // that brings it to the client.
  InventoryItemDB owned;
  owned.InventoryType = static_cast<int>(InventoryTypeCode::ThenCard);
  owned.InventoryID = 3;  // a turn, 0 to 180 by 10
  ASSERT_TRUE(server.game().inventory().AddItem(userId, owned));
  ASSERT_TRUE(OpenEditor());
  const int position = static_cast<int>(Bag().BagThen.size()) - 1;
  ASSERT_EQ(Bag().BagThen[position].id, 3);
  const DataItemAIThen& row = *Catalogue().FindThen(3);
  // Names on the board count rules from one and places from zero, so Then_2_1 is rules[1], place
  // 1.
  ASSERT_TRUE(ClickBoard("Then_2_1"));
  std::string tile;
  for (engine::Object* t : Shown(kPopup)) {
    if (t->GetComponent<UIItemThen>()->bagID == position) tile = kPopup + t->name();
  }
  ASSERT_TRUE(Click(tile));
  // Placing a card writes three records: the template and the starting value on the robot, and the
  // card's bag position in the bag.
  EXPECT_EQ(Robot().rules[1].AI_then_slot_id->at(1)->name(), row.attachment);
  EXPECT_EQ(Robot().rules[1].AI_then_slot_para->at(1), row.para);
  EXPECT_EQ(Bag().dataPlayerBag.AI_then_bag_id[1]->at(1), position);
  ASSERT_TRUE(ClickBoard("ThenCard_2_1/Set/Pick"));
  const std::vector<engine::Object*> values = Shown(kPicker);
  // 0 to 180 by 10 is 180 / 10 + 1 = 19 values, and index 4 is 40.
  ASSERT_EQ(values.size(), 19u);
  ASSERT_TRUE(Click(kPicker + values[4]->name()));
  EXPECT_EQ(Robot().rules[1].AI_then_slot_para->at(1), 40);
  EXPECT_EQ(Label(kBoard + std::string("ThenCard_2_1/Des")), Local(row.des, 40.0f));
  ASSERT_TRUE(ClickBoard("ThenCard_2_1/Set/Step"));
  EXPECT_EQ(Robot().rules[1].AI_then_slot_para->at(1), 50);
}

// The picker's copy of a placed card sits two levels below the editor: its buttons find no
// controller and change nothing.
TEST_F(AIEditorPickers, TheCopyOfAPlacedCardChangesNothing) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ClickBoard("IfCard_1_0/Set/Pick"));
  engine::Object* copy = Editor().buttonCopy.get();
  ASSERT_TRUE(copy);
  EXPECT_FALSE(ui.IsActive(copy->Path() + "/Set"));
  // Robot() returns the live record, so a copy is needed; a reference would be compared with
  // itself.
  const DataPlayer before = Robot();
  ASSERT_TRUE(Click(copy->Path() + "/Remove"));
  EXPECT_EQ(Robot(), before);
  EXPECT_TRUE(ui.IsActive("UI Root/UI_AI/PanelAIParaBag"));
}

TEST_F(AIEditorPickers, AThenTileShowsItsCardsHint) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ClickBoard("Then_3_0"));
  const int position = Shown(kPopup)[0]->GetComponent<UIItemThen>()->bagID;
  const DataItemAIThen& row = *Catalogue().FindThen(Bag().BagThen.at(position).id);
  ASSERT_TRUE(row.hasHint);
  // The expected hint was read through the first tile, so the test relies on Tile_0 being that
  // one.
  ASSERT_TRUE(Click(std::string(kPopup) + "Tile_0/Hint"));
  EXPECT_TRUE(ui.IsActive("UI Root/UI_AI/AIHintPanel"));
  EXPECT_EQ(Label("UI Root/UI_AI/AIHintPanel/Text"), row.hint);
  EXPECT_EQ(ui.SpriteName("UI Root/UI_AI/AIHintPanel/Pic"), row.hintName);
}

}  // namespace
}  // namespace kestrom::testing
