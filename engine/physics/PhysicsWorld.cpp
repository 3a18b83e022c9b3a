#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <glm/geometric.hpp>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/physics/GravityBody.h"
#include "engine/physics/ShapeOverlap.h"
#include "engine/physics/ShapeRay.h"

namespace engine {
namespace {

template <typename T>
void InsertById(std::vector<T*>& list, T& item) {
  auto at = std::lower_bound(list.begin(), list.end(), &item,
                             [](const T* x, const T* y) { return x->id() < y->id(); });
  if (at == list.end() || *at != &item) list.insert(at, &item);
}

// The list is kept in id order, so the item is found without a walk: a blast that ends a
// thousand shots removes them one by one.
template <typename T>
void EraseItem(std::vector<T*>& list, const T& item) {
  auto at = std::lower_bound(list.begin(), list.end(), &item,
                             [](const T* x, const T* y) { return x->id() < y->id(); });
  if (at != list.end() && *at == &item) list.erase(at);
}

}  // namespace

PhysicsWorld& PhysicsWorld::Of(World& world) {
  if (auto* existing = world.GetService<PhysicsWorld>()) return *existing;
  return world.AddService<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
  collider.registered_ = true;
  ++registrations_;
  InsertById(colliders_, collider);
}

void PhysicsWorld::Remove(Collider& collider) {
  collider.registered_ = false;
  ++registrations_;
  EraseItem(colliders_, collider);
  // Exits went out in BeforeDestroy; this only forgets the pairs.
  std::erase_if(touching_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void PhysicsWorld::Add(GravityBody& body) {
  InsertById(bodies_, body);
}
void PhysicsWorld::Remove(GravityBody& body) {
  EraseItem(bodies_, body);
}

void PhysicsWorld::StepBodies(World& world) {
  const float dt = world.time().delta();
  for (GravityBody* body : bodies_) {
    if (body->object().activeInHierarchy()) body->Step(dt);
  }
}

void PhysicsWorld::Gather(const World& world) {
  participants_.clear();
  solids_.clear();
  solidsValid_ = true;
  solidsSwitches_ = CountedFlag<Collider>::writes();
  solidsActivation_ = world.activationVersion();
  solidsRegistrations_ = registrations_;
  for (Collider* c : colliders_) {
    if (!c->Participates()) continue;
    // Listed before the finite check: a pose that turns finite again makes it a solid.
    if (!c->isTrigger) solids_.push_back(c);
    const Collider::KeptShape& kept = c->Kept();
    if (!kept.finite) {
      if (!c->reportedNonFinite_) {
        LogWarning(
            "{} on \"{}\": its pose or size is not a finite number; it takes no part in "
            "contacts or ray casts until it is",
            c->typeName(), c->object().Path());
        c->reportedNonFinite_ = true;
      }
      continue;
    }
    const Object* body = c->Body();
    participants_.push_back({c, kept.shape, kept.bounds, body ? body : &c->object()});
  }
}

void PhysicsWorld::ConsiderPair(std::uint32_t i, std::uint32_t j, std::vector<Pair>& out) const {
  const Participant& p = participants_[i];
  const Participant& q = participants_[j];
  if (!p.collider->isTrigger && !q.collider->isTrigger) return;
  if (p.body == q.body) return;  // parts of one body never touch each other
  if (!p.bounds.Overlaps(q.bounds) || !Overlaps(p.shape, q.shape)) return;
  // Participants are in creation order, so the lower index is the earlier collider.
  out.push_back(i < j ? Pair{p.collider, q.collider} : Pair{q.collider, p.collider});
}

void PhysicsWorld::FindPairsInGrid(std::vector<Pair>& out) {
  const std::uint32_t count = static_cast<std::uint32_t>(participants_.size());
  extents_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) {
    const Aabb& b = participants_[i].bounds;
    extents_[i] = std::max(b.max.x - b.min.x, b.max.z - b.min.z);
  }
  // Cells twice the size of the middle collider: most colliders fall in one to four cells.
  std::vector<float> sizes = extents_;
  std::nth_element(sizes.begin(), sizes.begin() + count / 2, sizes.end());
  const float cell = std::max(2.0f * sizes[count / 2], 0.25f);
  // Monotone in the coordinate (and clamped far out), so a point inside a box always falls in
  // a cell the box was entered in.
  static constexpr float kFarthestCell = 1 << 20;
  const auto cellOf = [cell](float v) {
    return static_cast<std::int32_t>(
        std::clamp(std::floor(v / cell), -kFarthestCell, kFarthestCell));
  };
  const auto keyOf = [](std::int32_t x, std::int32_t z) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
           static_cast<std::uint32_t>(z);
  };
  constexpr std::int64_t kMostCells = 16;
  cells_.clear();
  spanning_.clear();
  for (std::uint32_t i = 0; i < count; ++i) {
    const Aabb& b = participants_[i].bounds;
    const std::int32_t x0 = cellOf(b.min.x);
    const std::int32_t x1 = cellOf(b.max.x);
    const std::int32_t z0 = cellOf(b.min.z);
    const std::int32_t z1 = cellOf(b.max.z);
    if (std::int64_t{x1 - x0 + 1} * std::int64_t{z1 - z0 + 1} > kMostCells) {
      spanning_.push_back(i);
      continue;
    }
    for (std::int32_t x = x0; x <= x1; ++x) {
      for (std::int32_t z = z0; z <= z1; ++z) cells_.emplace_back(keyOf(x, z), i);
    }
  }
  std::sort(cells_.begin(), cells_.end());
  for (std::size_t start = 0; start < cells_.size();) {
    std::size_t end = start + 1;
    while (end < cells_.size() && cells_[end].first == cells_[start].first) ++end;
    for (std::size_t a = start; a < end; ++a) {
      const Aabb& p = participants_[cells_[a].second].bounds;
      for (std::size_t b = a + 1; b < end; ++b) {
        const Aabb& q = participants_[cells_[b].second].bounds;
        // A pair sharing several cells is taken in one: the cell of its overlap's low corner.
        if (keyOf(cellOf(std::max(p.min.x, q.min.x)), cellOf(std::max(p.min.z, q.min.z))) !=
            cells_[start].first)
          continue;
        ConsiderPair(cells_[a].second, cells_[b].second, out);
      }
    }
    start = end;
  }
  PairSpanning(out);
}

void PhysicsWorld::PairSpanning(std::vector<Pair>& out) {
  if (spanning_.empty()) return;
  // Blasts and fields can be many, so a spanning collider is not compared with everyone: only
  // with what meets its range on x. Both lists are sorted on the low x edge; a pair whose ranges
  // meet has one low edge inside the other's range, and the two searches below split on which
  // one starts first, so each pair is taken once.
  const auto lowX = [this](std::uint32_t i) { return participants_[i].bounds.min.x; };
  const auto byLowX = [&](std::uint32_t x, std::uint32_t y) {
    return lowX(x) < lowX(y) || (lowX(x) == lowX(y) && x < y);
  };
  const std::uint32_t count = static_cast<std::uint32_t>(participants_.size());
  sweep_.resize(count);
  for (std::uint32_t i = 0; i < count; ++i) sweep_[i] = i;
  std::sort(sweep_.begin(), sweep_.end(), byLowX);
  std::vector<std::uint32_t>& spans = spanningByX_;
  spans = spanning_;
  std::sort(spans.begin(), spans.end(), byLowX);
  const auto spansToo = [&](std::uint32_t j) {
    return std::binary_search(spanning_.begin(), spanning_.end(), j);
  };
  // Two spanning colliders are taken from the earlier-created one only.
  const auto take = [&](std::uint32_t s, std::uint32_t other) {
    if (other == s || (other < s && spansToo(other))) return;
    ConsiderPair(s, other, out);
  };
  for (const std::uint32_t s : spans) {
    const Aabb& b = participants_[s].bounds;
    // Everything starting inside the spanning collider's x range, itself at its low edge.
    auto at = std::lower_bound(sweep_.begin(), sweep_.end(), b.min.x,
                               [&](std::uint32_t i, float x) { return lowX(i) < x; });
    for (; at != sweep_.end() && lowX(*at) <= b.max.x; ++at) take(s, *at);
  }
  for (const std::uint32_t a : sweep_) {
    const Aabb& b = participants_[a].bounds;
    // Spanning colliders starting inside this one's x range, past its low edge.
    auto at = std::upper_bound(spans.begin(), spans.end(), b.min.x,
                               [&](float x, std::uint32_t i) { return x < lowX(i); });
    for (; at != spans.end() && lowX(*at) <= b.max.x; ++at) take(*at, a);
  }
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) {
  out.clear();
  if (participants_.size() > kSweptAtMost) {
    FindPairsInGrid(out);
    std::sort(out.begin(), out.end(), PairLess);
    return;
  }
  // Sort and sweep along x: only boxes whose x ranges meet are compared further.
  sweep_.resize(participants_.size());
  for (std::uint32_t i = 0; i < sweep_.size(); ++i) sweep_[i] = i;
  std::sort(sweep_.begin(), sweep_.end(), [&](std::uint32_t x, std::uint32_t y) {
    const float ax = participants_[x].bounds.min.x;
    const float bx = participants_[y].bounds.min.x;
    return ax < bx || (ax == bx && x < y);
  });
  for (std::size_t i = 0; i < sweep_.size(); ++i) {
    const Participant& p = participants_[sweep_[i]];
    for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
      if (participants_[sweep_[j]].bounds.min.x > p.bounds.max.x) break;
      ConsiderPair(sweep_[i], sweep_[j], out);
    }
  }
  std::sort(out.begin(), out.end(), PairLess);
}

