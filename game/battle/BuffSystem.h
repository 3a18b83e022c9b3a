#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/common/Buff.h"

namespace kestrom {

class CoreSystem;
class DataBase;

// The active buffs of one robot: applied every frame in the order they were added, at most one
// per buff name, shown as a row of icons on the robot's panel.
class BuffSystem : public engine::Component {
 public:
  static constexpr int kDefaultHintItemHeight = 60;

  static void Describe(engine::ComponentDescriptor<BuffSystem>& d);

  void Update() override { UpdateBuff(); }

  void AddBuff(int _buffID);
  void RemoveBuff(int _buffIDinList);
  void RemoveBuffByID(int _id);
  void RemoveAllBuff();
  void HitRemoveBuff();
  void UpdateBuffHint();
  void UpdateBuff();

  // Collaborators named by the scene; the core falls back to the one on the same object and
  // the catalogue to the scene's catalogue.
  CoreSystem* Player() const;
  const DataBase* Catalogue() const;

  engine::ObjectHandle buffData;  // the object carrying the DataBase
  engine::ObjectHandle player;    // the robot root carrying the CoreSystem
  // Read it freely; change it only through the operations above, which keep each entry's
  // identity alongside it.
  std::vector<Buff> buffList;
  engine::ObjectHandle buffHintPanel;
  std::string buffHintItem;  // template of one icon (carries a UIItemBuff)
  int buffHintItemHeight = kDefaultHintItemHeight;

 private:
  using Serial = std::uint64_t;

  void Append(const Buff& buff);
  // The list position of the entry with this identity; none once it has been removed.
  std::optional<std::size_t> PositionOf(Serial serial) const;
  void RemoveAt(std::size_t position);
  void RemoveWhere(bool (*matches)(const Buff&, const std::string&), const std::string& name);
  // Applies one buff's per-frame effect; its entry may be gone when this returns (a dot hit
  // can remove it).
  void Apply(Serial serial, CoreSystem& core, float frameTime);

  // One identity per entry, parallel to buffList: removal during a pass is by identity, never by
  // a position that an earlier removal has shifted.
  std::vector<Serial> serials_;
  Serial nextSerial_ = 0;
};

}  // namespace kestrom
