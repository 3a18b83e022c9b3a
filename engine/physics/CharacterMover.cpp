/*
 * Moves a capsule through solids by stepping and pushing out. SimpleMove turns a velocity and the
 * kept fall speed into a displacement; Move gathers nearby solids, advances in substeps and lets
 * ResolveOverlaps correct each one. The grounded flag found by one move decides how the next
 * SimpleMove falls.
 */
#include "engine/physics/CharacterMover.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <vector>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapePenetration.h"

namespace engine {
namespace {
// A contact whose push points this much upward is standing ground rather than a wall.
constexpr float kGroundNormalY = 0.5f;
// Leaving one solid can push the capsule into another, as in a corner, so the list is gone through
// again.
constexpr int kResolvePasses = 4;
// Bounds the cost: with radius 0.5 a step is at most 0.25 up to 16 units, and longer moves take
// longer steps.
constexpr int kMaxSubsteps = 64;
}  // namespace

KESTROM_REGISTER_COMPONENT(CharacterMover);

void CharacterMover::Describe(ComponentDescriptor<CharacterMover>& d) {
  DescribeCapsule(d);
  d.Field("gravity", &CharacterMover::gravity);
}

void CharacterMover::SimpleMove(const glm::vec3& velocity) {
  const float dt = time().delta();
  fallSpeed_ = grounded_ ? 0.0f : fallSpeed_ + gravity * dt;
  // Grounded movers still press down a little, so they notice the floor ending under them.
  const float drop = grounded_ ? gravity * dt * dt : fallSpeed_ * dt;
  // Drop is positive downward: grounded, with gravity 9.81 and dt 0.02, it is about 0.004.
  Move(glm::vec3(velocity.x * dt, -drop, velocity.z * dt));
}

void CharacterMover::Move(const glm::vec3& displacement) {
  if (!std::isfinite(displacement.x) || !std::isfinite(displacement.y) ||
      !std::isfinite(displacement.z)) {
    LogWarning("CharacterMover on \"{}\": ignored a move by a non-finite displacement",
               object().Path());
    return;
  }
  // Without collision the object just moves; grounded state and fall speed stay as they were.
  if (!Participates()) {
    object().SetPosition(object().position() + displacement);
    return;
  }
  // Small steps, so a fast mover cannot pass through a thin wall within one frame.
  const Capsule capsule = std::get<Capsule>(WorldShape());
  // The floor keeps a zero radius from dividing by zero.
  const float stepLength = std::max(capsule.radius * 0.5f, 0.01f);
  // Even a zero displacement takes one step, so existing overlaps are still resolved.
  const int steps = std::clamp(static_cast<int>(std::ceil(glm::length(displacement) / stepLength)),
                               1, kMaxSubsteps);
  const glm::vec3 start = object().position();
  // The solids near the whole sweep, gathered once: nothing else moves during one move.
  std::vector<Shape>& solids = nearSolids_;
  solids.clear();
  if (PhysicsWorld* physics = world().GetService<PhysicsWorld>()) {
    const Aabb from = Bounds(capsule);
    const Aabb to = Bounds(Translated(capsule, displacement));
    // Pushes can carry the capsule off the straight sweep, so the search box is widened by a
    // radius.
    const glm::vec3 margin(capsule.radius);
    physics->CollectSolids(
        {glm::min(from.min, to.min) - margin, glm::max(from.max, to.max) + margin}, *this, solids);
  }
  glm::vec3 position = start;
  bool grounded = false;
  for (int i = 0; i < steps; ++i) {
    position += displacement / static_cast<float>(steps);
    // The call comes first: with the operands swapped, short-circuiting would skip resolving once
    // ground was found.
    grounded = ResolveOverlaps(capsule, start, position, solids) || grounded;
  }
  grounded_ = grounded;
  if (grounded_) fallSpeed_ = 0.0f;
  object().SetPosition(position);
}

bool CharacterMover::ResolveOverlaps(const Capsule& atStart, const glm::vec3& start,
                                     glm::vec3& position, const std::vector<Shape>& solids) {
  bool grounded = false;
  for (int pass = 0; pass < kResolvePasses; ++pass) {
    bool pushed = false;
    for (const Shape& solid : solids) {
      // Rebuilt for each solid, because an earlier push may have moved position.
      const Capsule now = std::get<Capsule>(Translated(atStart, position - start));
      const std::optional<Penetration> p = CapsulePenetration(now, solid);
      if (!p || p->depth <= 1e-5f) continue;
      position += p->normal * p->depth;
      pushed = true;
      if (p->normal.y > kGroundNormalY) grounded = true;
    }
    if (!pushed) break;
  }
  return grounded;
}

}  // namespace engine
