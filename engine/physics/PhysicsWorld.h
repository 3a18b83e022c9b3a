#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "engine/core/Service.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/Shape.h"

namespace engine {

class Collider;
class GravityBody;
struct Contact;
class Object;
class World;

// The world's colliders and gravity bodies. Each fixed step it moves the bodies, then finds
// every overlapping pair with at least one trigger and calls enter, stay and exit on both sides.
class PhysicsWorld : public Service {
 public:
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  // The world's physics, added on first use.
  static PhysicsWorld& Of(World& world);

  void StepBodies(World& world) override;
  void StepContacts(World& world) override;
  void BeforeDestroy(World& world, std::span<Object* const> dying) override;

  // The first collider, trigger or solid, along a direction from a point. Colliders that
  // contain the origin are skipped; ties go to the earlier-created collider.
  std::optional<RayHit> RayCast(const glm::vec3& origin, const glm::vec3& direction,
                                float maxDistance = kUnlimited) const;

  // Solid (non-trigger) volumes whose bounds meet `region`, in creation order, skipping colliders
  // of `self`'s own object and body; for the character mover.
  void CollectSolids(const Aabb& region, const Collider& self, std::vector<Shape>& out) const;

  // How many trigger pairs overlapped at the last step.
  std::size_t touchingPairs() const { return touching_.size(); }
  bool AreTouching(const Collider& a, const Collider& b) const;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Add(GravityBody& body);
  void Remove(GravityBody& body);

 private:
  enum class Phase { Enter, Stay, Exit };
  struct Participant {
    Collider* collider;
    Shape shape;
    Aabb bounds;
    const Object* body;  // own object when no body is marked
  };
  struct Pair {
    Collider* a;  // the earlier-created of the two
    Collider* b;
  };

  void Gather(const World& world);
  // Whether the solids listed at the last step are still every collider that can be a solid now.
  bool SolidsListed(const World& world) const;
  // Up to this many participants one sweep along x costs less than filling a grid.
  static constexpr std::size_t kSweptAtMost = 256;
  void FindPairs(std::vector<Pair>& out);
  // Above a few hundred participants: a uniform grid over x and z, so a collider is compared only
  // with those sharing a cell, and colliders spanning many cells (floors, walls) with everyone.
  void FindPairsInGrid(std::vector<Pair>& out);
  // The grid's spanning colliders against everything their bounds reach along x.
  void PairSpanning(std::vector<Pair>& out);
  // Adds the pair of participants i and j when they touch (one a trigger, two bodies).
  void ConsiderPair(std::uint32_t i, std::uint32_t j, std::vector<Pair>& out) const;
  static bool PairLess(const Pair& x, const Pair& y);
  static void Deliver(Phase phase, Collider& own, Collider& other);
  static void DeliverTo(Object& receiver, Phase phase, const Contact& contact);

  std::vector<Collider*> colliders_;  // by creation id
  std::vector<GravityBody*> bodies_;  // by creation id
  std::vector<Pair> touching_;        // sorted by PairLess
  // Robots move between steps, so the mover cannot use the step's shapes; but which colliders can
  // be solids changes only when one is switched (on, off, to or from a trigger), starts or leaves,
  // or when an object turns active or inactive. Until then the mover looks only at the solids the
  // last step listed, each checked as it stands now, and skips the triggers and the switched-off.
  std::vector<Collider*> solids_;  // by creation id
  bool solidsValid_ = false;
  std::uint64_t solidsSwitches_ = 0;
  std::uint64_t solidsActivation_ = 0;
  std::uint64_t solidsRegistrations_ = 0;
  std::uint64_t registrations_ = 0;  // colliders added or removed
  // Scratch space kept between steps so a step does not allocate.
  std::vector<Participant> participants_;
  std::vector<std::uint32_t> sweep_;
  std::vector<float> extents_;
  std::vector<std::pair<std::uint64_t, std::uint32_t>> cells_;  // cell key, participant
  std::vector<std::uint32_t> spanning_;                         // in participant order
  std::vector<std::uint32_t> spanningByX_;
  std::vector<Pair> current_;
};

}  // namespace engine
