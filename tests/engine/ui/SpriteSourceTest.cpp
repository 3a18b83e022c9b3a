// Where a sprite's picture comes from: a picture file, an item icon, a style, a digit or a text,
// and a name none of them answers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/ui/ItemIcons.h"
#include "engine/ui/SpriteSource.h"
#include "engine/ui/SpriteStyles.h"

namespace engine::ui {
namespace {

// Entries are arranged for the checks below: "frame" comes before its base "panel", "Oil" exists
// with and without an atlas in front, loopA and loopB name each other as base, and "badColour" has
// a channel of 2. "notAnObject" and "bad" hold a number where an object and a text are expected.
constexpr const char* kTable = R"({
  "buttonStyle": "button",
  "styles": {
    "frame": { "base": "panel", "radius": 4 },
    "panel": { "fill": [0.5, 0.5, 0.5], "border": [0, 0, 0, 1], "borderWidth": 2, "radius": 9 },
    "button": { "fill": [1, 1, 1, 1], "pressed": { "fill": [0.2, 0.2, 0.2, 1] } },
    "Buffs/Oil": { "fill": [0.1, 0.1, 0.1, 1] },
    "Oil": { "fill": [0.9, 0.9, 0.9, 1] },
    "loopA": { "base": "loopB" },
    "loopB": { "base": "loopA" },
    "badColour": { "base": "panel", "fill": [2, 0, 0] },
    "notAnObject": 3
  },
  "digits": { "count_3": "3", "bad": 7 },
  "texts": { "label_start": "UI_Start" }
})";

class SpriteSourceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes that run at the same time out of each other's folder.
    folder =
        std::filesystem::temp_directory_path() / ("kestrom-sprites-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "Atlas");
    // The content is no real image: a file of the right name is enough to resolve as a picture.
    std::ofstream(folder / "Atlas" / "Pic.png") << "png";
    ASSERT_TRUE(styles.Load(kTable, "styles.json"));
    // The first icon's template has the sprite's own name, while Plan_1 leads to "ArmRPG", so a
    // check can tell the template name from the sprite name.
    icons.Add("Arms", "ArmGun", {"ArmGun", IconLook::Item});
    icons.Add("Plans", "Plan_1", {"ArmRPG", IconLook::Plan});
  }
  void TearDown() override { std::filesystem::remove_all(folder); }

  SpriteSource Resolve(std::string_view atlas, std::string_view name) const {
    return ResolveSprite(atlas, name, folder, styles, &icons);
  }

  std::filesystem::path folder;
  SpriteStyles styles;
  ItemIcons icons;
};

TEST_F(SpriteSourceTest, EachNameFindsItsSourceAndAnUnknownOneFindsNone) {
  struct Case {
    const char* atlas;
    const char* name;
    SpriteSourceKind kind;
  };
  // ArmGun under "Backs" finds nothing, so an icon holds for its own atlas, whereas the style
  // "frame" answers under any atlas name. "../Atlas/Pic" would lead back to a file that exists and
  // must still be refused.
  const Case cases[] = {
      {"Atlas", "", SpriteSourceKind::NoName},
      {"Atlas", "Pic", SpriteSourceKind::Picture},
      {"Other", "Pic", SpriteSourceKind::None},  // a picture serves its own atlas only
      {"Arms", "ArmGun", SpriteSourceKind::ItemIcon},
      {"Backs", "ArmGun", SpriteSourceKind::None},
      {"Plans", "Plan_1", SpriteSourceKind::ItemIcon},
      {"", "panel", SpriteSourceKind::Style},
      {"AnyAtlas", "frame", SpriteSourceKind::Style},
      {"Buffs", "Oil", SpriteSourceKind::Style},
      {"", "count_3", SpriteSourceKind::Digit},
      {"", "label_start", SpriteSourceKind::Text},
      {"", "made_up_name", SpriteSourceKind::None},
      {"..", "Pic", SpriteSourceKind::None},  // never a path out of the folder
      {"Atlas", "../Atlas/Pic", SpriteSourceKind::None},
      {"", "loopA", SpriteSourceKind::None},
      {"", "notAnObject", SpriteSourceKind::None},
      {"", "bad", SpriteSourceKind::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.atlas) + "/" + c.name);
    EXPECT_EQ(Resolve(c.atlas, c.name).kind, c.kind);
  }
  // A digit or text source carries the value from the table and not the sprite's name: "count_3"
  // gives "3".
  EXPECT_EQ(Resolve("", "count_3").text, "3");
  EXPECT_EQ(Resolve("", "label_start").text, "UI_Start");
  EXPECT_EQ(Resolve("Plans", "Plan_1").icon->templateName, "ArmRPG");
  EXPECT_EQ(Resolve("Plans", "Plan_1").icon->look, IconLook::Plan);
}

