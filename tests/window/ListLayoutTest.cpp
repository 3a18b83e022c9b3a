// The lists the screens fill from code, drawn at the reference resolution: each filled row stands
// on the screen and clear of its neighbours, and a part tile that has no picture yet still shows a
// framed well rather than a white box.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/UIDriver.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UIWidget.h"
#include "game/battle/PlayerManager.h"
#include "game/records/Arena.h"
#include "game/records/BagManager.h"
#include "game/records/Challenge.h"
#include "game/records/FriendList.h"
#include "game/records/ShopRecords.h"
#include "game/shell/ShopManager.h"
#include "game/shell/UIArenaManager.h"
#include "game/shell/UIChallengeManager.h"
#include "game/shell/UIFriendManager.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIPlanManager.h"
#include "game/shell/UIShopManager.h"
#include "tests/window/ButtonCaptions.h"
#include "tests/window/ScreenShots.h"

namespace kestrom::testing {
namespace {

using engine::window::PixelRect;

// Fills the lists of several screens with made-up records, then checks by widget rectangles and
// drawn pixels that the result can be read. The first test runs one table of cases through the
// same steps: open the screen, fill its list, step the world once, count the rows and compare
// their boxes. The second reaches the card popup by clicks and also draws it with and without the
// board behind it. The third reads two pixels of an empty tile. The tests share RowBox and Overlap
// for geometry and PixelAt for colours.
class ListLayout : public ScreenShots {
 protected:
  // The box of every shown widget of `row`.
  PixelRect RowBox(const engine::Object& row) {
    std::vector<engine::ui::UIWidget*> widgets;
    row.GetComponentsInChildren(widgets);
    // The box starts inside out, so the first shown widget sets both corners and later ones can
    // only widen it. A row without a shown widget keeps the inverted box, which Overlap reports as
    // clear of any other.
    PixelRect box{glm::vec2(1e9f), glm::vec2(-1e9f)};
    for (const engine::ui::UIWidget* widget : widgets) {
      if (!widget->object().activeInHierarchy()) continue;
      const PixelRect rect = screen.RectOf(*widget);
      box.min = glm::min(box.min, rect.min);
      box.max = glm::max(box.max, rect.max);
    }
    return box;
  }

  static bool Overlap(const PixelRect& a, const PixelRect& b) {
    // The comparisons are strict, so boxes that merely touch do not overlap: a row ending at x 100
    // and the next one starting at 100 count as clear.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
  }

