#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/JsonRead.h"

namespace engine {
namespace {

TEST(JsonRead, IntsOutsideTheIntRangeAreNoInts) {
  struct Case {
    const char* text;
    std::optional<int> read;
  };
  const Case cases[] = {
      {"18446744073709551615", std::nullopt},  // not -1
      {"4294967295", std::nullopt},            // not -1 either
      {"2147483648", std::nullopt},
      {"-2147483649", std::nullopt},
      {"2147483647", 2147483647},
      {"-2147483648", -2147483648},
      {"0", 0},
      {"1.5", std::nullopt},
      {"\"7\"", std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(JsonInt(nlohmann::json::parse(c.text)), c.read) << c.text;
  }
}

TEST(JsonRead, NestingPastTheLimitIsRefusedBeforeParsing) {
  const std::string deep =
      std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  const JsonRead read = ReadJsonText(deep);
  EXPECT_FALSE(read.ok());
  EXPECT_EQ(read.error, "JSON nested deeper than 64 levels at byte 65");
  const std::string fits = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  EXPECT_TRUE(ReadJsonText(fits).ok());
  // Brackets inside strings are text, not nesting.
  EXPECT_TRUE(ReadJsonText("\"" + deep + "\"").ok());
}

TEST(JsonRead, AFileThatCannotBeReadIsNotCalledMalformed) {
  const JsonRead folder = ReadJsonFile(std::filesystem::temp_directory_path());
  EXPECT_EQ(folder.error, "is not a regular file");
  const JsonRead missing = ReadJsonFile("/nonexistent/kestrom.json");
  EXPECT_TRUE(missing.missing);
  EXPECT_EQ(ReadJsonText("{ nope").error.rfind("malformed JSON at byte ", 0), 0u);
}

}  // namespace
}  // namespace engine
