#include "app/BattleDataCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <string_view>

#include "engine/assets/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UICollider.h"
#include "engine/ui/UIModal.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/EnvironmentManger.h"
#include "game/battle/LevelDesign.h"
#include "game/battle/PlayerManager.h"
#include "game/net/AddRobotRequest.h"
#include "game/net/CopyRobotToDBRequest.h"
#include "game/net/ResetRobotRequest.h"
#include "game/net/ServerTest.h"
#include "game/net/UpdateBasicRobotRequest.h"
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

// The window's reference screen in UI units, centred on the UI's origin.
constexpr glm::vec2 kReferenceHalf{640.0f, 360.0f};

struct UnitRect {
  glm::vec2 min;
  glm::vec2 max;
};

struct Clickable {
  const engine::Object* object;
  UnitRect rect;
  bool shown;  // shown when its screen opens, as the data leaves its flags
};

UnitRect ColliderRect(const engine::Object& object, const engine::ui::UICollider& collider) {
  const glm::vec3 scale = object.lossyScale();
  const glm::vec2 centre = glm::vec2(object.position() + collider.center() * scale);
  const glm::vec2 half = glm::abs(glm::vec2(collider.size()) * glm::vec2(scale)) * 0.5f;
  return {centre - half, centre + half};
}

bool Finite(const UnitRect& r) {
  return std::isfinite(r.min.x) && std::isfinite(r.min.y) && std::isfinite(r.max.x) &&
         std::isfinite(r.max.y);
}

bool Overlap(const UnitRect& a, const UnitRect& b) {
  // Rectangles that only touch along an edge do not steal each other's clicks.
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Whether every object from `object` up to (not including) `screen` has its own flag on.
bool ShownWithin(const engine::Object& object, const engine::Object& screen) {
  for (const engine::Object* o = &object; o && o != &screen; o = o->parent()) {
    if (!o->activeSelf()) return false;
  }
  return true;
}

// The nearest modal at or above `object`, up to its screen root.
const engine::Object* ModalOf(const engine::Object& object, const engine::Object& screen) {
  for (const engine::Object* o = &object; o; o = o->parent()) {
    if (o->GetComponent<engine::ui::UIModal>()) return o;
    if (o == &screen) break;
  }
  return nullptr;
}

bool Below(const engine::Object& object, const engine::Object& ancestor) {
  for (const engine::Object* o = &object; o; o = o->parent()) {
    if (o == &ancestor) return true;
  }
  return false;
}

void Clickables(const engine::Object& object, const engine::Object& screen,
                std::vector<Clickable>& out) {
  const auto* collider = object.GetComponent<engine::ui::UICollider>();
  if (collider && object.GetComponent<engine::ui::UIButton>()) {
    out.push_back({&object, ColliderRect(object, *collider), ShownWithin(object, screen)});
  }
  for (const engine::Object* child : object.children()) Clickables(*child, screen, out);
}

// The child of `ancestor` on the way down to `object` (the object itself when it is one).
const engine::Object* BranchBelow(const engine::Object& object, const engine::Object& ancestor) {
  const engine::Object* o = &object;
  while (o->parent() && o->parent() != &ancestor) o = o->parent();
  return o;
}

const engine::Object* CommonAncestor(const engine::Object& a, const engine::Object& b) {
  for (const engine::Object* o = &a; o; o = o->parent()) {
    if (Below(b, *o)) return o;
  }
  return nullptr;
}

// Whether two widgets of one screen can be clickable at once: both shown as the screen opens, or
// one shown and the other on a hidden panel (a popup) that opens over it. Two hidden panels, or a
// button swapped for another in its place, are alternatives the screen never shows together.
bool OpenTogether(const Clickable& a, const Clickable& b) {
  if (a.shown && b.shown) return true;
  const engine::Object* common = CommonAncestor(*a.object, *b.object);
  if (!common) return false;
  const auto popupOver = [common](const Clickable& hidden, const Clickable& shown) {
    const engine::Object* panel = BranchBelow(*hidden.object, *common);
    return shown.shown && panel != hidden.object && !panel->activeSelf() &&
           ShownWithin(*hidden.object, *panel);
  };
  return popupOver(a, b) || popupOver(b, a);
}

void Append(std::string& list, const std::string& item) {
  if (!list.empty()) list += "; ";
  list += item;
}

// Operations that only a developer presses: the copy of a designed level robot over the player's,
// the instant win and the stage switch of the base-robot upload. (The menu's test copy, which
// copies the player's own robot into the test slot, is the player's.)
constexpr std::string_view kDeveloperOperations[] = {"CheatCopyLevel", "CheatGameWin",
                                                     "ChangeStageID"};

// Roots under "UI Root" that are not screens a player stays on: drawn with the battle, or raised
// and lowered by the shell on its own (the loading cover by each reply or the watchdog, the black
// cover by the scene switch, the tutorial's comment by its steps).
constexpr std::string_view kNotScreens[] = {"Player1Panel", "Player2Panel", "BlackBlock",
                                            "UI_Loading", "UI_Tutorial"};

// Whether a click bound to `message` takes the player off the screen: the shell's exits and
// closes (one spelt "CLose"), the battle's leave, the quit, the reconnect screen's way to the
// login form and the tutorial's skip.
bool LeavesTheScreen(std::string_view message) {
  const auto startsWith = [message](std::string_view prefix) {
    return message.substr(0, prefix.size()) == prefix;
  };
  return startsWith("Exit") || startsWith("Close") || startsWith("CLose") ||
         message == "QuitGame" || message == "Leave" || message == "Reconnect" ||
         message == "SkipStep";
}

// `shownByShell`: the battle's exit button, which the shell shows as it opens the battle screen.
bool HasWayBack(const engine::Object& object, const engine::Object& screen,
                const engine::Object* shownByShell) {
  const bool shown = ShownWithin(object, screen) ||
                     (&object == shownByShell && ShownWithin(*object.parent(), screen));
  if (object.GetComponent<engine::ui::UICollider>() && shown) {
    for (const engine::ui::UIButton* button : object.GetComponents<engine::ui::UIButton>()) {
      if (LeavesTheScreen(button->clickMessage())) return true;
    }
  }
  for (const engine::Object* child : object.children()) {
    if (HasWayBack(*child, screen, shownByShell)) return true;
  }
  return false;
}

}  // namespace