  glm::vec3 PixelAt(const std::vector<std::uint8_t>& pixels, glm::vec2 at) const {
    // Both coordinates are cut to whole pixels before the index is formed, so (2.7, 1.2) reads
    // column 2 of row 1. There is no clipping, so the point must lie inside the frame.
    const auto i = (static_cast<std::size_t>(at.y) * kWidth + static_cast<std::size_t>(at.x)) * 4;
    return glm::vec3(pixels[i], pixels[i + 1], pixels[i + 2]);
  }
};

// One case of the table. The list is a path below the screen's own object, and rows must equal the
// number of entries that fill puts in, because the children of the list are counted against it.
// The fill step runs only after the screen has been opened.
struct FilledList {
  const char* screen;
  const char* list;
  std::size_t rows;
  std::function<void(engine::World&)> fill;
};

// Enough entries to fill more than one line of each list.
TEST_F(ListLayout, FilledRowsStandOnTheScreenClearOfEachOther) {
  const std::vector<FilledList> lists = {
      {"UI_Arena", "Enemies/List", 4,
       [](engine::World& world) {
         auto* arena = world.FindComponent<UIArenaManager>();
         for (int i = 1; i <= 4; ++i) {
           Arena entry;
           entry.ID = i;
           entry.Name = "Arena " + std::to_string(i);
           entry.Score = 100 * i;
           entry.WinnerBonus = i;
           entry.RobotID2 = i % 2;
           arena->enemyArenaList.push_back(entry);
         }
         // Whatever its name suggests, this call comes after enemyArenaList is filled, and the
         // four rows are then expected under Enemies/List.
         arena->SetFriendList();
       }},
      {"UI_Arena", "FriendPanel/List", 4,
       [](engine::World& world) {
         auto* arena = world.FindComponent<UIArenaManager>();
         // This puts a fresh, empty list in place for the pushes below to add to.
         arena->friendList.emplace();
         for (int i = 1; i <= 4; ++i) {
           arena->friendList->push_back(
               FriendList{i, {}, {}, 100 + i, "Friend " + std::to_string(i), 1});
         }
         arena->OpenFriendPanel();
       }},
      {"UI_Arena", "RankPanel/List", 5,
       [](engine::World& world) {
         auto* arena = world.FindComponent<UIArenaManager>();
         for (int i = 1; i <= 5; ++i) {
           Arena entry;
           entry.ID = i;
           entry.UserID = 1000 + i;
           entry.SuccessTime = 6 - i;
           arena->listRank.push_back(entry);
         }
         // RowBox skips widgets that are not active in the hierarchy, so the rows are only
         // measured if the panel above them is open.
         arena->OpenRankPanel();
         arena->InitRankPanel();
       }},
      {"UI_Friend", "List", 5,
       [](engine::World& world) {
         auto* friends = world.FindComponent<UIFriendManager>();
         for (int i = 1; i <= 5; ++i) {
           friends->friendBag.push_back(
               FriendList{i, {}, {}, 100 + i, "Friend " + std::to_string(i), i % 2});
         }
         friends->InitFriendList();
       }},
      {"UI_Challenge", "Ladder/List", 5,
       [](engine::World& world) {
         auto* ladder = world.FindComponent<UIChallengeManager>();
         for (int i = 1; i <= 5; ++i) ladder->list.push_back(Challenge{i, 100 + i, {}, 6 - i});
         ladder->InitList();
       }},
      {"UI_Make", "Grid/Plans", 6,
       [](engine::World& world) {
         // The plans belong to the bag but the rows are built by another component, so the bag
         // must be filled before InitPlanBag is called.
         world.FindComponent<BagManager>()->BagPlan.assign(6, BagItem{3, false, 1, 0});
         world.FindComponent<UIPlanManager>()->InitPlanBag();
       }},
      {"UI_Handbook", "Grid/Plans", 6,
       [](engine::World& world) {
         auto* handbook = world.FindComponent<UIHandbookManager>();
         // The six entries are equal on purpose of the count: duplicates must still give six
         // separate rows.
         handbook->list.assign(6, ShopPlan{1, 3, 100, false, 2});
         handbook->InitPlanBag();
       }},
      {"UI_shop", "Panels/PanelPart", 3,
       [](engine::World& world) {
         world.FindComponent<ShopManager>()->allPart = {
             {1, 0, 0, 100, false}, {2, 1, 2, 150, false}, {3, 2, 0, 120, false}};
         world.FindComponent<UIShopManager>()->InitPartPanel();
       }},
      {"UI_shop", "Panels/PanelAI", 4,
       [](engine::World& world) {
         // The third entry differs from the others in its flag, and it must still get a row, as
         // four are expected.
         world.FindComponent<ShopManager>()->allAIPart = {
             {1, 3, 0, 50, false}, {2, 4, 0, 60, false}, {3, 3, 1, 70, true}, {4, 4, 1, 80, false}};
         world.FindComponent<UIShopManager>()->InitAIPartPanel();
       }},
      {"UI_shop", "Panels/PanelPlan", 3,
       [](engine::World& world) {
         world.FindComponent<ShopManager>()->planList = {
             {1, 3, 100, false, {}}, {2, 3, 120, true, {}}, {3, 1, 90, false, {}}};
         world.FindComponent<UIShopManager>()->InitPlanPanel();
       }},
  };
  for (const FilledList& filled : lists) {
    SCOPED_TRACE(std::string(filled.screen) + "/" + filled.list);
    // A failed ASSERT ends the whole test, so the cases after it are not tried; the EXPECT checks
    // further down let the loop go on to the next list.
    ASSERT_TRUE(Open(filled.screen));
    filled.fill(world());
    world().Frame(0.02);
    engine::Object* list = UIRoot()->FindChild(std::string(filled.screen) + "/" + filled.list);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->children().size(), filled.rows);
    // Kept beside the other screenshots when KESTROM_SCREENSHOT_DIR names a folder.
    if (const char* folder = std::getenv("KESTROM_SCREENSHOT_DIR")) {
      // The file is named after the last part of the list path, so Panels/PanelPart gives
      // UI_shop_PanelPart.png. For a path without a slash rfind returns npos, and adding 1 wraps
      // it to 0, so List is kept whole and gives UI_Friend_List.png.
      Screenshot(std::filesystem::path(folder) /
                 (std::string(filled.screen) + "_" +
                  std::string(filled.list).substr(std::string(filled.list).rfind('/') + 1) +
                  ".png"));
    }
    // A row's buttons only come with its list, so the screens' own caption check never meets them.
    ExpectCaptioned(*list);
    std::vector<PixelRect> boxes;
    for (const engine::Object* row : list->children()) boxes.push_back(RowBox(*row));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      EXPECT_GE(boxes[i].min.x, 0.0f) << "row " << i << " runs off the left";
      EXPECT_GE(boxes[i].min.y, 0.0f) << "row " << i << " runs off the top";
      EXPECT_LE(boxes[i].max.x, kWidth) << "row " << i << " runs off the right";
      EXPECT_LE(boxes[i].max.y, kHeight) << "row " << i << " runs off the bottom";
      // Starting at i + 1 compares each pair once and never a row with itself; four rows make six
      // pairs.
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << "rows " << i << " and " << j << " overlap";
      }
    }
  }
}

