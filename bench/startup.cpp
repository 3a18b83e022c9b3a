#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <memory>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/Localization.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The main scene as `kestrom battle` loads it: the services, the locale folder and the scene
// with every template it instances. Teardown is timed apart, below.
void BM_MainSceneLoad(benchmark::State& state) {
  for (auto _ : state) {
    auto session = std::make_unique<kestrom::BattleSession>(KESTROM_DATA_DIR, 1);
    if (!session->ready()) {
      state.SkipWithError("the main scene did not load");
      return;
    }
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_MainSceneLoad)->Unit(benchmark::kMillisecond);

// The locale folder alone: every table in both languages.
void BM_LocaleLoad(benchmark::State& state) {
  for (auto _ : state) {
    engine::World world(1);
    auto& localization = world.AddService<engine::ui::Localization>(world);
    localization.LoadFolder(std::filesystem::path(KESTROM_DATA_DIR) / "locale");
  }
}
BENCHMARK(BM_LocaleLoad)->Unit(benchmark::kMillisecond);

// The template folder and its subfolders listed, as the first template load lists them.
void BM_TemplateListing(benchmark::State& state) {
  for (auto _ : state) {
    engine::World world(1);
    engine::Resources resources(world, std::filesystem::path(KESTROM_DATA_DIR) / "templates");
    benchmark::DoNotOptimize(resources.IsTemplate("Arena"));
  }
}
BENCHMARK(BM_TemplateListing)->Unit(benchmark::kMicrosecond);

// What a process pays after its battle: the scene's objects and the data set freed.
void BM_MainSceneTeardown(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto session = std::make_unique<kestrom::BattleSession>(KESTROM_DATA_DIR, 1);
    state.ResumeTiming();
    session.reset();
  }
}
BENCHMARK(BM_MainSceneTeardown)->Unit(benchmark::kMillisecond);

// From nothing to the end of the battle's first frame: the scene, two level designs, the start
// through the rules panel, one frame.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    auto session = std::make_unique<kestrom::BattleSession>(KESTROM_DATA_DIR, 1);
    auto player = session->LevelRobot(0);
    auto enemy = session->LevelRobot(1);
    kestrom::User user;
    user.EnemyTodayNum = 1;
    if (!session->ready() || !player || !enemy || !session->Start(*player, *enemy, user)) {
      state.SkipWithError("the battle could not start");
      return;
    }
    session->world().Frame(kestrom::BattleSession::kFrameDelta);
    state.PauseTiming();
    session.reset();
    state.ResumeTiming();
  }
  ReportPeakMemory(state);
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