std::string WayBackProblem(engine::World& world) {
  const engine::Object* root = world.Find("UI Root");
  if (!root) return {};
  const UIManager* shell = root->GetComponent<UIManager>();
  const engine::Object* shownByShell = shell ? shell->buttonExit.get() : nullptr;
  std::string stuck;
  for (const engine::Object* screen : root->children()) {
    if (std::find(std::begin(kNotScreens), std::end(kNotScreens), screen->name()) !=
        std::end(kNotScreens))
      continue;
    if (!HasWayBack(*screen, *screen, shownByShell))
      Append(stuck, fmt::format("\"{}\"", screen->Path()));
  }
  if (stuck.empty()) return {};
  return "these screens offer no way back (a shown button that closes, leaves or quits): " + stuck;
}

std::string ScreenLayoutProblem(engine::World& world) {
  const engine::Object* root = world.Find("UI Root");
  if (!root) return {};
  std::string faults;
  for (const engine::Object* screen : root->children()) {
    std::vector<Clickable> clickables;
    Clickables(*screen, *screen, clickables);
    for (const Clickable& c : clickables) {
      const UnitRect& r = c.rect;
      if (!Finite(r) || r.min.x < -kReferenceHalf.x || r.max.x > kReferenceHalf.x ||
          r.min.y < -kReferenceHalf.y || r.max.y > kReferenceHalf.y) {
        Append(faults, fmt::format("\"{}\" reaches past the {}x{} screen", c.object->Path(),
                                   2 * kReferenceHalf.x, 2 * kReferenceHalf.y));
      }
    }
    for (std::size_t i = 0; i < clickables.size(); ++i) {
      for (std::size_t j = i + 1; j < clickables.size(); ++j) {
        const Clickable& a = clickables[i];
        const Clickable& b = clickables[j];
        if (!Overlap(a.rect, b.rect) || !OpenTogether(a, b)) continue;
        const engine::Object* modalA = ModalOf(*a.object, *screen);
        const engine::Object* modalB = ModalOf(*b.object, *screen);
        const bool covered =
            (modalA && !Below(*b.object, *modalA)) || (modalB && !Below(*a.object, *modalB));
        if (covered) continue;
        Append(faults,
               fmt::format("\"{}\" and \"{}\" overlap", a.object->Path(), b.object->Path()));
      }
    }
  }
  if (faults.empty()) return {};
  return "the main scene's clickable widgets are misplaced: " + faults;
}

std::string DeveloperToolsProblem(engine::World& world) {
  std::string found;
  for (const engine::Object* object : world.objects()) {
    if (object->GetComponent<ServerTest>())
      Append(found, fmt::format("\"{}\" carries ServerTest", object->Path()));
    for (const engine::ui::UIButton* button : object->GetComponents<engine::ui::UIButton>()) {
      const engine::Object* target = button->clickTarget();
      if (!target) target = object;
      const std::string_view message = button->clickMessage();
      const bool developerOperation =
          std::find(std::begin(kDeveloperOperations), std::end(kDeveloperOperations), message) !=
          std::end(kDeveloperOperations);
      const bool developerRequest = target->GetComponent<AddRobotRequest>() ||
                                    target->GetComponent<UpdateBasicRobotRequest>() ||
                                    target->GetComponent<CopyRobotToDBRequest>() ||
                                    target->GetComponent<ResetRobotRequest>();
      if (!message.empty() && (developerOperation || developerRequest)) {
        Append(found, fmt::format("\"{}\" is bound to the developer operation {} of \"{}\"",
                                  object->Path(), message, target->Path()));
      }
    }
  }
  if (found.empty()) return {};
  return "the player's scene holds developer tools: " + found;
}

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

std::string UnbuiltScreensProblem(engine::World& world, const std::vector<std::string>& screens) {
  const engine::Object* root = world.Find("UI Root");
  const PlayerManager* players = world.FindComponent<PlayerManager>();
  if (!root || !players) return "the main scene has no UI Root or no PlayerManager";
  for (const std::string& name : screens) {
    const auto& children = root->children();
    const auto screen = std::find_if(children.begin(), children.end(),
                                     [&](const engine::Object* c) { return c->name() == name; });
    if (screen == children.end()) return fmt::format("no screen \"{}\" under UI Root", name);
    for (const SceneReference& reference : kBattleReferences) {
      const engine::Object* object = (players->*reference.handle).get();
      if (object && Below(*object, **screen))
        return fmt::format("the battle reaches PlayerManager.{} inside \"{}\"", reference.field,
                           name);
    }
  }
  return {};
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