// The AI editor's card popups, opened by clicking an empty if place and an empty then place: the
// tiles of the owned cards stand inside the popup's frame across and clear of each other, and the
// popup draws over the board behind it.
TEST_F(ListLayout, TheCardPopupsTilesStandInItsFrameClearOfEachOther) {
  User user;
  // The user is stored with the tutorial flag off before the AI screen is entered, and the session
  // then runs on before the first click.
  user.IsInTutorial = false;
  session.players().user = user;
  world().FindComponent<UIManager>()->EnterUIAI();
  session.Run(0.1);
  // The driver's messages are recorded as failures that do not stop the test; the ASSERT around
  // each click is what ends it.
  engine::ui::UIDriver ui(world(), [](const std::string& f) { ADD_FAILURE() << f; });
  for (const char* place : {"If_1_1", "Then_1_1"}) {
    SCOPED_TRACE(place);
    ASSERT_TRUE(ui.Click(std::string("UI Root/UI_AI/Board/AISlot/") + place));
    world().Frame(0.02);
    engine::Object* bag = UIRoot()->FindChild("UI_AI/PanelAIBag/AIBagView/AIBag");
    const auto* frame = UIRoot()
                            ->FindChild("UI_AI/PanelAIBag/AIBagView/Frame")
                            ->GetComponent<engine::ui::UISprite>();
    ASSERT_TRUE(bag && frame && bag->activeInHierarchy());
    ASSERT_FALSE(bag->children().empty());
    if (const char* folder = std::getenv("KESTROM_SCREENSHOT_DIR")) {
      Screenshot(std::filesystem::path(folder) / (std::string("UI_AI_bag_") + place + ".png"));
    }
    const PixelRect inside = screen.RectOf(*frame);
    std::vector<PixelRect> boxes;
    for (const engine::Object* tile : bag->children()) boxes.push_back(RowBox(*tile));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      // Only the left and right edges are held against the frame, so this says nothing of how far
      // the tiles reach up or down.
      EXPECT_GE(boxes[i].min.x, inside.min.x) << "tile " << i << " leaves the frame on the left";
      EXPECT_LE(boxes[i].max.x, inside.max.x) << "tile " << i << " leaves the frame on the right";
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << "tiles " << i << " and " << j << " overlap";
      }
    }
    // The popup covers the board: hiding the board changes nothing inside the frame.
    const std::vector<std::uint8_t> shown = Draw();
    engine::Object* board = UIRoot()->FindChild("UI_AI/Board");
    // The world is not stepped between the two draws, so hiding the board is the only change the
    // test makes and any differing pixel must come from it.
    board->SetActive(false);
    const std::vector<std::uint8_t> bare = Draw();
    // The board has to come back before the next round, because the next place to click lies under
    // it.
    board->SetActive(true);
    // Inside the frame's rounded, half-clear rim.
    const PixelRect within{inside.min + 12.0f, inside.max - 12.0f};
    EXPECT_EQ(ChangedPixels(shown, bare, within), 0) << "the board draws over the popup";
    // Closing the popup lets the second place open it anew instead of finding it already showing.
    ASSERT_TRUE(ui.Click("UI Root/UI_AI/PanelAIBag/Close"));
    world().Frame(0.02);
  }
}

// Before a plan is chosen the making screen's part tiles have no picture: each still draws a
// dark, framed well (its rim lighter than its middle), not a white square.
TEST_F(ListLayout, APartTileWithoutItsPictureDrawsAFramedWell) {
  ASSERT_TRUE(Open("UI_Make"));
  engine::Object* tile = UIRoot()->FindChild("UI_Make/Part1");
  ASSERT_NE(tile, nullptr);
  // No plan has been selected here, so the test switches the tile on itself to get it drawn.
  tile->SetActive(true);
  world().Frame(0.02);
  const auto* icon = tile->FindChild("Icon")->GetComponent<engine::ui::UISprite>();
  ASSERT_NE(icon, nullptr);
  const PixelRect rect = screen.RectOf(*icon);
  const std::vector<std::uint8_t> drawn = Draw();
  const glm::vec3 middle = PixelAt(drawn, (rect.min + rect.max) * 0.5f);
  // The rim is sampled halfway along the top edge, one pixel down, which keeps clear of the
  // corners.
  const glm::vec3 rim = PixelAt(drawn, {(rect.min.x + rect.max.x) * 0.5f, rect.min.y + 1.0f});
  const auto brightness = [](const glm::vec3& c) { return c.x + c.y + c.z; };
  // Brightness is the sum of three channels, from 0 to 765, so the limit of 330 is an average of
  // 110 per channel. A white square would give 765 and fail here. The rim must then beat the
  // middle by more than 60: with a middle of 120 it has to exceed 180.
  EXPECT_LT(brightness(middle), 3.0f * 110.0f) << "the empty tile draws light";
  EXPECT_GT(brightness(rim), brightness(middle) + 60.0f) << "no frame";
}

}  // namespace
}  // namespace kestrom::testing