TEST_F(SpriteSourceTest, AnAtlasEntryWinsOverTheSharedOneAndABaseGivesWhatAStyleLeavesOut) {
  // "Buffs/Oil" is preferred for the atlas Buffs and gives 0.1; Arms has no entry of its own and
  // falls back to plain "Oil" with 0.9.
  EXPECT_FLOAT_EQ(styles.Style("Buffs", "Oil")->normal.fill.x, 0.1f);
  EXPECT_FLOAT_EQ(styles.Style("Arms", "Oil")->normal.fill.x, 0.9f);
  const SpriteStyle& frame = *styles.Style("", "frame");  // listed before its base
  // The radius 4 is the frame's own and wins over the panel's 9; the border width 2 and the fill
  // 0.5 come from the panel.
  EXPECT_FLOAT_EQ(frame.radius, 4.0f);
  EXPECT_FLOAT_EQ(frame.borderWidth, 2.0f);
  EXPECT_FLOAT_EQ(frame.normal.fill.y, 0.5f);
  // A bad colour keeps the base's.
  EXPECT_FLOAT_EQ(styles.Style("", "badColour")->normal.fill.x, 0.5f);
  // Compares pointers, so the button style must be the very entry of the table and not a copy.
  EXPECT_EQ(styles.ButtonStyle(), styles.Style("", "button"));
}

TEST_F(SpriteSourceTest, PressedAndDisabledLookDifferentFromNormalWhetherWrittenOrNot) {
  // "panel" writes neither look and "button" writes only the pressed one, so the looks left out
  // must still come out distinct.
  for (const char* name : {"panel", "button"}) {
    SCOPED_TRACE(name);
    const SpriteStyle& style = *styles.Style("", name);
    EXPECT_NE(style.pressed.fill, style.normal.fill);
    EXPECT_NE(style.disabled.fill, style.normal.fill);
    EXPECT_NE(style.disabled.fill, style.pressed.fill);
  }
  EXPECT_FLOAT_EQ(styles.Style("", "button")->pressed.fill.x, 0.2f);
}

TEST(SpriteStyles, DamagedTablesAreReportedAndTheRestServes) {
  LogCapture log;
  SpriteStyles styles;
  EXPECT_FALSE(styles.Load("[1, 2]", "list.json"));
  EXPECT_FALSE(styles.Load("{ \"styles\": ", "cut.json"));
  // Loads in spite of its damaged entries, unlike the two calls before it, which are refused
  // whole.
  EXPECT_TRUE(styles.Load(
      R"({ "styles": { "a": { "base": "a" }, "b": { "radius": -3 }, "c": {} },
           "buttonStyle": "missing" })",
      "odd.json"));
  EXPECT_TRUE(log.Contains("list.json: not a style table", LogLevel::Error));
  EXPECT_TRUE(log.Contains("style \"a\" is its own base", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("\"radius\" is not a length", LogLevel::Warning));
  EXPECT_TRUE(log.Contains("\"buttonStyle\" names no style", LogLevel::Warning));
  // A style that is its own base is dropped, while one with a bad length stays: "b" has no base to
  // take a radius from and gets 0.
  EXPECT_EQ(styles.Style("", "a"), nullptr);
  EXPECT_FLOAT_EQ(styles.Style("", "b")->radius, 0.0f);
  EXPECT_NE(styles.Style("", "c"), nullptr);
  EXPECT_EQ(styles.ButtonStyle(), nullptr);
}

}  // namespace
}  // namespace engine::ui
