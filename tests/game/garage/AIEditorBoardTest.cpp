/*
 * Checks the program board of the AI editor: where its objects stand, and how clicks on them
 * change the player's robot and bag. A placed card is recorded in several places at once, as a
 * template and parameter in the robot's rule, as a bag position in dataPlayerBag, and as
 * isEquipped on the card itself, and each edit has to keep these in step. Tests that write to the
 * records directly call Reenter afterwards, because the board is drawn from them on entry. The
 * last test covers leaving the editor while the server refuses the update.
 */
#include <optional>
#include <string>
#include <vector>

#include "AIEditorFixture.h"
#include "game/garage/UIItemIf.h"
#include "game/garage/UIitemIfEqu.h"

namespace kestrom::testing {
namespace {

// Adds lookups by board name and bag position to the editor fixture, and helpers that prepare
// records. Rules are counted from 1 in board names and from 0 in the records, so rule 2 is
// rules[1].
class AIEditorBoard : public AIEditorTest {
 protected:
  glm::vec3 At(const std::string& name) {
    engine::Object* o = OnBoard(name);
    EXPECT_TRUE(o) << name << " is not on the board";
    // NaN is unequal even to itself, so comparing the places of two missing objects fails instead
    // of passing by accident.
    return o ? o->localPosition() : glm::vec3(NAN);
  }
  // Gives the player one more owned If-card of catalogue id `id` on the server.
  void OwnIfCard(int id) {
    InventoryItemDB row;
    row.InventoryType = static_cast<int>(InventoryTypeCode::IfCard);
    row.InventoryID = id;
    // Call this before OpenEditor, so that the card is in the bag the editor receives. A failed
    // ASSERT leaves only this helper.
    ASSERT_TRUE(server.game().inventory().AddItem(userId, row));
  }
  // The popup tile that carries bag position `position`.
  std::string TileOf(int position) {
    engine::Object* grid = ui.Find(std::string(kPopup).substr(0, std::string(kPopup).size() - 1));
    for (engine::Object* tile : grid->children()) {
      // Tiles of an earlier popup may still be waiting for destruction, and a tile without a
      // UIItemIf has no condition card to offer; both are skipped.
      if (tile->destroyPending()) continue;
      if (auto* t = tile->GetComponent<UIItemIf>(); t && t->bagID == position) {
        return kPopup + tile->name();
      }
    }
    ADD_FAILURE() << "no tile carries bag position " << position;
    return {};
  }
  // Rule `rule` with `slots` action slots, all empty.
  void ShortenActions(int rule, std::size_t slots) {
    // The templates, parameters and bag positions are parallel lists and must keep one length. An
    // empty slot is no template, parameter 0 and position -1.
    DataPlayerRule& r = Robot().rules[rule - 1];
    r.AI_then_slot_id = std::vector<std::optional<TemplateRef>>(slots);
    r.AI_then_slot_para = std::vector<int>(slots, 0);
    Bag().dataPlayerBag.AI_then_bag_id[rule - 1] = std::vector<int>(slots, -1);
  }
};

TEST_F(AIEditorBoard, EveryObjectStandsAtItsPlace) {
  ASSERT_TRUE(OpenEditor());
  struct Place {
    const char* name;
    float x, y;
  };
  // Each rule stands 550 to the right of the one before: If_8_0 is at -399 + 7 * 550 = 3451.
  // Actions go down in steps of 96, four to a column, and the fifth starts a second column 271
  // further right.
  const Place places[] = {
      {"Frame_1", -306, -10},   {"If_1_0", -399, 148},    {"AndOr_1", -261, 148},
      {"If_1_1", -121, 148},    {"Then_1_0", -399, 32},   {"Then_1_1", -399, -64},
      {"Then_1_2", -399, -160}, {"Then_1_3", -399, -256}, {"Then_1_4", -128, 32},
      {"Then_1_5", -128, -64},  {"If_2_0", 151, 148},     {"Frame_2", 244, -10},
      {"If_8_0", 3451, 148},    {"Then_8_5", 3722, -64},
  };
  for (const Place& p : places) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(At(p.name), glm::vec3(p.x, p.y, 0.0f));
  }
  // The starter program's cards lie on their places.
  ASSERT_TRUE(Robot().rules[0].AI_If_slot_id);
  EXPECT_EQ(At("IfCard_1_0"), At("If_1_0"));
  EXPECT_EQ(At("ThenCard_1_0"), At("Then_1_0"));
}

TEST_F(AIEditorBoard, AddingActionSlotsStopsAtFiveAndOnlyForTheFirstFourRules) {
  ASSERT_TRUE(OpenEditor());
  ShortenActions(2, 4);
  ShortenActions(6, 4);
  // The shortened lists are only in the records so far; the board shows them after it is drawn
  // again.
  Reenter();
  ASSERT_FALSE(IsOnBoard("Then_2_4"));
  ASSERT_TRUE(ClickBoard("Then_2_0/AddSlot"));
  // The fifth action of rule 1 is at -128, and one rule further right gives -128 + 550 = 422.
  EXPECT_EQ(At("Then_2_4"), glm::vec3(422, 32, 0));
  EXPECT_EQ(Robot().rules[1].AI_then_slot_id->size(), 5u);
  EXPECT_FALSE(Robot().rules[1].AI_then_slot_id->back());
  EXPECT_EQ(Robot().rules[1].AI_then_slot_para->back(), 0);
  EXPECT_EQ(Bag().dataPlayerBag.AI_then_bag_id[1]->back(), -1);

  struct Case {
    int rule;
    std::size_t slotsAfter;
  };
  // A fifth slot is the most; rule 6 takes none; a record from the server has six already.
  for (const Case c : {Case{2, 5}, Case{6, 4}, Case{1, 6}}) {
    SCOPED_TRACE(c.rule);
    ASSERT_TRUE(ClickBoard("Then_" + std::to_string(c.rule) + "_0/AddSlot"));
    EXPECT_EQ(Robot().rules[c.rule - 1].AI_then_slot_id->size(), c.slotsAfter);
    // Slots are numbered from 0, so the number after the last one equals the count: with five
    // slots, Then_2_5 must be absent.
    EXPECT_FALSE(IsOnBoard("Then_" + std::to_string(c.rule) + "_" + std::to_string(c.slotsAfter)));
  }
}

TEST_F(AIEditorBoard, TheTutorialDrawsRuleOneAndRuleTwoOnlyAtTenEnemies) {
  ASSERT_TRUE(OpenEditor());
  // A condition B card already in rule 1's record.
  Robot().rules[0].AI_If_slot1_id = Robot().rules[0].AI_If_slot_id;
  Bag().dataPlayerBag.AI_If1_bag_id[0] = Bag().dataPlayerBag.AI_If_bag_id[0];
  players->user->IsInTutorial = true;
  struct Case {
    int enemies;
    bool ruleTwo;
  };
  // Values on both sides of 10 show that the second rule depends on exactly ten enemies and not on
  // a threshold.
  for (const Case c : {Case{9, false}, Case{10, true}, Case{11, false}}) {
    SCOPED_TRACE(c.enemies);
    players->user->EnemyTodayNum = c.enemies;
    Reenter();
    EXPECT_TRUE(IsOnBoard("If_1_0"));
    // The card in condition B is drawn even though its empty place, If_1_1, is not.
    EXPECT_TRUE(IsOnBoard("IfCard_1_1"));
    EXPECT_EQ(IsOnBoard("If_2_0"), c.ruleTwo);
    for (const char* absent : {"If_1_1", "AndOr_1", "If_2_1", "AndOr_2", "If_3_0", "Frame_8"}) {
      EXPECT_FALSE(IsOnBoard(absent)) << absent;
    }
    EXPECT_FALSE(ui.IsActive("UI Root/UI_AI/ButtonDelete"));
    EXPECT_FALSE(ui.IsActive("UI Root/UI_AI/Builds"));
  }
}

TEST_F(AIEditorBoard, PlacingReplacingAndRemovingACondition) {
  OwnIfCard(2);
  OwnIfCard(5);
  ASSERT_TRUE(OpenEditor());
  // The bag holds two conditions besides the two just added, which puts the new ones at positions
  // 2 and 3.
  ASSERT_EQ(Bag().BagIf.size(), 4u);
  const int first = 2, second = 3;  // the new cards' bag positions
  const DataItemAIIf& firstRow = *Catalogue().FindIf(Bag().BagIf[first].id);
  const DataItemAIIf& secondRow = *Catalogue().FindIf(Bag().BagIf[second].id);

  ASSERT_TRUE(ClickBoard("If_3_0"));
  EXPECT_TRUE(ui.IsActive("UI Root/UI_AI/PanelAIBag"));
  ASSERT_TRUE(Click(TileOf(first)));
  EXPECT_FALSE(ui.IsActive("UI Root/UI_AI/PanelAIBag"));
  // A reference into the live record, used until the end of the test. It sees the later clicks
  // because the editor changes the rule in place.
  DataPlayerRule& rule = Robot().rules[2];
  ASSERT_TRUE(rule.AI_If_slot_id);
  EXPECT_EQ(rule.AI_If_slot_id->name(), firstRow.attachment);
  EXPECT_EQ(rule.AI_If_slot_para, firstRow.para);
  EXPECT_EQ(Bag().dataPlayerBag.AI_If_bag_id[2], first);
  // The robot's rule, the bag position and the equipped flag must all name the same card after one
  // click.
  EXPECT_TRUE(Bag().BagIf[first].isEquipped);
  ASSERT_TRUE(IsOnBoard("IfCard_3_0"));
  EXPECT_EQ(Label(kBoard + std::string("IfCard_3_0/Des")),
            Local(firstRow.des, static_cast<float>(firstRow.para)));

  // The placed card's tile is marked and cannot be chosen again.
  ASSERT_TRUE(ClickBoard("If_3_0"));
  EXPECT_TRUE(ui.IsActive(TileOf(first) + "/Toggle"));
  EXPECT_FALSE(ui.ColliderEnabled(TileOf(first)));
  // Replacing: the old card is free again, the parameter is the new card's default.
  rule.AI_If_slot_para = 77;
  ASSERT_TRUE(Click(TileOf(second)));
  EXPECT_EQ(rule.AI_If_slot_id->name(), secondRow.attachment);
  // The parameter was set to 77 just before the click, so a value left over from the old card
  // would show up here.
  EXPECT_EQ(rule.AI_If_slot_para, secondRow.para);
  EXPECT_FALSE(Bag().BagIf[first].isEquipped);
  EXPECT_TRUE(Bag().BagIf[second].isEquipped);
  EXPECT_EQ(Bag().dataPlayerBag.AI_If_bag_id[2], second);

  // Removing keeps the stored parameter.
  rule.AI_If_slot_para = 40;
  ASSERT_TRUE(ClickBoard("IfCard_3_0/Remove"));
  EXPECT_FALSE(rule.AI_If_slot_id);
  // Only the card goes; the 40 stays in the rule although no condition uses it now.
  EXPECT_EQ(rule.AI_If_slot_para, 40);
  EXPECT_EQ(Bag().dataPlayerBag.AI_If_bag_id[2], -1);
  EXPECT_FALSE(Bag().BagIf[second].isEquipped);
  EXPECT_FALSE(IsOnBoard("IfCard_3_0"));
  ASSERT_TRUE(ClickBoard("If_3_0"));
  // Freeing the card also makes its tile clickable again, which undoes the lock seen above for a
  // placed card.
  EXPECT_TRUE(ui.ColliderEnabled(TileOf(second)));
}

TEST_F(AIEditorBoard, TheAndOrSwitchFlipsBothRecordsAndBack) {
  ASSERT_TRUE(OpenEditor());
  // Both records start as OR, so the first click must give AND and the second OR again. Setting
  // only one of them would start the test with records that disagree.
  Robot().rules[3].AI_If_slot_type = true;
  Bag().dataPlayerBag.AI_If_bag_type[3] = true;
  Reenter();
  EXPECT_EQ(Label(kBoard + std::string("AndOr_4/Label")), Local("UI_AI_OR"));
  for (const bool expected : {false, true}) {
    ASSERT_TRUE(ClickBoard("AndOr_4"));
    EXPECT_EQ(Robot().rules[3].AI_If_slot_type, expected);
    EXPECT_EQ(Bag().dataPlayerBag.AI_If_bag_type[3], expected);
    EXPECT_EQ(Label(kBoard + std::string("AndOr_4/Label")),
              Local(expected ? "UI_AI_OR" : "UI_AI_AND"));
  }
}

// Positions and ids from the records name nothing: the widget is drawn blank and unclickable.
TEST_F(AIEditorBoard, APlacementThatNamesNoOwnedCardDrawsABlankWidget) {
  ASSERT_TRUE(OpenEditor());
  // Two different ways to miss: position 99 is beyond the end of the bag, while the action's
  // position is valid but its card has a catalogue id that names nothing.
  Bag().dataPlayerBag.AI_If_bag_id[0] = 99;
  Bag().BagThen[0].id = 4000;
  Reenter();
  ASSERT_TRUE(IsOnBoard("IfCard_1_0"));
  EXPECT_EQ(Label(kBoard + std::string("IfCard_1_0/Des")), "");
  EXPECT_FALSE(ui.ColliderEnabled(kBoard + std::string("IfCard_1_0/Remove")));
  // The four children belong to the widget itself; a card object would be a fifth.
  EXPECT_EQ(OnBoard("IfCard_1_0")->childCount(), 4u) << "no card object under a blank widget";
  EXPECT_EQ(Label(kBoard + std::string("ThenCard_1_0/Des")), "");
  // The rest of the board is drawn as usual.
  EXPECT_NE(Label(kBoard + std::string("ThenCard_1_1/Des")), "");
}

// The edits stay in the records when the server refuses them; the delete button goes on anyway.
TEST_F(AIEditorBoard, ARefusedBagUpdateKeepsTheEditorOpenAndTheDeleteButtonGoesOnAnyway) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(ClickBoard("AndOr_1"));
  // The server answers the bag update with return code 1 instead of success, so the request does
  // complete and the loading panel goes away.
  server::Fault refused{server::FaultKind::OtherReturnCode};
  refused.returnCode = 1;
  server.faults().Add(OperationCode::UpdateBag, refused);
  ASSERT_TRUE(Click(std::string(kEditor) + "ButtonExit"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(Shown(shell->UI_AI));
  EXPECT_EQ(shell->infoLabel.get()->GetComponent<engine::ui::UILabel>()->text(),
            "未能取得道具信息");
  // The flip made before the refusal is still in the robot's rule, so the player can try to leave
  // again without redoing it.
  EXPECT_TRUE(Robot().rules[0].AI_If_slot_type);
  // Queued again so that the update sent by the delete button is refused as well.
  server.faults().Add(OperationCode::UpdateBag, refused);
  ASSERT_TRUE(Click(std::string(kEditor) + "ButtonDelete"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_TRUE(Shown(shell->UI_AIDelete));
  EXPECT_FALSE(Shown(shell->UI_AI));
}

}  // namespace
}  // namespace kestrom::testing
