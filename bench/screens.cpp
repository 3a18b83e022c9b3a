// The shell's screens headless, on the main scene: opening and closing each screen root (its
// activation, starts and a frame each way), rebuilding a list of 400 rows from the shop's row
// template (rows made, laid out, the old ones destroyed at the frame's flush), and one frame with
// its UI pass (the culled draw list) for a list of 400 rows against one of 10, and the AI
// editor's full board redrawn, each with the destroy flush included. Every
// figure is one iteration in microseconds; the goal for each is under one 60 Hz frame (16.7 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/PlayerManager.h"
#include "game/garage/AIBagManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/records/TemplateRef.h"
#include "game/records/User.h"
#include "game/shell/BattleSession.h"
#include "game/shell/ListRows.h"
#include "game/shell/UIManager.h"

namespace {

constexpr double kFrame = 0.02;
constexpr const char* kRow = "UIItemShopPart";

engine::Object* UIRoot(engine::World& world) {
  return world.Find("UI Root");
}

void BM_OpenAndCloseScreen(benchmark::State& state, const std::string& root) {
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  engine::World& world = session.world();
  engine::Object* screen = UIRoot(world) ? UIRoot(world)->FindChild(root) : nullptr;
  if (!session.ready() || !screen) {
    state.SkipWithError("no such screen in the main scene");
    return;
  }
  const bool wasShown = screen->activeSelf();
  for (auto _ : state) {
    screen->SetActive(!wasShown);
    world.Frame(kFrame);
    screen->SetActive(wasShown);
    world.Frame(kFrame);
  }
}

// A clipping list of `rows` shop rows, seven to a line, under "UI Root", as the shop builds it.
struct RowList {
  explicit RowList(engine::World& world) : world(world) {
    engine::Object& content = world.CreateObject("BenchList", UIRoot(world));
    content.SetLocalPosition({-500.0f, 240.0f, 0.0f});
    grid = content.AddComponent<engine::ui::UIGrid>();
    grid->SetLayout(140.0f, 240.0f, 7);
    content.AddComponent<engine::ui::UIScrollView>()->SetView({1000.0f, 480.0f}, {500.0f, -250.0f});
    list = content.handle();
  }
  void Rebuild(int rows) {
    kestrom::ClearRows(world, list);
    for (int i = 0; i < rows; ++i) kestrom::MakeRow(world, kRow, list, 0.0f, 0.0f);
    grid->Reposition();
  }

  engine::World& world;
  engine::ui::UIGrid* grid = nullptr;
  engine::ObjectHandle list;
};

void BM_RebuildList(benchmark::State& state) {
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  if (!session.ready()) {
    state.SkipWithError("the main scene did not load");
    return;
  }
  RowList rows(session.world());
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    rows.Rebuild(count);
    session.world().Frame(kFrame);  // the old rows go at this flush; the new ones start
  }
}

void BM_UIFrame(benchmark::State& state) {
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  if (!session.ready()) {
    state.SkipWithError("the main scene did not load");
    return;
  }
  engine::World& world = session.world();
  RowList rows(world);
  rows.Rebuild(static_cast<int>(state.range(0)));
  world.Frame(kFrame);
  engine::ui::UIDrawList pass;
  const bool passOnly = state.range(1) != 0;
  for (auto _ : state) {
    if (!passOnly) world.Frame(kFrame);
    pass.Build(world);
  }
  state.counters["drawn"] = static_cast<double>(pass.items().size());
}

BENCHMARK(BM_RebuildList)->Arg(400)->Unit(benchmark::kMicrosecond);
// Second argument 1: the UI pass alone, without the frame's updates and flush.
BENCHMARK(BM_UIFrame)
    ->Args({10, 0})
    ->Args({400, 0})
    ->Args({10, 1})
    ->Args({400, 1})
    ->Unit(benchmark::kMicrosecond);

// The AI editor's whole board redrawn with every place filled: 8 rules, both conditions and six
// actions each, 64 live card objects under their widgets, as every edit redraws it; the frame's
// flush that removes the old board is included. The goal is under one 60 Hz frame.
void BM_FullAIBoardRedraw(benchmark::State& state) {
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  engine::World& world = session.world();
  auto* bag = world.FindComponent<kestrom::BagManager>();
  auto* shell = world.FindComponent<kestrom::UIManager>();
  auto* editor = world.FindComponent<kestrom::AIBagManager>();
  auto* catalogue = world.FindComponent<kestrom::DataBase>();
  const kestrom::DataPlayerPtr robot = session.players().Slot(kestrom::PlayerManager::kPlayerSlot);
  if (!session.ready() || !bag || !shell || !editor || !catalogue || !robot) {
    state.SkipWithError("the main scene has no AI editor");
    return;
  }
  kestrom::User user;
  user.IsInTutorial = false;
  session.players().user = user;
  const int ifKinds = static_cast<int>(catalogue->allAIIfParts.size());
  const int thenKinds = static_cast<int>(catalogue->allAIThenParts.size());
  bag->BagIf.clear();
  bag->BagThen.clear();
  for (int i = 0; i < 16; ++i) bag->BagIf.push_back({i % ifKinds, true, 100 + i, i});
  for (int i = 0; i < 48; ++i) bag->BagThen.push_back({i % thenKinds, true, 200 + i, i});
  kestrom::TemplateLookup lookup(world.GetService<engine::Resources>(), catalogue);
  auto ifCard = [&](int p) { return lookup.Load(catalogue->FindIf(bag->BagIf[p].id)->attachment); };
  auto thenCard = [&](int p) {
    return lookup.Load(catalogue->FindThen(bag->BagThen[p].id)->attachment);
  };
  kestrom::DataPlayerBag& placement = bag->dataPlayerBag;
  for (int n = 0; n < 8; ++n) {
    kestrom::DataPlayerRule& rule = robot->rules[n];
    rule.AI_If_slot_id = ifCard(2 * n);
    rule.AI_If_slot1_id = ifCard(2 * n + 1);
    placement.AI_If_bag_id[n] = 2 * n;
    placement.AI_If1_bag_id[n] = 2 * n + 1;
    rule.AI_then_slot_id.emplace();
    rule.AI_then_slot_para = std::vector<int>(6, 0);
    placement.AI_then_bag_id[n].emplace();
    for (int d = 0; d < 6; ++d) {
      rule.AI_then_slot_id->push_back(thenCard(6 * n + d));
      placement.AI_then_bag_id[n]->push_back(6 * n + d);
    }
  }
  shell->EnterUIAI();
  world.Frame(0.0);
  for (auto _ : state) {
    editor->InitSlot();
    world.Frame(0.0);
  }
}
BENCHMARK(BM_FullAIBoardRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // One benchmark per screen root of the main scene, named after it.
  kestrom::BattleSession session(KESTROM_DATA_DIR, 1);
  if (engine::Object* root = session.ready() ? UIRoot(session.world()) : nullptr) {
    for (const engine::Object* screen : root->children()) {
      benchmark::RegisterBenchmark(("BM_OpenAndCloseScreen/" + screen->name()).c_str(),
                                   BM_OpenAndCloseScreen, screen->name())
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
