#include <benchmark/benchmark.h>

#include <array>
#include <glm/vec3.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "game/projectiles/BulletMagic.h"
#include "game/projectiles/BulletRocket.h"

namespace {

const std::string kData = KESTROM_DATA_DIR;

// How many of each kind stay alive: 500 in all, homing shots on both robots.
struct Mix {
  const char* name;
  int count;
  const char* tag;
};
constexpr std::array kMix = {
    Mix{"Bullet", 150, "Player1Bullet"},      Mix{"BulletRocket", 100, "Player1"},
    Mix{"BulletMagic", 100, "Player2Bullet"}, Mix{"BulletTurretBullet", 100, "Player2Bullet"},
    Mix{"RocketExplode", 50, "Player1"},
};

// One arena of the battle scene with its two robots, kept at 500 live projectiles: whatever
// ends (a hit, a blast's removal) is replaced at once, so every frame runs with the full load.
class LiveArena {
 public:
  LiveArena()
      : resources_(world_.AddService<engine::Resources>(world_, kData + "/templates")),
        scenes_(world_.AddService<engine::SceneManager>(world_, kData + "/scenes", resources_)) {
    ok_ = scenes_.LoadScene("Battle");
    world_.Frame(0.02);
    one_ = world_.Find("Player1");
    two_ = world_.Find("Player2");
    ok_ = ok_ && one_ && two_;
    for (const Mix& m : kMix) live_.emplace_back(static_cast<std::size_t>(m.count));
  }

  bool ok() const { return ok_; }

  void Refill() {
    for (std::size_t k = 0; k < kMix.size(); ++k) {
      for (engine::ObjectHandle& h : live_[k]) {
        if (!h.valid()) h = Spawn(kMix[k]);
      }
    }
  }

  void Frame() { world_.Frame(0.02); }

  std::size_t Live() const {
    std::size_t n = 0;
    for (const auto& kind : live_) {
      for (const engine::ObjectHandle& h : kind) n += h.valid() ? 1 : 0;
    }
    return n;
  }

 private:
  engine::ObjectHandle Spawn(const Mix& m) {
    engine::RandomStream& draw = world_.random().cosmetic();
    const glm::vec3 at{draw.Range(-25.0f, 25.0f), 1.0f, draw.Range(-25.0f, 25.0f)};
    const glm::quat heading = engine::motion::FromEulerDegrees({0, draw.Range(0.0f, 360.0f), 0});
    engine::Object* o = resources_.Instantiate(m.name, at, heading);
    if (!o) return {};
    o->SetTag(m.tag);
    // Each side's shots home on the other robot, as a weapon aims them.
    const bool fromOne = m.tag[6] == '1';
    engine::Object* target = fromOne ? two_ : one_;
    engine::Object* shooter = fromOne ? one_ : two_;
    if (auto* rocket = o->GetComponent<kestrom::BulletRocket>()) {
      rocket->enemy = target->handle();
      rocket->lifeTime = 30.0f;
    }
    if (auto* magic = o->GetComponent<kestrom::BulletMagic>()) {
      magic->enemy = target->handle();
      magic->me = shooter->handle();
      magic->lifeTime = 30.0f;
    }
    return o->handle();
  }

  engine::World world_{3};
  engine::Resources& resources_;
  engine::SceneManager& scenes_;
  engine::Object* one_ = nullptr;
  engine::Object* two_ = nullptr;
  std::vector<std::vector<engine::ObjectHandle>> live_;
  bool ok_ = false;
};

// Frame logic only (no window), one frame per iteration, so the time column reads ms per frame:
// starts, steps and contacts, updates, delayed calls, tweens and the destroy flush, with the
// replacements of whatever ended in the frame before.
void BM_FiveHundredLiveProjectiles(benchmark::State& state) {
  LiveArena arena;
  if (!arena.ok()) {
    state.SkipWithError("the battle scene did not load");
    return;
  }
  arena.Refill();
  for (int i = 0; i < 50; ++i) {  // past the first starts, into steady flight
    arena.Frame();
    arena.Refill();
  }
  for (auto _ : state) {
    arena.Refill();
    arena.Frame();
  }
  state.counters["live"] = static_cast<double>(arena.Live());
}
BENCHMARK(BM_FiveHundredLiveProjectiles)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
