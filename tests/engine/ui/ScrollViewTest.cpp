#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestWorld.h"

namespace engine::ui {
namespace {

using testing::UiTestWorld;

// A list of `rows` buttons in one column of 100 by 50 cells, seen through a view of 100 by 200
// whose top edge is the first row's top: four rows show at a time.
class ScrollViewTest : public UiTestWorld {
 protected:
  void Build(int rows) {
    Object& content = Make("List");
    content.SetLocalPosition({0.0f, 75.0f, 0.0f});
    grid = content.AddComponent<UIGrid>();
    grid->SetLayout(100.0f, 50.0f, 1);
    list = content.AddComponent<UIScrollView>();
    list->SetView({100.0f, 200.0f}, {0.0f, -75.0f});
    for (int i = 0; i < rows; ++i) {
      Object& row = Make("Row" + std::to_string(i), &content);
      row.AddComponent<UISprite>()->SetSize({100.0f, 50.0f});
      row.AddComponent<UICollider>()->SetSize({100.0f, 50.0f, 0.0f});
      row.AddComponent<UIButton>()->onClick().Add([this, i] { clicked.push_back(i); });
    }
    grid->Reposition();
  }
  Object& Row(int i) { return *list->object().child(static_cast<std::size_t>(i)); }

  UIGrid* grid = nullptr;
  UIScrollView* list = nullptr;
  std::vector<int> clicked;
  std::vector<std::string> failures;
  UIDriver recording{world, [this](const std::string& f) { failures.push_back(f); }};
};

// Ten rows of 50 in a view of 200: the content goes up at most 300 and never down past its top,
// whichever way it is moved.
TEST_F(ScrollViewTest, ItNeverScrollsPastItsContent) {
  Build(10);
  list->Scroll({0.0f, 120.0f});
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 120.0f));
  list->Scroll({40.0f, 1000.0f});
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 300.0f)) << "a list narrower than the view stays put";
  EXPECT_TRUE(driver.Wheel("UI Root/List/Row9", 2.0f));  // towards the start: 120 back
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 180.0f));
  EXPECT_TRUE(driver.Drag("UI Root/List/Row5", {0.0f, -500.0f}));
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 0.0f));
  list->ScrollTo({0.0f, -50.0f});
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 0.0f));

  // Fewer rows than the view holds: nothing to scroll.
  for (int i = 9; i >= 3; --i) world.Destroy(Row(i));
  world.Frame(0.02);
  list->Scroll({0.0f, 100.0f});
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 0.0f));
}

TEST_F(ScrollViewTest, ScrollToShowBringsARowWholeIntoTheViewAndOnlyThenTakesItsClick) {
  Build(10);
  EXPECT_FALSE(recording.Click("UI Root/List/Row6"));
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("lands on nothing"), std::string::npos) << failures[0];
  list->ScrollToShow(Row(6));
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 150.0f)) << "row 6 at the view's bottom edge";
  EXPECT_TRUE(driver.Click("UI Root/List/Row6"));
  EXPECT_FALSE(recording.Click("UI Root/List/Row0"));
  list->ScrollToShow(Row(1));
  EXPECT_EQ(list->offset(), glm::vec2(0.0f, 50.0f)) << "row 1 at the view's top edge";
  EXPECT_TRUE(driver.Click("UI Root/List/Row1"));
  EXPECT_EQ(clicked, (std::vector<int>{6, 1}));
  EXPECT_EQ(Row(6).localPosition(), glm::vec3(0.0f, -300.0f, 0.0f)) << "rows keep their places";
}

// The UI pass looks only at the rows that show: a long list costs what a short one does, and
// each widget it draws carries the view it is cut to.
TEST_F(ScrollViewTest, TheUiPassSkipsRowsWhollyOutsideTheView) {
  Build(400);
  UIDrawList pass;
  pass.Build(world);
  const std::size_t longList = pass.visited();
  EXPECT_LT(longList, 10u);
  for (const UIDrawList::Item& item : pass.items()) {
    ASSERT_TRUE(item.clip);
    EXPECT_EQ(item.clip->min, glm::vec2(-50.0f, -100.0f));
    EXPECT_EQ(item.clip->max, glm::vec2(50.0f, 100.0f));
  }
  EXPECT_EQ(pass.items().size(), 4u) << "rows 0 to 3 show";

  list->Scroll({0.0f, 25.0f});  // half of row 0 and half of row 4 show
  pass.Build(world);
  EXPECT_EQ(pass.items().size(), 5u);
  EXPECT_EQ(pass.visited(), longList + 1);
}

}  // namespace
}  // namespace engine::ui
