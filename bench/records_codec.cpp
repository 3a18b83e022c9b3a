// Our record codec against bare nlohmann parse and dump of the same text: the codec adds the
// member lookup, the type checks and the record itself, and should stay near the bare cost.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/records/RecordCodec.h"

namespace {

using namespace kestrom;

// Fills every rule and every action slot, so the text grows with kRulesPerProgram and
// kActionsPerRule. Iftype alternates: false for rule 0, true for rule 1, and so on.
Robot FullRobot() {
  Robot robot;
  robot.ID = 120034;
  robot.Body = "Body_3";
  robot.LeftArm = "ArmMachineGun";
  robot.RightArm = "ArmBigShield";
  robot.Leg = "Leg_2";
  robot.Head = "Head_4";
  robot.Back = "BackMissile";
  for (int rule = 0; rule < kRulesPerProgram; ++rule) {
    RobotRule& r = robot.program[rule];
    r.If = "IfPart_HPLess";
    r.Ifp = 30 + rule;
    r.If1 = "IfPart_EnemyDistanceLess";
    r.If1p = 5;
    r.Iftype = rule % 2 == 1;
    for (int action = 0; action < kActionsPerRule; ++action) {
      r.actions[action].Then = "ThenPart_MoveForward";
      r.actions[action].Thenp = action * 10;
    }
  }
  // These values bind by position, so a change in the order in which User takes them has to be
  // repeated here.
  robot.User = User{77, "player", 5000, 120, 3, 9, 4, true, 6, false, true, true, 2};
  robot.Score = 1450;
  robot.Rules = 1;
  return robot;
}

std::vector<InventoryItemDB> Inventory() {
  std::vector<InventoryItemDB> rows(400);
  // Row 41, for example, is {1041, 6, 1, false, nullopt}: the first value is unique from 1000 to
  // 1399, the others repeat in short cycles.
  for (int i = 0; i < 400; ++i) rows[i] = {1000 + i, i % 7, i % 40, i % 5 == 0, std::nullopt};
  return rows;
}

// These three are initialised top to bottom before main runs, so their cost falls outside every
// timed loop. kInventory has to stay above kInventoryText, which is written from it.
const std::string kRobotText = WriteRecord(FullRobot());
const std::vector<InventoryItemDB> kInventory = Inventory();
const std::string kInventoryText = WriteList<InventoryItemDB>(kInventory);

void RobotWrite(benchmark::State& state) {
  const Robot robot = FullRobot();
  for (auto _ : state) benchmark::DoNotOptimize(WriteRecord(robot));
}
void RobotBareDump(benchmark::State& state) {
  // The parse stays outside the loop, so only the dump is timed. ordered_json keeps the members in
  // the order of the text, where plain json would sort them by name.
  const auto parsed = nlohmann::ordered_json::parse(kRobotText);
  for (auto _ : state) benchmark::DoNotOptimize(parsed.dump());
}
void RobotRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadRecord<Robot>(kRobotText));
}
void RobotBareParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(kRobotText));
}

void InventoryWrite(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(WriteList<InventoryItemDB>(kInventory));
}
void InventoryBareDump(benchmark::State& state) {
  const auto parsed = nlohmann::ordered_json::parse(kInventoryText);
  for (auto _ : state) benchmark::DoNotOptimize(parsed.dump());
}
void InventoryRead(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ReadList<InventoryItemDB>(kInventoryText));
}
void InventoryBareParse(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(kInventoryText));
}

BENCHMARK(RobotWrite);
BENCHMARK(RobotBareDump);
BENCHMARK(RobotRead);
BENCHMARK(RobotBareParse);
BENCHMARK(InventoryWrite);
BENCHMARK(InventoryBareDump);
BENCHMARK(InventoryRead);
BENCHMARK(InventoryBareParse);

}  // namespace

BENCHMARK_MAIN();
