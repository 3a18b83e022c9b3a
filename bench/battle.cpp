#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

// One battle of two level designs through the real flow, headless with the fixed step: the
// rules panel and its count, then frames until the verdict or the clock's end. Reports game
// seconds per wall-clock second and the process's peak memory so far.
void RunBattles(benchmark::State& state, int playerLevel, int enemyLevel) {
  double gameSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
    auto player = session.LevelRobot(playerLevel);
    auto enemy = session.LevelRobot(enemyLevel);
    kestrom::User user;
    user.EnemyTodayNum = 1;
    if (!session.ready() || !player || !enemy || !session.Start(*player, *enemy, user)) {
      state.SkipWithError("the battle could not start");
      return;
    }
    const double before = session.world().time().now();
    state.ResumeTiming();
    session.Run(70.0);
    gameSeconds += session.world().time().now() - before;
  }
  state.counters["game_s_per_wall_s"] =
      benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_s_per_battle"] = gameSeconds / static_cast<double>(state.iterations());
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// Two plank robots: level designs 0 and 1.
void BM_FullBattle(benchmark::State& state) {
  RunBattles(state, 0, 1);
}
BENCHMARK(BM_FullBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Armed robots: level design 10 (lightning gun, magic gun, turrets) against level design 1
// (gun and plank), so bullets, homing shots, rockets and turrets fill the arena; and level
// design 8 (mortar, big shield, cannon) against level design 9 (light saber, flintlock, laser).
void BM_ArmedBattle(benchmark::State& state) {
  RunBattles(state, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
}
BENCHMARK(BM_ArmedBattle)->Args({10, 1})->Args({8, 9})->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
