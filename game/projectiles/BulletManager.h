#pragma once

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class Object;
}

namespace kestrom {

// The projectile registry: every object that weapons and hazards put into the arena is listed
// here, and every battle end destroys whatever of them still lives.
//
// Spawned kinds enlist twice: when they are created (so an object spawned in the last frame of
// a battle, not yet started, is still swept away by the clear) and when they start, as their
// contract asks. An object is listed once, at its first enlisting.
class BulletManager : public engine::Component {
 public:
  static constexpr const char* kObjectName = "BulletManager";

  static void Describe(engine::ComponentDescriptor<BulletManager>& d);

  void OnCreate() override;
  void Start() override;

  // Appends `spawned` unless it is listed already.
  void Add(engine::Object& spawned);
  // Destroys every listed object that still exists, then empties the list.
  void ClearBulletList();

  // What every spawned kind calls (its `BulletList` step): finds the scene object
  // "BulletManager" and enlists `spawned` there. False, with a log line, when there is none.
  static bool Enlist(engine::Object& spawned);

  bool Contains(const engine::Object& spawned) const;

  std::vector<engine::ObjectHandle> bulletList;

 private:
  std::set<std::pair<std::uint32_t, std::uint32_t>> listed_;  // slot and generation
};

}  // namespace kestrom
