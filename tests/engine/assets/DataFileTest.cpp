/*
 * Checks the size cap on data files at its exact boundary, first through ReadDataFile and then
 * through the Resources store. The files are generated in a temporary folder of the fixture's own,
 * because they are too large to keep as fixtures.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine::testing {
namespace {

// The folder member is initialised before the constructor body runs, so its path is ready when the
// directory is created. The random suffix keeps concurrent runs apart.
class DataFileTest : public ::testing::Test {
 protected:
  DataFileTest() { std::filesystem::create_directories(folder); }
  ~DataFileTest() override { std::filesystem::remove_all(folder); }

  // A file of `bytes` bytes: a JSON object padded with spaces, so only its size can refuse it.
  std::filesystem::path FileOf(const std::string& name, std::uintmax_t bytes) {
    const std::filesystem::path file = folder / name;
    std::string text(bytes, ' ');
    const std::string object = "{\"name\": \"Big\"}";
    // Overwrites the first 15 spaces, so the length stays at `bytes`; a size below 15 would give a
    // longer file than asked for.
    text.replace(0, object.size(), object);
    std::ofstream(file, std::ios::binary) << text;
    return file;
  }

  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("kestrom-datafile-" + std::to_string(std::random_device{}()));
};

TEST_F(DataFileTest, AFileAtTheCapIsReadAndOneByteMoreIsRefusedWithItsSize) {
  const JsonRead atCap = ReadDataFile(FileOf("AtCap.json", kMaxDataFileBytes));
  EXPECT_TRUE(atCap.ok()) << atCap.error;
  EXPECT_EQ(atCap.value.value("name", ""), "Big");

  const JsonRead over = ReadDataFile(FileOf("Over.json", kMaxDataFileBytes + 1));
  EXPECT_FALSE(over.ok());
  // 16 MiB is 16 * 1024 * 1024 = 16777216 bytes, and the file is one more.
  EXPECT_EQ(over.error, "is 16777217 bytes, larger than the 16 MiB a data file may hold");
  EXPECT_FALSE(over.missing);

  // `missing` separates an absent file from one that is there but refused.
  EXPECT_TRUE(ReadDataFile(folder / "Nothing.json").missing);
}

TEST_F(DataFileTest, TheStoreRefusesAnOversizeTemplateNamingItsFile) {
  FileOf("Big.json", kMaxDataFileBytes + 1);
  World world;
  Resources& resources = world.AddService<Resources>(world, folder);
  LogCapture log;
  EXPECT_EQ(resources.Load("Big"), nullptr);
  EXPECT_EQ(log.Count("Big.json: is 16777217 bytes, larger than the 16 MiB", LogLevel::Error), 1);
}

}  // namespace
}  // namespace engine::testing
