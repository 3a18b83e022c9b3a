// The battle drawn: frames per second of the same battle headless and drawn at 1280x720 into a
// hidden window with its effects and UI (under xvfb-run, Mesa's software renderer), so the cost
// of drawing shows beside a headless path that never touches the window. Needs a display: run it
// under scripts/with-display.
#include "engine/window/Window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/window/WorldView.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"

namespace {

bool StartBattle(kestrom::BattleSession& session) {
  auto player = session.LevelRobot(0);
  auto enemy = session.LevelRobot(1);
  kestrom::User user;
  user.EnemyTodayNum = 1;
  return session.ready() && player && enemy && session.Start(*player, *enemy, user);
}

// `drawn`: 0 headless, 1 drawn into the hidden window every frame.
void BM_BattleFrames(benchmark::State& state) {
  const bool drawn = state.range(0) != 0;
  std::unique_ptr<engine::window::Window> window;
  std::unique_ptr<engine::window::WorldView> view;
  if (drawn) {
    std::string why;
    engine::window::WindowOptions options;
    options.hidden = true;
    window = engine::window::Window::Open(options, &why);
    if (window) view = engine::window::WorldView::Create(KESTROM_DATA_DIR "/ui", &why);
    if (!window || !view) {
      state.SkipWithError(why.c_str());
      return;
    }
  }
  double frames = 0.0;
  for (auto _ : state) {
    state.PauseTiming();
    kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
    if (!StartBattle(session)) {
      state.SkipWithError("the battle could not start");
      return;
    }
    state.ResumeTiming();
    session.Run(70.0, [&](double) {
      frames += 1.0;
      if (drawn) {
        window->BeginFrame();
        view->Draw(session.world(), engine::window::UIScreen::ForViewport(window->size()));
        window->ReadPixels();  // waits for the frame, as showing it would
      }
      return true;
    });
  }
  state.counters["frames_per_s"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleFrames)->ArgName("drawn")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