bool PhysicsWorld::PairLess(const Pair& x, const Pair& y) {
  if (x.a->id() != y.a->id()) return x.a->id() < y.a->id();
  return x.b->id() < y.b->id();
}

void PhysicsWorld::StepContacts(World& world) {
  Gather(world);
  FindPairs(current_);

  // Merge the sorted old and new lists: old-only pairs parted, new-only pairs entered.
  std::vector<Pair> parted;
  std::vector<bool> entered(current_.size(), false);
  std::size_t o = 0;
  for (std::size_t n = 0; n < current_.size(); ++n) {
    while (o < touching_.size() && PairLess(touching_[o], current_[n]))
      parted.push_back(touching_[o++]);
    if (o < touching_.size() && !PairLess(current_[n], touching_[o])) {
      ++o;
    } else {
      entered[n] = true;
    }
  }
  while (o < touching_.size()) parted.push_back(touching_[o++]);
  touching_.swap(current_);

  for (const Pair& p : parted) {
    Deliver(Phase::Exit, *p.a, *p.b);
    Deliver(Phase::Exit, *p.b, *p.a);
  }
  // Copied: the list stays as computed even if a callback switches a collider off.
  const std::vector<Pair> now = touching_;
  for (std::size_t i = 0; i < now.size(); ++i) {
    Collider& a = *now[i].a;
    Collider& b = *now[i].b;
    for (Phase phase : {Phase::Enter, Phase::Stay}) {
      if (phase == Phase::Enter && !entered[i]) continue;
      // Read at each call: an earlier callback may have hidden or switched off either side.
      if (a.Participates() && b.Participates()) Deliver(phase, a, b);
      if (a.Participates() && b.Participates()) Deliver(phase, b, a);
    }
  }
}

