#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/records/TemplateRef.h"

namespace kestrom::testing {

// A main scene cut down to the inventory store, the catalogue and the robot slots, with the
// game's own templates so records can name real cards.
class BagWorld {
 public:
  BagWorld() {
    world.AddService<engine::Resources>(world, std::string(KESTROM_DATA_DIR) + "/templates");
    players = world.CreateObject("PlayerManager").AddComponent<PlayerManager>();
    catalogue = world.CreateObject("DataBase").AddComponent<DataBase>();
    catalogue->allPlan = {};  // tests give the plans they make from
    bag = world.CreateObject("BagManager").AddComponent<BagManager>();
    bag->playerManager = players->handle();
    bag->dataBase = catalogue->handle();
  }

  static std::vector<BagItem> Items(std::initializer_list<int> catalogueIds) {
    std::vector<BagItem> items;
    for (int id : catalogueIds) {
      const int position = static_cast<int>(items.size());
      items.push_back(BagItem{id, false, 100 + position, position});
    }
    return items;
  }

  static std::vector<int> Marked(const std::vector<BagItem>& list) {
    std::vector<int> marked;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i].isEquipped) marked.push_back(static_cast<int>(i));
    }
    return marked;
  }

  std::optional<TemplateRef> Template(std::string_view name) {
    return TemplateLookup(world.GetService<engine::Resources>()).Load(name);
  }

  DataPlayer& Robot() { return *players->Slot(PlayerManager::kPlayerSlot); }

  engine::World world;
  PlayerManager* players = nullptr;
  DataBase* catalogue = nullptr;
  BagManager* bag = nullptr;
};

// A placement as the store builds it from the server: every card place empty, six actions each.
inline DataPlayerBag EmptyProgramPlacement() {
  DataPlayerBag placement;
  placement.AI_If_bag_id.fill(-1);
  placement.AI_If1_bag_id.fill(-1);
  for (auto& actions : placement.AI_then_bag_id) actions = std::vector<int>(6, -1);
  return placement;
}

}  // namespace kestrom::testing
