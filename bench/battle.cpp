#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

// One battle of two designed robots through the real flow, headless with the fixed step:
// the rules panel and its count, then frames until the verdict or the clock's end.
void BM_FullBattle(benchmark::State& state) {
  double gameSeconds = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
    auto player = session.LevelRobot(0);
    auto enemy = session.LevelRobot(1);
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
BENCHMARK(BM_FullBattle)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
