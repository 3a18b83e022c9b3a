#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"
#include "engine/ui/TextFormat.h"
#include "game/weapons/CyclePolicy.h"

namespace kestrom {

class CoreSystem;

// The tag a spawned object is given: the side tag itself ("Player1"), the side tag followed by
// "Bullet" ("Player1Bullet"), or whatever its template carries.
enum class SpawnTag { Side, SideBullet, Template };

// What a weapon module needs from its template before it can be used: the spawn templates and
// fire points it reads. The first gap found is the one reported.
class ModuleData {
 public:
  ModuleData(engine::World& world) : world_(world) {}
  void Template(std::string_view field, const std::string& name);
  void Point(std::string_view field, const engine::ObjectHandle& point);
  const std::string& problem() const { return problem_; }

 private:
  engine::World& world_;
  std::string problem_;
};

// The shared body of every weapon module: the contract's fields, the mount, side and enemy,
// the reports to the core, the interval cycle run by the class's policy row, and the spawning
// of projectiles, effects and sounds. A class adds its own fields, defaults and its one use.
class WeaponModule : public engine::Component {
 public:
  static constexpr double kEffectLife = 1.5;

  explicit WeaponModule(const CyclePolicy& policy) : policy_(policy) {}

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // Messages.
  void SetCore(engine::ObjectHandle root);
  void OnFire();
  void OffFire();
  void Reload();

  // Reports to the core; each picks its side by the mount's name at the time it is made.
  void UpdateIntro();
  void SetAmmo(int count);
  void EnLackHint();
  void SetNormal();
  void SetCoolDown();

  // Sounds and effects.
  void PlayRandomSound();
  void PlayLoopSound();
  void StopPlayLoopSound();
  // The fire effect at a fire point (the class's `firePosition` when none is given).
  void FireEffect();
  void FireEffectAt(const engine::Object& point);

  engine::Object* Mount() const;
  bool OnMount(std::string_view name) const;
  // The mount's tag: "Player1" or "Player2" on a robot.
  std::string SideTag() const;
  CoreSystem* Core() const;
  // The robot root that "SetCore" named.
  engine::Object* Root() const { return root_.get(); }
  const CyclePolicy& policy() const { return policy_; }
  // False once the start found a spawn template or fire point missing.
  bool usable() const { return usable_; }
  // Whether the count test lets one more use happen.
  bool HasUses() const;

  // The contract's fields, under the names every module shares.
  std::string bullet;      // template name of what one use creates
  std::string fireEffect;  // template name of the muzzle effect
  engine::ObjectHandle firePosition;
  bool isOnFire = false;
  float attackRate = 1.0f;
  float timer = 1.0f;  // the clock's elapsed seconds, kept for inspection
  engine::ObjectHandle enemy;
  int bulletNum = 99;
  int bulletNumMax = 99;
  float damage = 1.0f;
  float mpCost = 0.0f;
  std::string intro;
  float mass = 1.0f;
  engine::ComponentRef<CoreSystem> core;
  engine::ObjectHandle me;  // the robot root "SetCore" named, handed to shots as their owner
  std::vector<engine::ObjectHandle> sound;  // objects carrying an AudioSource, one picked per use
  engine::ObjectHandle loopSound;           // the one looping source (registered as "sound")
  bool isAddBuff = false;

 protected:
  // What one use does, after the energy is paid and the clock restarted.
  virtual void Use() = 0;
  // Start steps of the class's own, after the shared ones.
  virtual void Started() {}
  // The description's arguments in placeholder order.
  virtual std::vector<engine::ui::FormatArg> DescriptionArgs() const;
  // The description text: the class's key filled with its arguments.
  virtual std::string Description() const;
  // The spawn templates and fire points the class cannot fire without.
  virtual void NeededData(ModuleData& data) const;

  // Creates a template at a world pose, tagged, created but not started, so the caller sets its
  // fields before its first frame. Null when the template does not build.
  engine::Object* Spawn(const std::string& templateName, const glm::vec3& position,
                        const glm::quat& rotation, SpawnTag tag);
  engine::Object* SpawnAt(const std::string& templateName, const engine::Object& point,
                          SpawnTag tag);
  // An effect removed `seconds` later; with a parent it follows that object. Skipped silently
  // when the name is empty.
  void SpawnEffect(const std::string& templateName, const glm::vec3& position,
                   const glm::quat& rotation, double seconds, engine::Object* parent = nullptr);
  // `rotation` turned by two whole degrees each drawn from [-k, k) on the gameplay stream: the
  // first added to the pitch, the second to the yaw; the roll is kept.
  glm::quat Spread(const glm::quat& rotation, int k);
  // Takes `rounds` off the count and reports it.
  void TakeRounds(int rounds);
  // A shot without a projectile: a ray of unlimited length from the fire point along its
  // forward. On a hit the muzzle effect shows at the fire point and `hitEffect` at the hit
  // point (1.5 s each), and a collider of the other robot's side tag gets "TakeDamage" and,
  // with a force above 0, "HitBack". A miss shows nothing.
  void RayShot(const engine::Object& point, const std::string& hitEffect, float force);

 private:
  void Step();
  bool EnergySuffices(float mp) const;
  void AdvanceClock(float seconds);
  void RestartClock();
  bool ClockDue() const;
  int FiringBuffId() const;
  void CheckData();

  CyclePolicy policy_;
  engine::IntervalClock clock_;
  engine::ObjectHandle root_;
  bool usable_ = true;
};

}  // namespace kestrom
