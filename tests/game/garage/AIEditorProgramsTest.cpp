/*
 * Exercises the editor's saved program slots through their buttons: select, save, load and rename,
 * with the message panel that answers them. Save copies the robot's parameters and the bag's card
 * positions into the selected slot, and Load writes them back to both records and to the cards'
 * marks. Leaving the editor sends the slots to the server, and the next bag request returns them.
 * The selected slot is state that carries over from one press to the next, so the order of presses
 * matters within a test.
 */
#include <string>
#include <vector>

#include "AIEditorFixture.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"

namespace kestrom::testing {
namespace {

class AIEditorPrograms : public AIEditorTest {
 protected:
  static constexpr const char* kBuilds = "UI Root/UI_AI/Builds/";
  static constexpr const char* kMessage = "UI Root/UI_AI/AIBuildHintPanel/";
  static constexpr const char* kRename = "UI Root/UI_AI/PanelChangeName/";

  bool Press(const std::string& button) { return Click(kBuilds + button); }
  // The message panel's text, then the panel closed again.
  std::string Message() {
    // Tests that have no use for the text still call this, since it also closes the panel before
    // the next press.
    EXPECT_TRUE(ui.IsActive(std::string(kMessage).substr(0, std::string(kMessage).size() - 1)));
    const std::string text = Label(kMessage + std::string("Label"));
    EXPECT_TRUE(Click(kMessage + std::string("Close")));
    return text;
  }
  // Slots are numbered from one like their buttons, so slot 2 is element 1; at() throws for a
  // number outside the list.
  DataAIBuild& Slot(int n) { return Bag().aiBuild.at(static_cast<std::size_t>(n - 1)); }
  std::string Named(int n) { return Label(kBuilds + ("Select" + std::to_string(n)) + "/Name"); }
  // Needs the rename panel open. The field is emptied first so that the typed name stands alone. A
  // failed ASSERT leaves only this function, not the test that called it.
  void Rename(const std::string& name) {
    const std::string input = kRename + std::string("Input");
    ui.Find(input)->GetComponent<engine::ui::UIInput>()->SetValue("");
    ASSERT_TRUE(ui.Type(input, name));
    ASSERT_TRUE(Click(kRename + std::string("Confirm")));
  }
  std::vector<bool> Marks(const std::vector<BagItem>& cards) {
    std::vector<bool> marks;
    for (const BagItem& card : cards) marks.push_back(card.isEquipped);
    return marks;
  }
};

TEST_F(AIEditorPrograms, WithoutASelectedOrSavedSlotEveryButtonSaysSoAndNothingChanges) {
  ASSERT_TRUE(OpenEditor());
  // Slots and robot are copied by value, so the comparison at the end sees any change the refused
  // buttons made.
  const std::vector<DataAIBuild> slots = Bag().aiBuild;
  const DataPlayer robot = Robot();
  struct Case {
    const char* select;  // none: no slot selected
    const char* button;
    const char* key;
  };
  // The rows run in order and share the selection: a null select presses nothing, so the last row
  // still works on slot 4 from the row before. It shows that Rename, like Load, needs a slot that
  // was saved.
  const Case cases[] = {
      {nullptr, "Save", "UI_AI_NoSolution"},       {nullptr, "Load", "UI_AI_NoSolution"},
      {nullptr, "Rename", "UI_AI_NoSolution"},     {"Select4", "Load", "UI_AI_NoSolutionData"},
      {nullptr, "Rename", "UI_AI_NoSolutionData"},  // slot 4 still selected
  };
  EXPECT_FALSE(ui.IsActive(std::string(kBuilds) + "AIHint"));
  for (const Case& c : cases) {
    const std::string trace = std::string(c.select ? c.select : "none") + " " + c.button;
    SCOPED_TRACE(trace);
    if (c.select) {
      ASSERT_TRUE(Press(c.select));
    }
    ASSERT_TRUE(Press(c.button));
    EXPECT_EQ(Message(), Local(c.key));
    EXPECT_FALSE(ui.IsActive(std::string(kRename).substr(0, std::string(kRename).size() - 1)));
  }
  EXPECT_EQ(Bag().aiBuild, slots);
  EXPECT_EQ(Robot(), robot);
  // The selected slot's button is the one greyed out.
  EXPECT_EQ(ui.ButtonStateOf(std::string(kBuilds) + "Select4"), engine::ui::ButtonState::Disabled);
  // With its collider off, the selected slot's button cannot be clicked a second time.
  EXPECT_FALSE(ui.ColliderEnabled(std::string(kBuilds) + "Select4"));
  EXPECT_TRUE(ui.ColliderEnabled(std::string(kBuilds) + "Select1"));
  EXPECT_TRUE(ui.IsActive(std::string(kBuilds) + "AIHint"));
}

TEST_F(AIEditorPrograms, SavingCopiesThePlacementAndKeepsTheParametersOfEmptiedPlaces) {
  ASSERT_TRUE(OpenEditor());
  // Rule 3 with four action places, rule 5's condition A holding a card at 40.
  DataPlayerRule& three = Robot().rules[2];
  // Four places are fewer than the six a saved rule holds, so saving has to fill the rest; the
  // check below expects -1 in all six.
  three.AI_then_slot_id = std::vector<std::optional<TemplateRef>>(4);
  three.AI_then_slot_para = std::vector<int>(4, 0);
  Bag().dataPlayerBag.AI_then_bag_id[2] = std::vector<int>{-1, -1, -1, -1};
  // The card is written straight into the records, and template, parameter and bag position have
  // to agree. Reenter then puts it on the board, where it is removed later.
  Robot().rules[4].AI_If_slot_id = Robot().rules[0].AI_If_slot_id;
  Robot().rules[4].AI_If_slot_para = 40;
  Bag().dataPlayerBag.AI_If_bag_id[4] = Bag().dataPlayerBag.AI_If_bag_id[0];
  Reenter();
  ASSERT_TRUE(Press("Select2"));
  // A slot that was never saved has ID 0. Saving sets -1, and a positive ID appears once the
  // program has come back from the server.
  ASSERT_EQ(Slot(2).ID, 0);
  ASSERT_TRUE(Press("Save"));
  EXPECT_EQ(Message(), Local("UI_AI_SaveAI"));
  EXPECT_EQ(Slot(2).ID, -1);
  EXPECT_EQ(Slot(2).rules[2].ThenId, (std::array<int, 6>{-1, -1, -1, -1, -1, -1}));
  EXPECT_EQ(Slot(2).rules[0].ThenId[0], Bag().dataPlayerBag.AI_then_bag_id[0]->at(0));
  EXPECT_EQ(Slot(2).rules[4].Ifp, 40);
  EXPECT_EQ(Slot(2).rules[4].IfId, Bag().dataPlayerBag.AI_If_bag_id[0]);

  // Removed from the board and saved again: the place is empty, its parameter kept.
  Robot().rules[4].AI_If_slot_para = 10;
  ASSERT_TRUE(ClickBoard("IfCard_5_0/Remove"));
  ASSERT_TRUE(Press("Save"));
  EXPECT_EQ(Message(), Local("UI_AI_SaveAI"));
  EXPECT_EQ(Slot(2).rules[4].IfId, -1);
  // The robot's value was set to 10 before the removal, so 40 can only come from the first save: a
  // save leaves Ifp alone where the place has no card.
  EXPECT_EQ(Slot(2).rules[4].Ifp, 40);
}

TEST_F(AIEditorPrograms, LoadingPutsTheProgramBackAndMarksExactlyItsCards) {
  ASSERT_TRUE(OpenEditor());
  Robot().rules[0].AI_If_slot_para = 30;
  // The and/or switch is kept both on the robot and in the bag record, so both are set. True shows
  // as UI_AI_OR, which the last check reads after the click on AndOr_1 has flipped it and Load has
  // restored it.
  Robot().rules[0].AI_If_slot_type = true;
  Bag().dataPlayerBag.AI_If_bag_type[0] = true;
  Reenter();
  const DataPlayer saved = Robot();
  const DataPlayerBag placement = Bag().dataPlayerBag;
  const std::vector<bool> ifMarks = Marks(Bag().BagIf);
  const std::vector<bool> thenMarks = Marks(Bag().BagThen);
  ASSERT_TRUE(Press("Select3"));
  ASSERT_TRUE(Press("Save"));
  EXPECT_EQ(Message(), Local("UI_AI_SaveAI"));

  // The board changes; a short template array stands in rule 1, as a scene record may have.
  ASSERT_TRUE(ClickBoard("IfCard_1_0/Remove"));
  ASSERT_TRUE(ClickBoard("ThenCard_1_1/Remove"));
  ASSERT_TRUE(ClickBoard("AndOr_1"));
  // The two arrays are cut to different lengths, 3 and 2; after loading both must have the six
  // places of a saved rule.
  Robot().rules[0].AI_then_slot_id->resize(3);
  Robot().rules[0].AI_then_slot_para->resize(2);

  ASSERT_TRUE(Press("Load"));
  // A load that succeeds opens no message, unlike a save.
  EXPECT_FALSE(ui.IsActive("UI Root/UI_AI/AIBuildHintPanel"));
  EXPECT_EQ(Robot().rules[0].AI_then_slot_id->size(), 6u);
  EXPECT_EQ(Robot().rules[0].AI_then_slot_para->size(), 6u);
  for (int n = 0; n < kRulesPerProgram; ++n) {
    SCOPED_TRACE(n);
    EXPECT_EQ(Robot().rules[n].AI_If_slot_id, saved.rules[n].AI_If_slot_id);
    EXPECT_EQ(Robot().rules[n].AI_If_slot_type, saved.rules[n].AI_If_slot_type);
    EXPECT_EQ(Robot().rules[n].AI_then_slot_id, saved.rules[n].AI_then_slot_id);
  }
  EXPECT_EQ(Robot().rules[0].AI_If_slot_para, 30);
  EXPECT_EQ(Bag().dataPlayerBag.AI_If_bag_id, placement.AI_If_bag_id);
  // The whole lists are compared, so a card marked without being placed fails just as a placed
  // card left unmarked does.
  EXPECT_EQ(Marks(Bag().BagIf), ifMarks);
  EXPECT_EQ(Marks(Bag().BagThen), thenMarks);
  EXPECT_TRUE(IsOnBoard("IfCard_1_0"));
  EXPECT_TRUE(IsOnBoard("ThenCard_1_1"));
  EXPECT_EQ(Label(kBoard + std::string("AndOr_1/Label")), Local("UI_AI_OR"));
}

TEST_F(AIEditorPrograms, ALoadTheStoreRefusesSaysTheSlotHasNoDataAndChangesNothing) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(Press("Select1"));
  ASSERT_TRUE(Press("Save"));
  EXPECT_EQ(Message(), Local("UI_AI_SaveAI"));
  // Taken before the slot is emptied, because Robot() has nothing to return afterwards; the
  // editor's own pointer is compared with it.
  const DataPlayerPtr robot = players->Slot(PlayerManager::kPlayerSlot);
  const DataPlayerBag placement = Bag().dataPlayerBag;
  // Slot 1 does hold a program at this point. The load is refused because there is no player
  // record to write it to, and the message is the one used for an empty slot.
  players->SetSlot(PlayerManager::kPlayerSlot, nullptr);
  ASSERT_TRUE(Press("Load"));
  EXPECT_EQ(Message(), Local("UI_AI_NoSolutionData"));
  EXPECT_EQ(Bag().dataPlayerBag, placement);
  EXPECT_EQ(Editor().dataPlayer, robot);
}

TEST_F(AIEditorPrograms, NamesAreOneToFiveCharactersShownAsTyped) {
  ASSERT_TRUE(OpenEditor());
  EXPECT_EQ(Named(2), Local("UI_AI_BuildName2"));
  ASSERT_TRUE(Press("Select2"));
  // Renaming is refused for a slot that was never saved, so the slot is saved first.
  ASSERT_TRUE(Press("Save"));
  Message();
  ASSERT_TRUE(Press("Rename"));
  EXPECT_FALSE(ui.IsActive(kRename + std::string("ErrorInfo")));
  struct Case {
    const char* name;
    bool accepted;
  };
  // Counted in characters, not bytes; a name is never read as markup.
  for (const Case c :
       {Case{"abcdef", false}, Case{"", false}, Case{"[b]x", true}, Case{"五个字名字", true}}) {
    SCOPED_TRACE(c.name);
    // A refused name leaves the panel open, so Rename is pressed again only after an accepted one:
    // here just before the last name.
    if (!ui.IsActive(std::string(kRename).substr(0, std::string(kRename).size() - 1))) {
      ASSERT_TRUE(Press("Rename"));
    }
    // The last name is five characters but fifteen bytes in UTF-8, so a byte count would refuse
    // it. Read as markup, "[b]x" would lose its bracketed part on the label.
    Rename(c.name);
    EXPECT_EQ(ui.IsActive(kRename + std::string("ErrorInfo")), !c.accepted);
    EXPECT_EQ(ui.IsActive(std::string(kRename).substr(0, std::string(kRename).size() - 1)),
              !c.accepted);
    if (c.accepted) {
      EXPECT_EQ(Slot(2).Name, std::string(c.name));
      EXPECT_EQ(ui.LabelShownText(kBuilds + std::string("Select2/Name")), c.name);
    }
  }
  EXPECT_EQ(Named(1), Local("UI_AI_BuildName1"));
}

TEST_F(AIEditorPrograms, TheWayBackToTheLoginFormHidesTheMessageAndCardHintPanels) {
  ASSERT_TRUE(OpenEditor());
  // With no slot selected, Save only opens the message panel, which is all this test needs.
  ASSERT_TRUE(Press("Save"));
  ASSERT_TRUE(ui.IsActive("UI Root/UI_AI/AIBuildHintPanel"));
  ui.Find("UI Root/UI_AI/AIHintPanel")->SetActive(true);
  shell->Reconnect();
  world->Frame(0.0);
  // activeSelf reads the panel's own flag, so the check cannot pass merely because a parent was
  // hidden.
  EXPECT_FALSE(ui.Find("UI Root/UI_AI/AIBuildHintPanel")->activeSelf());
  EXPECT_FALSE(ui.Find("UI Root/UI_AI/AIHintPanel")->activeSelf());
  EXPECT_TRUE(Shown(shell->UI_login));
}

// Saved, left through the exit button, fetched back with the next bag request.
TEST_F(AIEditorPrograms, ASavedProgramTravelsWithTheBagUpdateAndComesBack) {
  ASSERT_TRUE(OpenEditor());
  ASSERT_TRUE(Press("Select5"));
  ASSERT_TRUE(Press("Save"));
  Message();
  ASSERT_TRUE(Press("Rename"));
  Rename("duel");
  const DataAIBuild saved = Slot(5);
  ASSERT_TRUE(Click(std::string(kEditor) + "ButtonExit"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  EXPECT_FALSE(Shown(shell->UI_AI));
  EXPECT_TRUE(Shown(shell->UI_main_menu));
  const std::vector<AIBuild> stored = server.game().inventory().LoadAIBuilds(userId);
  // Only the slot that was saved is stored; the untouched ones do not reach the server.
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].Name, "duel");
  // The client's slots are wiped, so whatever is found after opening again came from the server.
  Bag().aiBuild.assign(BagManager::kBuildSlots, DataAIBuild{});
  ASSERT_TRUE(OpenEditor());
  // The program is looked up by name, since the test does not fix which slot it returns to.
  const auto back = std::find_if(Bag().aiBuild.begin(), Bag().aiBuild.end(),
                                 [](const DataAIBuild& b) { return b.Name == "duel"; });
  ASSERT_NE(back, Bag().aiBuild.end());
  EXPECT_GT(back->ID, 0);
  EXPECT_EQ(back->rules, saved.rules);
  EXPECT_EQ(Editor().aiBuildCurrent, 5) << "the selected slot survives leaving";
}

}  // namespace
}  // namespace kestrom::testing
