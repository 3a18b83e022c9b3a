/*
 * Tracks when a shield gives way and applies the consequences to its robot. BreakShield belongs
 * after the one Take that returns true, since each call takes the mass off again.
 */
#include "game/weapons/ShieldBreak.h"

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"

namespace kestrom {

namespace {
constexpr double kDieEffectLife = 1.5;
}

bool ShieldHitPoints::Take(float& hp, float amount) {
  if (broken_) return false;
  hp -= amount;
  // Exactly 0 breaks too: 10 points hit for 15 end at -5 and return true.
  if (hp > 0.0f) return false;
  broken_ = true;
  return true;
}

void BreakShield(engine::Object& shield, CoreSystem* core, float mass,
                 const std::string& dieEffect) {
  engine::World& world = shield.world();
  auto* resources = world.GetService<engine::Resources>();
  if (!dieEffect.empty() && resources) {
    if (engine::Object* effect =
            resources->Instantiate(dieEffect, shield.position(), shield.rotation())) {
      world.Destroy(*effect, kDieEffectLife);
    }
  }
  if (!core) return;
  core->mass -= mass;
  if (core->mass > 0.0f) {
    // With Ek 5000, going from mass 120 to 100 raises the speed from about 9.1 to 10.
    core->speed = static_cast<float>(
        std::sqrt(2.0 * static_cast<double>(core->Ek) / static_cast<double>(core->mass)));
  }
  core->CheckIfOverload();
}

}  // namespace kestrom
