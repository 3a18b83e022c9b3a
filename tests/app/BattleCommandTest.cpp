#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace {

struct Finished {
  int status = -1;
  std::string out;  // standard output and standard error, in that order of arrival
};

// Runs the built `kestrom` with `arguments` (trusted test text) and collects what it prints.
Finished Kestrom(const std::string& arguments, bool withErrors = false) {
  const std::string command =
      std::string(KESTROM_BIN) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
  Finished run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), got);
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

std::string Fixture(const std::string& name) {
  return std::string(KESTROM_TEST_FIXTURES "/app/") + name;
}

TEST(BattleCommandTest, SameSeedAndRobotsGiveTheSameOutputByteForByte) {
  const Finished first = Kestrom("battle --seed 4 --player level:2 --enemy level:3");
  const Finished second = Kestrom("battle --seed 4 --player level:2 --enemy level:3");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("verdict: Player"), std::string::npos) << first.out;
}

TEST(BattleCommandTest, JsonNamesTheLoserTheReasonTheTimeAndBothRobots) {
  const Finished run =
      Kestrom("battle --json --player " + Fixture("plank_robot.json") + " --speed 3");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_TRUE(result["loser"] == "Player1" || result["loser"] == "Player2");
  EXPECT_TRUE(result["reason"] == "death" || result["reason"] == "timeout");
  EXPECT_GT(result["time"].get<double>(), 0.0);
  EXPECT_LE(result["time"].get<double>(), 60.1);
  for (const char* side : {"Player1", "Player2"}) {
    EXPECT_TRUE(result[side]["hp"].is_number());
    EXPECT_TRUE(result[side]["mp"].is_number());
  }
}

TEST(BattleCommandTest, ReachingTheBoundWithoutAVerdictIsUnfinished) {
  const Finished run = Kestrom("battle --json --max-seconds 2");
  EXPECT_EQ(run.status, 3);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["reason"], "unfinished");
  EXPECT_TRUE(result["loser"].is_null());
}

// Every speed-up must leave the game's results alone: the recorded outputs of a table of seeds
// and level designs are replayed and compared byte for byte.
TEST(BattleCommandTest, RecordedBattlesPrintExactlyTheirRecordedLines) {
  std::ifstream table(Fixture("battle_outputs.txt"));
  ASSERT_TRUE(table) << "missing battle_outputs.txt";
  int replayed = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    const std::string arguments = line.substr(0, tab);
    const Finished run = Kestrom("battle --json " + arguments);
    EXPECT_EQ(run.out, line.substr(tab + 1) + "\n") << arguments;
    ++replayed;
  }
  EXPECT_GT(replayed, 0);
}

struct BadInput {
  std::string arguments;
  std::string named;  // what the error line must mention
};

class BattleCommandBadInputTest : public ::testing::TestWithParam<BadInput> {};

TEST_P(BattleCommandBadInputTest, IsRefusedWithStatusTwoAndAReason) {
  const BadInput c = GetParam();
  const Finished run = Kestrom("battle " + c.arguments, true);
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(c.named), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("verdict"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Robots, BattleCommandBadInputTest,
    ::testing::Values(
        BadInput{"--player " + Fixture("not_json.json"), "not_json.json: not a Robot"},
        BadInput{"--enemy " + Fixture("not_a_robot.json"), "not_a_robot.json: not a Robot"},
        BadInput{"--player " + Fixture("unknown_part.json"), "NoSuchArm"},
        BadInput{"--player " + Fixture("missing_leg.json"), "required part Leg"},
        BadInput{"--player " + Fixture("path_card.json"), "rule 1 action 2"},
        BadInput{"--player " + Fixture("no_such_file.json"), "no_such_file.json: cannot read"},
        BadInput{"--enemy level:99", "level:99: there is no such level design"},
        BadInput{"--enemy level:x1", "level:x1"}, BadInput{"--speed 2", "--speed"},
        BadInput{"--max-seconds -1", "--max-seconds"}));

}  // namespace
