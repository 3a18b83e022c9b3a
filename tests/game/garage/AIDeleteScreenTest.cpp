/*
 * Drives the card deletion screen through its real buttons and checks the grids, the list of
 * marked cards and what a confirmed deletion does on the server. A test opens the screen by way of
 * the editor, may overwrite the client's bag, and then enters again so that the tiles are drawn
 * from the new contents. Clicking a tile toggles its row id in deleteList, which is the state the
 * tiles, the confirmation and the later entries share. Cards are told apart by inventory row id
 * here, while the catalogue id only decides their order and their text.
 */
#include <cstring>
#include <string>
#include <vector>

#include "AIEditorFixture.h"
#include "game/garage/UIItemIfDel.h"
#include "game/garage/UIItemThenDel.h"

namespace kestrom::testing {
namespace {

// Adds to the editor fixture a way into the deletion screen and lookups that turn a row id into a
// clickable tile path. The path constants end in a slash so that a child's name can be appended
// directly.
class AIDeleteScreen : public AIEditorTest {
 protected:
  static constexpr const char* kScreen = "UI Root/UI_AIDelete/";
  static constexpr const char* kIfGrid = "UI Root/UI_AIDelete/IfColumn/Scroll/AIIfBag/";

  // Through the editor's delete button: the bag update, then this screen.
  bool OpenDeletion() {
    if (!OpenEditor()) return false;
    if (!Click(std::string(kEditor) + "ButtonDelete")) return false;
    if (!SettleUntil([&] { return !Shown(shell->UI_Loading); })) return false;
    // The loading panel disappears first; this zero-length frame lets the newly entered screen
    // finish its changes before anything is read or clicked.
    world->Frame(0.0);
    return Shown(shell->UI_AIDelete);
  }
  // Changing the bag does not redraw the grids, so tests call this after each direct edit.
  void Reenter() {
    shell->EnterAIDelete();
    world->Frame(0.0);
  }
  // The trailing slash is cut off to name the grid itself. Tiles from an earlier entry can still
  // be among its children while they wait for destruction, so they are left out.
  std::vector<engine::Object*> IfTiles() {
    std::vector<engine::Object*> live;
    for (engine::Object* o :
         ui.Find(std::string(kIfGrid).substr(0, std::strlen(kIfGrid) - 1))->children()) {
      if (!o->destroyPending()) live.push_back(o);
    }
    return live;
  }
  // Tile names are looked up anew for each click, because entering the screen again replaces the
  // tiles. A missing row reports a failure and gives an empty path.
  std::string TileOfRow(int rowId) {
    for (engine::Object* tile : IfTiles()) {
      if (tile->GetComponent<UIItemIfDel>()->ID == rowId) return kIfGrid + tile->name();
    }
    ADD_FAILURE() << "no tile for row " << rowId;
    return {};
  }
  std::vector<int>& Listed() { return Deletion().deleteList; }
};

TEST_F(AIDeleteScreen, BothGridsListEveryOwnedCardByCatalogueId) {
  ASSERT_TRUE(OpenDeletion());
  EXPECT_FALSE(Shown(shell->UI_AI));
  // Catalogue ids 3 and 1 in that order, with row ids 30 and 10. The grid must sort them, and an
  // equipped card must be listed too.
  Bag().BagIf = {{3, true, 30, 0}, {1, false, 10, 1}};
  Reenter();
  struct Tile {
    int id;
    float x, y;
  };
  // Tiles fill two columns 216 apart with rows 120 apart, so the third one starts the second row
  // at (-142, -190). The ASSERT inside leaves only this lambda, not the test.
  auto check = [&](std::initializer_list<Tile> expected) {
    const std::vector<engine::Object*> tiles = IfTiles();
    ASSERT_EQ(tiles.size(), expected.size());
    std::size_t i = 0;
    for (const Tile& t : expected) {
      SCOPED_TRACE(t.id);
      EXPECT_EQ(tiles[i]->GetComponent<UIItemIfDel>()->ID, t.id * 10);
      EXPECT_EQ(tiles[i]->localPosition(), glm::vec3(t.x, t.y, 0));
      EXPECT_EQ(Label(kIfGrid + tiles[i]->name() + "/Name"), Local(Catalogue().FindIf(t.id)->name));
      ++i;
    }
  };
  check({{1, -142, -70}, {3, 74, -70}});
  // Appended last in the bag but drawn between cards 1 and 3, which pushes card 3 into the second
  // row.
  Bag().BagIf.push_back({2, false, 20, 2});
  Reenter();
  check({{1, -142, -70}, {2, 74, -70}, {3, -142, -190}});
  // The Then grid holds every owned action card.
  std::size_t thenTiles = 0;
  for (engine::Object* t : ui.Find("UI Root/UI_AIDelete/ThenColumn/Scroll/AIThenBag")->children()) {
    thenTiles += !t->destroyPending();
  }
  EXPECT_EQ(thenTiles, Bag().BagThen.size());
}

TEST_F(AIDeleteScreen, MarkingAndUnmarkingKeepsTheListInMarkingOrder) {
  ASSERT_TRUE(OpenDeletion());
  Bag().BagIf = {{0, false, 17, 0}, {1, false, 4, 1}, {2, false, 9, 2}};
  Reenter();
  // Sorted by row id the list would read 4, 9, 17, so the comparison below shows that it is not
  // sorted.
  for (int row : {17, 4, 9}) ASSERT_TRUE(Click(TileOfRow(row)));
  EXPECT_EQ(Listed(), (std::vector<int>{17, 4, 9}));
  ASSERT_TRUE(Click(TileOfRow(4)));
  EXPECT_EQ(Listed(), (std::vector<int>{17, 9}));
  EXPECT_FALSE(ui.IsActive(TileOfRow(4) + "/Toggle"));
  EXPECT_TRUE(ui.IsActive(TileOfRow(17) + "/Toggle"));
  // Cancelling the confirmation keeps the marks.
  ASSERT_TRUE(Click(std::string(kScreen) + "ButtonDelete"));
  ASSERT_TRUE(ui.IsActive(std::string(kScreen) + "DeleteHint"));
  ASSERT_TRUE(Click(std::string(kScreen) + "DeleteHint/ButtonCancel"));
  EXPECT_FALSE(ui.IsActive(std::string(kScreen) + "DeleteHint"));
  EXPECT_EQ(Listed(), (std::vector<int>{17, 9}));
}

// The list outlives the way back to the login form; a later entry must show what it will delete
// and must not send cards the player no longer owns.
TEST_F(AIDeleteScreen, AnEntryDrawsListedCardsMarkedAndDropsCardsNoLongerOwned) {
  ASSERT_TRUE(OpenDeletion());
  Bag().BagIf = {{0, false, 17, 0}, {1, false, 4, 1}};
  Reenter();
  ASSERT_TRUE(Click(TileOfRow(17)));
  // No card in the bag has row id 999; it stands for a card that was marked and has since left the
  // player's inventory.
  Listed().push_back(999);
  shell->Reconnect();
  world->Frame(0.0);
  Reenter();
  EXPECT_EQ(Listed(), (std::vector<int>{17}));
  EXPECT_TRUE(ui.IsActive(TileOfRow(17) + "/Toggle"));
  EXPECT_FALSE(ui.IsActive(TileOfRow(4) + "/Toggle"));
  // The click removes the mark carried over from before the reconnect, so the redrawn tile and the
  // list agree.
  ASSERT_TRUE(Click(TileOfRow(17)));
  EXPECT_TRUE(Listed().empty());
}

TEST_F(AIDeleteScreen, AConfirmedDeletionRemovesTheRowsOnTheServerAndEmptiesThePrograms) {
  // Two cards that no program places (the server keeps placed ones).
  for (const InventoryTypeCode kind : {InventoryTypeCode::IfCard, InventoryTypeCode::ThenCard}) {
    InventoryItemDB row;
    row.InventoryType = static_cast<int>(kind);
    row.InventoryID = 2;
    // Both cards are stored before the screen opens, because the bag update on the way there
    // brings them to the client; the back() calls below rely on it.
    ASSERT_TRUE(server.game().inventory().AddItem(userId, row));
  }
  ASSERT_TRUE(OpenDeletion());
  // Nothing marked: the delete button opens nothing.
  ASSERT_TRUE(Click(std::string(kScreen) + "ButtonDelete"));
  EXPECT_FALSE(ui.IsActive(std::string(kScreen) + "DeleteHint"));
  // Any value other than 0 will do, so that the final loop can tell programs that were emptied
  // from ones that were 0 all along.
  Bag().aiBuild[0].ID = -1;
  const int first = Bag().BagIf.back().index;
  const int second = Bag().BagThen.back().index;
  ASSERT_FALSE(Bag().BagIf.back().isEquipped);
  ASSERT_TRUE(Click(TileOfRow(first)));
  // Finds the action card's tile by its row id. If there is none, the path ends in a name that is
  // not a tile's, and the click is what fails.
  ASSERT_TRUE(Click(std::string("UI Root/UI_AIDelete/ThenColumn/Scroll/AIThenBag/") + [&] {
    for (engine::Object* t :
         ui.Find("UI Root/UI_AIDelete/ThenColumn/Scroll/AIThenBag")->children()) {
      auto* tile = t->GetComponent<UIItemThenDel>();
      if (!t->destroyPending() && tile->ID == second) return t->name();
    }
    return std::string("none");
  }()));
  ASSERT_TRUE(Click(std::string(kScreen) + "ButtonDelete"));
  ASSERT_TRUE(Click(std::string(kScreen) + "DeleteHint/ButtonConfirm"));
  ASSERT_TRUE(SettleUntil([&] { return !Shown(shell->UI_Loading); }));
  world->Frame(0.0);
  // Reads the rows from the server's store, since the client's bag could drop the cards without
  // the server having deleted them.
  for (const InventoryItemDB& row : store.LoadItems(userId)) {
    EXPECT_NE(row.ID, first);
    EXPECT_NE(row.ID, second);
  }
  EXPECT_TRUE(Shown(shell->UI_main_menu));
  EXPECT_FALSE(Shown(shell->UI_AIDelete));
  EXPECT_TRUE(Listed().empty());
  for (const DataAIBuild& program : Bag().aiBuild) EXPECT_EQ(program.ID, 0);
}

}  // namespace
}  // namespace kestrom::testing
