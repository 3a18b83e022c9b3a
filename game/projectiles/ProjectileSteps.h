#pragma once

#include <glm/vec3.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"

namespace engine {
class Component;
class Object;
class World;
struct Contact;
}  // namespace engine

// The steps that the kinds of projectile share by name rather than by a base class: the hit
// effect, the random sound, the camera shake, the hand-over from a projectile to its blast, and
// the flight and contact steps of the shots.
namespace kestrom {

// How long hit effects, wrecks and handed-over blasts stay at most.
inline constexpr double kEffectLife = 1.5;

// Creates `effect` (a template name) at the pose of `where` and removes it 1.5 s later; hit
// effects are not registered. Nothing when the name is empty; a name that is no template is
// logged by the store.
void SpawnHitEffect(engine::Object& where, const std::string& effect);

// Plays one of the listed sound sources, picked with the cosmetic stream so a sound never
// changes a battle; nothing when the list is empty.
void PlayRandomSound(engine::World& world, std::span<const engine::ObjectHandle> sound);

// The scene object "Main Camera", or an empty handle when the scene has none.
engine::ObjectHandle FindMainCamera(engine::World& world);
// One shake of the camera shake on `mainCamera` with its own settings; nothing without one.
void Shake(const engine::ObjectHandle& mainCamera);

// Where a handed-over blast goes and whether the projectile removes it.
struct BlastPlacement {
  std::optional<glm::vec3> at;  // none: the projectile's position (its rotation always)
  bool removeAfterEffectLife = true;
};

// A projectile ending in a blast, in this order: sets `endFlag`; creates `blast` at the
// projectile's pose; gives it the projectile's tag and `damage`; destroys the projectile;
// removes the blast 1.5 s later at the latest. Returns the blast, or null (with a log line)
// when the name is empty or names no template; the projectile is destroyed either way.
engine::Object* HandOverToBlast(engine::Component& projectile, bool& endFlag,
                                const std::string& blast, float damage,
                                const BlastPlacement& placement = {});

// Writes `damage` into the first component of `object` that has a "damage" field; false (with
// a log line naming `who`) when none has.
bool SetDamageField(engine::Object& object, float damage, std::string_view who);

// For a reference a template should have set: true when it is set; otherwise logs once per
// component and field (`logged` keeps that) and returns false, so the caller skips the step.
bool ReferenceSet(const engine::ObjectHandle& reference, const engine::Component& owner,
                  std::string_view field, bool& logged);

// Moves `self` by `speed` × `dt` along its own forward axis.
void MoveForward(engine::Object& self, float speed, float dt);

// Adds 180 degrees to the yaw (pitch and roll stay) and swaps the bullet tag once.
void TurnBackAndSwapSide(engine::Object& self);

// The homing rule of rockets and magic shots: aims `radar` at the target, then turns `self`
// toward the radar's rotation by `rotSpeed` × `dt` of the way, or, from a turn rate of 8,
// straight at the target. Without a radar only the straight turn is possible; that step alone
// then runs (the caller has logged the missing reference).
void HomeOn(engine::Object& self, engine::Object* radar, const engine::Object& target,
            float rotSpeed, float dt);
inline constexpr float kStraightTurnRate = 8.0f;

// What a bullet-tagged shot does with a contact: hit the other side's robot tag, end on the
// floor, or fly on.
enum class ShotContact { FliesOn, HitsTarget, MeetsGround };
ShotContact ClassifyShotContact(std::string_view ownTag, const engine::Contact& contact);

}  // namespace kestrom
