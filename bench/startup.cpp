#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/CheckStamp.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/ui/Localization.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

// A cache folder of the benchmark's own, holding a stamp of the data set's clean check, and the
// files that stamp covers.
struct OwnCacheFolder {
  OwnCacheFolder() { setenv("XDG_CACHE_HOME", path.c_str(), 1); }
  ~OwnCacheFolder() { std::filesystem::remove_all(path); }
  const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                     ("kestrom-bench-cache-" + std::to_string(::getpid()));
};

const std::vector<std::filesystem::path>& StampedFiles() {
  static const OwnCacheFolder cache;
  static const std::vector<std::filesystem::path> files = [] {
    kestrom::BattleSession whole(KESTROM_DATA_DIR, 1);
    std::vector<std::filesystem::path> read =
        whole.world().GetService<engine::SceneManager>()->sceneFiles();
    for (auto& file : whole.world().GetService<engine::Resources>()->FilesAsked())
      read.push_back(file);
    kestrom::WriteCheckStamp(KESTROM_DATA_DIR, read);
    return read;
  }();
  return files;
}

// The screens to leave unbuilt when the data set's stamp holds (argument 1), as `kestrom battle`
// decides it; none when built whole (argument 0).
std::vector<std::string> UnbuiltScreens(const benchmark::State& state) {
  if (state.range(0) == 0) return {};
  StampedFiles();
  if (!kestrom::CheckStampHolds(KESTROM_DATA_DIR)) return {};
  return kestrom::HeadlessUnbuiltScreens(KESTROM_DATA_DIR).value_or(std::vector<std::string>{});
}

void ReportPeakMemory(benchmark::State& state) {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The main scene as `kestrom battle` loads it: the services, the locale folder and the scene
// with every template it instances. Teardown is timed apart, below.
// Argument 1: on a holding stamp, with the stamp's check timed too.
void BM_MainSceneLoad(benchmark::State& state) {
  if (state.range(0) != 0) StampedFiles();
  for (auto _ : state) {
    auto session = std::make_unique<kestrom::BattleSession>(
        KESTROM_DATA_DIR, 1, kestrom::BattleSession::DeviceSetup{}, UnbuiltScreens(state));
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
BENCHMARK(BM_MainSceneLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The locale folder alone: every table in both languages (argument 0), or the texts of the
// language in use only, as a stamped headless battle reads it (argument 1).
void BM_LocaleLoad(benchmark::State& state) {
  const std::filesystem::path folder = std::filesystem::path(KESTROM_DATA_DIR) / "locale";
  for (auto _ : state) {
    engine::World world(1);
    auto& localization = world.AddService<engine::ui::Localization>(world);
    if (state.range(0) == 0) {
      localization.LoadFolder(folder);
    } else {
      localization.LoadFolderInLanguageInUse(folder);
    }
  }
}
BENCHMARK(BM_LocaleLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
// Argument 1: on a holding stamp, with the stamp's check timed too.
void BM_StartUpToFirstFrame(benchmark::State& state) {
  if (state.range(0) != 0) StampedFiles();
  const auto locale = state.range(0) != 0 ? kestrom::BattleSession::LocaleReading::LanguageInUse
                                          : kestrom::BattleSession::LocaleReading::Whole;
  for (auto _ : state) {
    auto session = std::make_unique<kestrom::BattleSession>(
        KESTROM_DATA_DIR, 1, kestrom::BattleSession::DeviceSetup{}, UnbuiltScreens(state), locale);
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
BENCHMARK(BM_StartUpToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The stamp's check: the identity of every file it covers, read from the file system.
void BM_StampCheck(benchmark::State& state) {
  StampedFiles();
  for (auto _ : state) benchmark::DoNotOptimize(kestrom::CheckStampHolds(KESTROM_DATA_DIR));
}
BENCHMARK(BM_StampCheck)->Unit(benchmark::kMicrosecond);

// What a check by content would cost instead: every covered file read and hashed (64-bit
// FNV-1a).
void BM_StampedFilesHashed(benchmark::State& state) {
  const std::vector<std::filesystem::path>& files = StampedFiles();
  for (auto _ : state) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const auto& file : files) {
      std::ifstream in(file, std::ios::binary);
      std::stringstream text;
      text << in.rdbuf();
      for (const char c : text.str()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
      }
    }
    benchmark::DoNotOptimize(hash);
  }
  state.counters["files"] = static_cast<double>(files.size());
}
BENCHMARK(BM_StampedFilesHashed)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