void PhysicsWorld::BeforeDestroy(World&, std::span<Object* const> dying) {
  const std::unordered_set<const Object*> gone(dying.begin(), dying.end());
  std::vector<Pair> ending;
  std::erase_if(touching_, [&](const Pair& p) {
    const bool ends = gone.count(&p.a->object()) || gone.count(&p.b->object());
    if (ends) ending.push_back(p);
    return ends;
  });
  for (const Pair& p : ending) {
    Deliver(Phase::Exit, *p.a, *p.b);
    Deliver(Phase::Exit, *p.b, *p.a);
  }
}

void PhysicsWorld::Deliver(Phase phase, Collider& own, Collider& other) {
  const Object& otherObject = other.object();
  const Contact contact{other, own, otherObject.handle(), otherObject.tag(), otherObject.name()};
  DeliverTo(own.object(), phase, contact);
  Object* body = own.Body();
  if (body && body != &own.object()) DeliverTo(*body, phase, contact);
}

void PhysicsWorld::DeliverTo(Object& receiver, Phase phase, const Contact& contact) {
  if (!receiver.activeInHierarchy()) return;
  // By index: a callback may attach components to its own object.
  for (std::size_t k = 0; k < receiver.components().size(); ++k) {
    Component* c = receiver.components()[k].get();
    // Most components of a robot take no contacts; their empty callbacks are not worth a call.
    if (!c->started() || !(c->info().hooks & kHookTrigger)) continue;
    try {
      switch (phase) {
        case Phase::Enter:
          c->OnTriggerEnter(contact);
          break;
        case Phase::Stay:
          c->OnTriggerStay(contact);
          break;
        case Phase::Exit:
          c->OnTriggerExit(contact);
          break;
      }
    } catch (const std::exception& e) {
      LogError("{} on \"{}\" failed in a trigger callback: {}", c->typeName(), receiver.Path(),
               e.what());
    } catch (...) {
      LogError("{} on \"{}\" failed in a trigger callback", c->typeName(), receiver.Path());
    }
    if (!receiver.activeInHierarchy()) return;
  }
}

