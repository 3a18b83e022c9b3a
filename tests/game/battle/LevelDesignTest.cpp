/*
 * Reads level files from a folder and checks how they are numbered, kept and reported when broken.
 * A level's index is the number in its file name minus one, so gaps in the folder do not shift the
 * others. LoadFolder reads the files at once, while ListFolder puts off reading each until Level
 * asks for it; both must give the same answers. Level returns null for a missing or broken design,
 * and Problem gives the reason.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/core/Log.h"
#include "game/battle/LevelDesign.h"
#include "support/DataSetTemplates.h"

namespace kestrom {
namespace {

namespace fs = std::filesystem;

// Each test gets its own temporary folder, with a random number in its name to keep runs at the
// same time apart. The destructor removes it even after a failed assertion.
class LevelDesignTest : public ::testing::Test {
 protected:
  LevelDesignTest() { fs::create_directories(folder); }
  ~LevelDesignTest() override { fs::remove_all(folder); }

  void CopyLevel(const char* name) {
    fs::copy_file(fs::path(KESTROM_DATA_DIR) / "levels" / name, folder / name);
  }

  void ExpectTheNumberedLevels(const engine::LogCapture& log);

  const fs::path folder =
      fs::temp_directory_path() / ("kestrom-levels-" + std::to_string(std::random_device{}()));
  DataSetTemplates data;
  LevelDesign levels;
};

TEST_F(LevelDesignTest, ALevelsNumberComesFromItsFileName) {
  // Level_01.json is missing: the others keep their numbers.
  CopyLevel("Level_02.json");
  CopyLevel("Level_11.json");
  // The temporary stream is closed at the end of the statement, so the text is on disk before the
  // folder is read.
  std::ofstream(folder / "Level_05.json") << "{ broken";
  std::ofstream(folder / "notes.json") << "{}";
  // Read all at once, or each when first asked for, the levels are the same.
  for (const bool listed : {false, true}) {
    SCOPED_TRACE(listed ? "listed" : "loaded");
    engine::LogCapture log;
    // Both passes use the same object, loading first, so ListFolder also has to replace what
    // LoadFolder left behind.
    ASSERT_TRUE(listed ? levels.ListFolder(folder, data.lookup)
                       : levels.LoadFolder(folder, data.lookup));
    ExpectTheNumberedLevels(log);
  }
}

TEST_F(LevelDesignTest, AListedLevelIsReadOnceWhenFirstAskedFor) {
  CopyLevel("Level_02.json");
  std::ofstream(folder / "Level_05.json") << "{ broken";
  engine::LogCapture log;
  ASSERT_TRUE(levels.ListFolder(folder, data.lookup));
  const DataPlayerPtr second = levels.Level(1);
  ASSERT_NE(second, nullptr);
  // Compares pointers, not contents: a second read would produce a different object.
  EXPECT_EQ(levels.Level(1), second) << "read once, then kept";
  EXPECT_FALSE(log.Contains("Level_05.json", engine::LogLevel::Error))
      << "a level nobody asked for is not read";
  // Asking for index 4 is what triggers the read of Level_05.json, so its error may appear in the
  // log from here on and not before.
  EXPECT_EQ(levels.Level(4), nullptr);
  EXPECT_TRUE(log.Contains("Level_05.json: malformed JSON", engine::LogLevel::Error));
  EXPECT_NE(levels.Problem(4).find("Level_05.json: malformed JSON"), std::string::npos);
}

void LevelDesignTest::ExpectTheNumberedLevels(const engine::LogCapture& log) {
  EXPECT_EQ(levels.Level(0), nullptr);
  EXPECT_EQ(levels.Problem(0), "no such level");
  ASSERT_NE(levels.Level(1), nullptr);
  EXPECT_EQ(levels.Level(1)->playerID, "Level 2");
  ASSERT_NE(levels.Level(10), nullptr);
  EXPECT_EQ(levels.Level(10)->playerID, "Level 11");
  EXPECT_EQ(levels.Level(11), nullptr);
  EXPECT_EQ(levels.Problem(11), "no such level");

  // Asked before Problem(4), so that in the listed pass the broken file has been read when its
  // reason is looked up.
  EXPECT_EQ(levels.Level(4), nullptr) << "a broken file is no design, not an empty robot";
  EXPECT_NE(levels.Problem(4).find("Level_05.json: malformed JSON"), std::string::npos)
      << levels.Problem(4);
  EXPECT_TRUE(log.Contains("notes.json is not named Level_", engine::LogLevel::Error));
}

TEST_F(LevelDesignTest, TheDataSetsLevelsAreOneToEleven) {
  ASSERT_TRUE(levels.LoadFolder(fs::path(KESTROM_DATA_DIR) / "levels", data.lookup));
  for (int index = 0; index < 11; ++index) {
    ASSERT_NE(levels.Level(index), nullptr) << index;
    EXPECT_EQ(levels.Level(index)->playerID, fmt::format("Level {}", index + 1));
  }
}

}  // namespace
}  // namespace kestrom
