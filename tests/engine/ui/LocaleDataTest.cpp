/*
 * Loads the game's real locale folder and checks the data rather than the code: both languages
 * present for each key, patterns that format without problems, and a start in Chinese that can
 * switch to English.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"

namespace engine::ui {
namespace {

// The game's own locale files: every key in both languages, every text a pattern that formats
// cleanly with as many arguments as it names.
TEST(LocaleData, EveryKeyHasBothLanguagesAndWellFormedPlaceholders) {
  LogCapture log;
  LocaleTable table;
  ASSERT_TRUE(table.LoadFolder(std::string(KESTROM_DATA_DIR) + "/locale"));
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(log.Entries().empty()) << log.Entries().front().text;
  ASSERT_EQ(std::vector<std::string>(table.languages().begin(), table.languages().end()),
            (std::vector<std::string>{"Chinese", "English"}));
  // Ten arguments give a value to patterns with up to ten placeholders; unused ones must not be
  // reported as problems.
  const std::vector<FormatArg> args(10, FormatArg(1));
  for (const std::string& key : table.Keys()) {
    for (const std::string& language : table.languages()) {
      const std::string* text = table.Find(key, language);
      // Stops the test at the first missing text, since the pointer is used just below.
      ASSERT_NE(text, nullptr) << key << " has no " << language << " text";
      std::vector<std::string> problems;
      FormatText(*text, args, &problems);
      EXPECT_TRUE(problems.empty()) << key << " (" << language << "): " << problems.front();
    }
  }
}

TEST(LocaleData, TheGameStartsInChineseAndSwitchesToEnglish) {
  World world;
  auto& localization = world.AddService<Localization>(world);
  ASSERT_TRUE(localization.LoadFolder(std::string(KESTROM_DATA_DIR) + "/locale"));
  EXPECT_EQ(localization.language(), Localization::kChinese);
  EXPECT_EQ(localization.Get("UI_MusicON"), "开启音乐");
  ASSERT_TRUE(localization.SetLanguage(Localization::kEnglish));
  // Whole floats print without decimals, so 30.0f becomes 30, while 32.5f keeps its fraction.
  EXPECT_EQ(localization.Format("UI_WEAPON_INFO", {30.0f, 32.5f, 4.0f, "3.1", 400.0f}),
            "Mass: 30/32.5\nEnergy: +4/s\nSpeed: 3.1\nHP: 400");
}

}  // namespace
}  // namespace engine::ui
