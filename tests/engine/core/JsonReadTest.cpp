/*
 * Checks the JSON reading helpers on three fronts: narrowing numbers to int, reading text or files
 * with a reason given on failure, and a fast reader measured against nlohmann's parser. Text goes
 * through both readers, and the resulting trees are flattened to strings that carry each value's
 * kind, so a lost number type shows as a difference. The nesting limit is tested exactly at and
 * one past its value for both ways of reading.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/JsonFastRead.h"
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
    // Fractions and quoted digits give no value either, rather than being rounded or converted.
    // The two int limits themselves must still pass.
    EXPECT_EQ(JsonInt(nlohmann::json::parse(c.text)), c.read) << c.text;
  }
}

TEST(JsonRead, NestingPastTheLimitIsRefusedBeforeParsing) {
  // One bracket too many: the limit is 64, so the 65th '[' breaks it, and the message counts bytes
  // from 1.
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

// nlohmann's value and the kind of every number in it, so that 1, 1u and 1.0 differ.
std::string Typed(const nlohmann::json& value) {
  std::string out = std::to_string(static_cast<int>(value.type())) + ":";
  if (value.is_structured()) {
    // For an array, items() gives the index as the key, so [7] becomes "2:0=6:7,": kind 2 for the
    // array, key 0, kind 6 for an unsigned number.
    for (const auto& [key, item] : value.items()) out += key + "=" + Typed(item) + ",";
    return out;
  }
  return out + value.dump();
}

// The fast reader either gives exactly what nlohmann's reader gives, or declines and leaves the
// text to it (and its refusals and messages).
TEST(JsonRead, TheFastReaderAgreesWithNlohmannOrDeclines) {
  const std::string deep =
      std::string(kMaxJsonDepth + 1, '[') + std::string(kMaxJsonDepth + 1, ']');
  const std::string fits = std::string(kMaxJsonDepth, '[') + std::string(kMaxJsonDepth, ']');
  const std::string texts[] = {
      "0",
      "-0",
      "-0.0",
      "0.0",
      "-5",
      "7",
      "1.5e3",
      "100.0",
      "9223372036854775807",
      "9223372036854775808",
      "18446744073709551615",
      "18446744073709551616",
      "123456789012345678901234567890",
      "1e400",
      "-1e400",
      "1e-400",
      "NaN",
      "Infinity",
      R"({"a": 1, "a": [2, 3.25, "x"], "b": {"c": null, "d": true, "e": false}})",
      R"("\ud800")",
      R"("\udc00")",
      R"("\u00e9\ud83d\ude00")",
      "\"caf\xc3\xa9\"",
      "\"\xff\"",
      "\"a\x01\"",
      "\xef\xbb\xbf{}",
      "",
      " ",
      "[1,]",
      "{} x",
      "[1] ",
      "01",
      "1.",
      "-",
      fits,
      deep,
      "\"" + deep + "\"",
      R"(["tab\there", "\"quoted\"", "back\\slash"])",
  };
  for (const std::string& text : texts) {
    const std::optional<nlohmann::json> fast = ReadPlainJson(text);
    // Declining is allowed for any text here, so this loop would pass even if the fast reader
    // declined everything. The checks after the loop rule that out for plain data.
    if (!fast) continue;
    // With exceptions off, a refusal comes back as a discarded value, which the next line tests
    // before the two trees are compared.
    const nlohmann::json slow = nlohmann::json::parse(text, nullptr, false);
    ASSERT_FALSE(slow.is_discarded()) << text << ": the fast reader took what nlohmann refuses";
    EXPECT_EQ(Typed(*fast), Typed(slow)) << text;
  }
  // Past the reader's first capacity: the limit holds after it grows.
  EXPECT_TRUE(ReadPlainJson("[" + std::string(200000, ' ') + "1]"));
  EXPECT_FALSE(ReadPlainJson(deep)) << "past the nesting limit";
  EXPECT_TRUE(ReadPlainJson(fits)) << "at the nesting limit";
  EXPECT_TRUE(ReadPlainJson(R"({"name": "Robot", "hp": [1, -2, 3.5]})")) << "plain data";
}

TEST(JsonRead, AFileThatCannotBeReadIsNotCalledMalformed) {
  // The temp directory exists but is a folder, so the error must name that and not the JSON
  // syntax.
  const JsonRead folder = ReadJsonFile(std::filesystem::temp_directory_path());
  EXPECT_EQ(folder.error, "is not a regular file");
  const JsonRead missing = ReadJsonFile("/nonexistent/kestrom.json");
  EXPECT_TRUE(missing.missing);
  // rfind from position 0 is a prefix test: it yields 0 only if the message starts with this text.
  // The byte number stays open.
  EXPECT_EQ(ReadJsonText("{ nope").error.rfind("malformed JSON at byte ", 0), 0u);
}

}  // namespace
}  // namespace engine
