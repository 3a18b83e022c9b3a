#pragma once

#include <string>

namespace engine {
class Object;
}

namespace kestrom {

class CoreSystem;

// The hit points of a shield that breaks exactly once. Messages still reach a hidden shield in
// this engine, so the broken state is kept here: later hits (two in one step too) change
// nothing, and the robot loses the shield's mass once.
class ShieldHitPoints {
 public:
  // Lowers `hp` by `amount` unless the shield is broken; true on the one hit that breaks it.
  bool Take(float& hp, float amount);
  bool broken() const { return broken_; }

 private:
  bool broken_ = false;
};

// The break of a shield on `shield`'s robot: `dieEffect` at the shield's pose for 1.5 s, the
// shield's mass off the robot's total (the part masses keep it), the speed from the lighter
// mass, and the overload state again. A robot whose total would be 0 or less keeps its speed.
void BreakShield(engine::Object& shield, CoreSystem* core, float mass,
                 const std::string& dieEffect);

}  // namespace kestrom