bool PhysicsWorld::AreTouching(const Collider& a, const Collider& b) const {
  return std::any_of(touching_.begin(), touching_.end(), [&](const Pair& p) {
    return (p.a == &a && p.b == &b) || (p.a == &b && p.b == &a);
  });
}

std::optional<RayHit> PhysicsWorld::RayCast(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance) const {
  const float length = glm::length(direction);
  if (!(length > 1e-12f) || !std::isfinite(length)) return std::nullopt;
  const glm::vec3 unit = direction / length;
  std::optional<RayHit> best;
  for (Collider* c : colliders_) {
    if (!c->Participates()) continue;
    const Collider::KeptShape& kept = c->Kept();
    if (!kept.finite) continue;
    const std::optional<float> t = RayEntry(kept.shape, origin, unit);
    if (!t || *t > maxDistance || (best && *t >= best->distance)) continue;
    best = RayHit{c, c->object().handle(), origin + unit * *t, *t};
  }
  return best;
}

bool PhysicsWorld::SolidsListed(const World& world) const {
  return solidsValid_ && solidsSwitches_ == CountedFlag<Collider>::writes() &&
         solidsActivation_ == world.activationVersion() && solidsRegistrations_ == registrations_;
}

void PhysicsWorld::CollectSolids(const Aabb& region, const Collider& self,
                                 std::vector<Shape>& out) const {
  const Object* selfBody = self.Body();
  if (!selfBody) selfBody = &self.object();
  // The same test over either list: the listed solids are a part of all colliders in the same
  // order, and hold every one that can pass it.
  const std::span<Collider* const> candidates =
      SolidsListed(self.world()) ? std::span<Collider* const>(solids_) : colliders_;
  for (Collider* c : candidates) {
    if (c->isTrigger || c == &self || &c->object() == &self.object() || !c->Participates())
      continue;
    const Object* body = c->Body();
    if ((body ? body : &c->object()) == selfBody) continue;
    const Collider::KeptShape& kept = c->Kept();
    if (kept.finite && kept.bounds.Overlaps(region)) out.push_back(kept.shape);
  }
}

}  // namespace engine
