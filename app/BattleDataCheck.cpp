#include "app/BattleDataCheck.h"

#include <fmt/format.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/EnvironmentManger.h"
#include "game/battle/LevelDesign.h"
#include "game/battle/PlayerManager.h"
#include "game/projectiles/BulletManager.h"
#include "game/records/DataBase.h"
#include "game/shell/UIBattleManager.h"
#include "game/shell/UICountDownTime.h"
#include "game/shell/UIManager.h"

namespace kestrom {
namespace {

// One reference of PlayerManager: its field, and whether the object it names carries what the
// battle uses it for.
struct SceneReference {
  const char* field;
  engine::ObjectHandle PlayerManager::*handle;
  const char* what;  // the component it must carry; null: any object (a start pose)
  bool (*carries)(const engine::Object&);
};

template <typename T>
bool Carries(const engine::Object& object) {
  return object.GetComponent<T>() != nullptr;
}

bool AnyObject(const engine::Object&) {
  return true;
}

const SceneReference kBattleReferences[] = {
    {"dataBase", &PlayerManager::dataBase, "DataBase", Carries<DataBase>},
    {"bulletManager", &PlayerManager::bulletManager, "BulletManager", Carries<BulletManager>},
    {"levelDesign", &PlayerManager::levelDesign, "LevelDesign", Carries<LevelDesign>},
    {"environmentManager", &PlayerManager::environmentManager, "EnvironmentManger",
     Carries<EnvironmentManger>},
    {"player1", &PlayerManager::player1, "CoreSystem", Carries<CoreSystem>},
    {"player2", &PlayerManager::player2, "CoreSystem", Carries<CoreSystem>},
    {"LoctionPlayer1", &PlayerManager::LoctionPlayer1, nullptr, AnyObject},
    {"LoctionPlayer2", &PlayerManager::LoctionPlayer2, nullptr, AnyObject},
    {"uiManager", &PlayerManager::uiManager, "UIManager", Carries<UIManager>},
    {"CountDownTimer", &PlayerManager::CountDownTimer, "UICountDownTime", Carries<UICountDownTime>},
    {"battleManager", &PlayerManager::battleManager, "UIBattleManager", Carries<UIBattleManager>},
};

}  // namespace

std::string SceneObjectsProblem(engine::World& world) {
  const PlayerManager* players = world.FindComponent<PlayerManager>();
  if (!players) return "the main scene has no PlayerManager";
  std::string missing;
  for (const SceneReference& reference : kBattleReferences) {
    const engine::Object* object = (players->*reference.handle).get();
    if (object && reference.carries(*object)) continue;
    if (!missing.empty()) missing += ", ";
    missing += reference.what ? fmt::format("PlayerManager.{} (an object with a {})",
                                            reference.field, reference.what)
                              : fmt::format("PlayerManager.{} (an object)", reference.field);
  }
  if (missing.empty()) return {};
  return "the main scene lacks what the battle needs: " + missing;
}

std::string SceneBindingsProblem(engine::World& world) {
  const auto* scenes = world.GetService<engine::SceneManager>();
  const std::size_t unresolved = scenes ? scenes->unresolvedReferences() : 0;
  if (unresolved == 0) return {};
  // A button bound to nothing would fail only when pressed: the data set is refused at once.
  return fmt::format(
      "the main scene has {} binding(s) or reference(s) that do not resolve (each is an error "
      "line above)",
      unresolved);
}

std::string CatalogueProblem(engine::World& world) {
  const DataBase* catalogue = world.FindComponent<DataBase>();
  if (!catalogue) return "the main scene has no DataBase";
  return catalogue->problem();
}

std::vector<std::string> TemplateNamesOf(const DataPlayer& robot) {
  std::vector<std::string> names;
  const auto add = [&names](const std::optional<TemplateRef>& ref) {
    if (ref && !ref->name().empty()) names.push_back(ref->name());
  };
  for (const auto* part : {&robot.body_slot_id, &robot.left_slot_id, &robot.right_slot_id,
                           &robot.leg_slot_id, &robot.head_slot_id, &robot.back_slot_id}) {
    add(*part);
  }
  for (const DataPlayerRule& rule : robot.rules) {
    add(rule.AI_If_slot_id);
    add(rule.AI_If_slot1_id);
    if (rule.AI_then_slot_id) {
      for (const auto& action : *rule.AI_then_slot_id) add(action);
    }
  }
  return names;
}

}  // namespace kestrom
