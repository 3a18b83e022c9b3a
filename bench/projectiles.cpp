#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "game/projectiles/BulletMagic.h"
#include "game/projectiles/BulletManager.h"
#include "game/projectiles/BulletRocket.h"

namespace {

const std::string kData = KESTROM_DATA_DIR;

// How many of each kind stay alive in 500: homing shots on both robots. A larger arena load keeps
// the same shares.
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

constexpr int kShareBase = 500;

// How far from the middle things are placed: the battle's 25 units, or, to measure growth at the
// same density, 25 units at 500 and wider with the load (four times the load on four times the
// floor). In one arena the pairs that really touch grow as the square of the load, and each of
// them is delivered, so only equal density shows what the rest of the frame costs per object.
enum class Spread { OneArena, EqualDensity };

float HalfWidth(int total, Spread spread) {
  constexpr float kBattle = 25.0f;
  if (spread == Spread::OneArena) return kBattle;
  return kBattle * std::sqrt(static_cast<float>(total) / static_cast<float>(kShareBase));
}

// One arena of the battle scene with its two robots, kept at `total` live projectiles: whatever
// ends (a hit, a blast's removal) is replaced at once, so every frame runs with the full load.
class LiveArena {
 public:
  LiveArena(int total, Spread spread)
      : halfWidth_(HalfWidth(total, spread)),
        resources_(world_.AddService<engine::Resources>(world_, kData + "/templates")),
        scenes_(world_.AddService<engine::SceneManager>(world_, kData + "/scenes", resources_)) {
    ok_ = scenes_.LoadScene("Battle");
    world_.Frame(0.02);
    one_ = world_.Find("Player1");
    two_ = world_.Find("Player2");
    ok_ = ok_ && one_ && two_;
    for (const Mix& m : kMix)
      live_.emplace_back(static_cast<std::size_t>(m.count * total / kShareBase));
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
    const glm::vec3 at{draw.Range(-halfWidth_, halfWidth_), 1.0f,
                       draw.Range(-halfWidth_, halfWidth_)};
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

  float halfWidth_;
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
void BM_LiveProjectiles(benchmark::State& state) {
  LiveArena arena(static_cast<int>(state.range(0)), static_cast<Spread>(state.range(1)));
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
// 500 and 2,000, in the same arena and at the same density (second argument 0 and 1): the pair
// of times shows how a frame grows with the load.
BENCHMARK(BM_LiveProjectiles)
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

// What lies, lands and stands in the arena: `total` live objects of the field kinds (the counts
// below are the shares of 500). Puddles lie
// scattered so they overlap into chains (oil spreading over water, acid dissolving oil), mortar
// fires light the oil, shells are lobbed across the arena and land, and mines and roadblocks
// stand about. What the kinds make of one another (oil from water, oil fires, what a shell
// leaves) counts toward the 500: the kept kinds are refilled, and the oldest of those by-products
// go once they pass their share. A kind whose template the data set lacks gives its share to
// the puddles, and the "missing" counter says how many kinds did.
struct FieldMix {
  const char* name;
  int count;
  const char* tag;
  bool lobbed;  // a shell: launched, it lands and leaves its payload
};
constexpr std::array kFieldMix = {
    FieldMix{"BulletWater", 90, "Untagged", false},
    FieldMix{"BulletOil", 80, "Untagged", false},
    FieldMix{"BulletAcid", 30, "Player1", false},
    FieldMix{"MortarFire", 30, "Untagged", false},
    FieldMix{"MortarBullet", 25, "Player1", true},
    FieldMix{"BulletBackMortarOil", 25, "Player2", true},
    FieldMix{"MineBullet", 40, "Player2", false},
    FieldMix{"EleMineBullet", 30, "Player1", false},
    FieldMix{"BulletRoadblock", 40, "Player1", false},
};
constexpr std::size_t kStandIn = 0;  // the water puddle takes a missing kind's share

class FieldArena {
 public:
  FieldArena(int total, Spread spread)
      : total_(total),
        halfWidth_(HalfWidth(total, spread)),
        resources_(world_.AddService<engine::Resources>(world_, kData + "/templates")),
        scenes_(world_.AddService<engine::SceneManager>(world_, kData + "/scenes", resources_)) {
    ok_ = scenes_.LoadScene("Battle");
    world_.Frame(0.02);
    engine::Object* holder = world_.Find(kestrom::BulletManager::kObjectName);
    registry_ = holder ? holder->GetComponent<kestrom::BulletManager>() : nullptr;
    ok_ = ok_ && registry_;
    for (const FieldMix& m : kFieldMix) {
      kinds_.push_back(resources_.IsTemplate(m.name) ? &m : &kFieldMix[kStandIn]);
      missing_ += resources_.IsTemplate(m.name) ? 0 : 1;
      const int count = m.count * total / kShareBase;
      live_.emplace_back(static_cast<std::size_t>(count));
      kept_ += count;
    }
  }

  bool ok() const { return ok_; }
  int missing() const { return missing_; }

  void Refill() {
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
      for (engine::ObjectHandle& h : live_[k]) {
        if (!h.valid()) h = Spawn(*kinds_[k]);
      }
    }
    seen_ = registry_->bulletList.size();
  }

  // One frame; what it made beyond the kept kinds joins the by-products, oldest out first.
  void Frame() {
    world_.Frame(0.02);
    for (std::size_t i = seen_; i < registry_->bulletList.size(); ++i) {
      byProducts_.push_back(registry_->bulletList[i]);
    }
    seen_ = registry_->bulletList.size();
    std::erase_if(byProducts_, [](const engine::ObjectHandle& h) { return !h.valid(); });
    const std::size_t share = static_cast<std::size_t>(total_ - kept_);
    for (std::size_t i = 0; byProducts_.size() > share + i; ++i) {
      if (engine::Object* o = byProducts_[i].get()) world_.Destroy(*o);
    }
  }

  std::size_t Live() const {
    std::size_t n = 0;
    for (const engine::ObjectHandle& h : registry_->bulletList) n += h.valid() ? 1 : 0;
    return n;
  }

 private:
  engine::ObjectHandle Spawn(const FieldMix& m) {
    engine::RandomStream& draw = world_.random().cosmetic();
    const glm::vec3 at{draw.Range(-halfWidth_, halfWidth_), 0.0f,
                       draw.Range(-halfWidth_, halfWidth_)};
    const bool shell = m.lobbed;
    // Shells go up at 45 degrees from a robot's height and come down 6 to 20 units away.
    const glm::vec3 euler = shell ? glm::vec3(-45, draw.Range(0.0f, 360.0f), 0)
                                  : glm::vec3(0, draw.Range(0.0f, 360.0f), 0);
    engine::Object* o = resources_.Instantiate(m.name, at + glm::vec3(0, shell ? 1.5f : 0, 0),
                                               engine::motion::FromEulerDegrees(euler));
    if (!o) return {};
    o->SetTag(m.tag);
    for (const auto& c : o->components()) {
      const auto set = [&](const char* field, float value) {
        if (const engine::FieldInfo* f = c->info().Field(field)) f->read(*c, value, {});
      };
      set("lifeTime", shell ? 10.0f : draw.Range(8.0f, 20.0f));
      set("dps", 5.0f);
      set("damage", 5.0f);
      if (shell) set("speed", std::sqrt(draw.Range(6.0f, 20.0f) * 9.4f));
    }
    return o->handle();
  }

  int total_;
  float halfWidth_;
  engine::World world_{5};
  engine::Resources& resources_;
  engine::SceneManager& scenes_;
  kestrom::BulletManager* registry_ = nullptr;
  std::vector<const FieldMix*> kinds_;
  std::vector<std::vector<engine::ObjectHandle>> live_;
  std::vector<engine::ObjectHandle> byProducts_;
  std::size_t seen_ = 0;
  int kept_ = 0;
  int missing_ = 0;
  bool ok_ = false;
};

// Frame logic only, one frame per iteration (ms per frame), with the arena kept at its load.
void BM_FieldObjects(benchmark::State& state) {
  FieldArena arena(static_cast<int>(state.range(0)), static_cast<Spread>(state.range(1)));
  if (!arena.ok()) {
    state.SkipWithError("the battle scene did not load");
    return;
  }
  arena.Refill();
  for (int i = 0; i < 100; ++i) {  // past the growing, into chains, fires and landings
    arena.Frame();
    arena.Refill();
  }
  for (auto _ : state) {
    arena.Refill();
    arena.Frame();
  }
  state.counters["live"] = static_cast<double>(arena.Live());
  state.counters["missing"] = arena.missing();
}
BENCHMARK(BM_FieldObjects)
    ->ArgsProduct({{500, 2000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
