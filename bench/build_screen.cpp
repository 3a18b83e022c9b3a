#include <benchmark/benchmark.h>

#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/garage/UIBagManager.h"
#include "game/records/BagManager.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "game/shell/UIManager.h"

namespace {

// The build screen's arm tab redrawn with 400 owned arms, as a change or a tab press redraws it:
// every tile goes and 400 are made from the tile template and filled, then the frame's flush
// removes the old ones. Its time per iteration is the redraw (the goal is under one 60 Hz frame).
void BM_ArmTabOf400Parts(benchmark::State& state) {
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  engine::World& world = session.world();
  auto* bag = world.FindComponent<kestrom::BagManager>();
  auto* shell = world.FindComponent<kestrom::UIManager>();
  auto* screen = world.FindComponent<kestrom::UIBagManager>();
  if (!session.ready() || !bag || !shell || !screen) {
    state.SkipWithError("the main scene has no build screen");
    return;
  }
  kestrom::User user;
  user.IsInTutorial = false;
  session.players().user = user;
  const auto arms = static_cast<int>(bag->BagArm.size());
  for (int i = arms; i < 400; ++i) bag->BagArm.push_back({i % 39, false, 1000 + i, i});
  shell->EnterUIWeapon();
  session.Run(0.7);
  for (auto _ : state) {
    screen->InitBagArmLeft();
    world.Frame(0.0);
  }
}
BENCHMARK(BM_ArmTabOf400Parts)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
