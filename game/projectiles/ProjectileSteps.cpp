/*
 * Holds the shared steps of projectiles as free functions, which take the object or component they
 * work on and keep no state of their own. Flags that must last between calls, such as the end flag
 * and the logged-once flag, belong to the caller and come in by reference. A shot typically
 * classifies its contacts here, moves or homes each frame, and ends through the hand-over to a
 * blast.
 */
#include "game/projectiles/ProjectileSteps.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/motion/Rotation.h"
#include "engine/physics/Contact.h"
#include "engine/present/AudioSource.h"
#include "engine/present/CameraShake.h"
#include "game/battle/AimPoint.h"
#include "game/common/ArenaTags.h"
#include "game/common/SideTags.h"
#include "game/projectiles/TemplateSpawn.h"

namespace kestrom {
namespace {
constexpr char kMainCamera[] = "Main Camera";
}

void SpawnHitEffect(engine::Object& where, const std::string& effect) {
  if (effect.empty()) return;
  auto* resources = where.world().GetService<engine::Resources>();
  if (!resources) return;
  if (engine::Object* fx = resources->Instantiate(effect, where.position(), where.rotation())) {
    where.world().Destroy(*fx, kEffectLife);
  }
}

void PlayRandomSound(engine::World& world, std::span<const engine::ObjectHandle> sound) {
  engine::AudioSource::PlayOneOf(sound, world.random().cosmetic());
}

engine::ObjectHandle FindMainCamera(engine::World& world) {
  engine::Object* camera = world.Find(kMainCamera);
  return camera ? camera->handle() : engine::ObjectHandle{};
}

void Shake(const engine::ObjectHandle& mainCamera) {
  engine::Object* camera = mainCamera.get();
  // No camera and a camera without a CameraShake both give null here, and the shake is dropped
  // silently.
  if (auto* shake = camera ? camera->GetComponent<engine::CameraShake>() : nullptr) shake->Shake();
}

bool SetDamageField(engine::Object& object, float damage, std::string_view who) {
  return SetFloatField(object, "damage", damage, who);
}

engine::Object* HandOverToBlast(engine::Component& projectile, bool& endFlag,
                                const std::string& blast, float damage,
                                const BlastPlacement& placement) {
  // Set before anything is created, so code that runs during the blast's creation already sees the
  // projectile as ended.
  endFlag = true;
  engine::Object& self = projectile.object();
  engine::World& world = self.world();
  engine::Object* made = nullptr;
  auto* resources = world.GetService<engine::Resources>();
  if (blast.empty() || !resources) {
    engine::LogError("{} on \"{}\": no blast template to end in", projectile.typeName(),
                     self.Path());
  } else {
    made = resources->Instantiate(blast, placement.at.value_or(self.position()), self.rotation());
  }
  if (made) {
    made->SetTag(self.tag());
    SetDamageField(*made, damage, projectile.typeName());
  }
  // Comes after the tag and pose have been read from `self`. It also runs when no blast was made,
  // so a bad template cannot leave the projectile flying.
  world.Destroy(self, 0.0);
  if (made && placement.removeAfterEffectLife) world.Destroy(*made, kEffectLife);
  return made;
}

bool ReferenceSet(const engine::ObjectHandle& reference, const engine::Component& owner,
                  std::string_view field, bool& logged) {
  // `logged` is not cleared here, so a reference that is set later and then lost again is not
  // reported a second time.
  if (reference.valid()) return true;
  if (!logged) {
    logged = true;
    engine::LogError("{} on \"{}\": {} is not set; its step is skipped", owner.typeName(),
                     owner.object().Path(), field);
  }
  return false;
}

void MoveForward(engine::Object& self, float speed, float dt) {
  self.SetPosition(self.position() + self.forward() * (speed * dt));
}

void TurnBackAndSwapSide(engine::Object& self) {
  // A yaw of 30 becomes 210. With the tag swapped as well, a "Player1Bullet" shot now hits
  // "Player1" instead of "Player2".
  self.SetEulerAngles(self.eulerAngles() + glm::vec3(0.0f, 180.0f, 0.0f));
  self.SetTag(SwappedBulletTag(self.tag()));
}

void HomeOn(engine::Object& self, engine::Object* radar, const engine::Object& target,
            float rotSpeed, float dt) {
  const glm::vec3 aim = AimPoint(target);
  // The radar must turn first, because the Slerp below reads its new rotation as the goal.
  if (radar) engine::motion::LookAt(*radar, aim);
  if (rotSpeed >= kStraightTurnRate) {
    engine::motion::LookAt(self, aim);
  } else if (radar) {
    // The step is a share of the angle still left, so the turn eases out: rotSpeed 4 at a dt of
    // 0.02 covers 0.08 of it per call.
    self.SetRotation(engine::motion::Slerp(self.rotation(), radar->rotation(), rotSpeed * dt));
  }
}

ShotContact ClassifyShotContact(std::string_view ownTag, const engine::Contact& contact) {
  // A robot of the shot's own side matches neither test, so the shot flies on through it.
  if (HitsRobotTag(ownTag, contact.otherTag)) return ShotContact::HitsTarget;
  if (contact.otherTag == kGroundTag) return ShotContact::MeetsGround;
  return ShotContact::FliesOn;
}

}  // namespace kestrom
