/*
 * Runs battles for tests on the scene's own objects and keeps no pointers to them: robots, cores
 * and parts are looked up in the world at each call. The constructor sets up the services, loads
 * the scene and runs one frame; PrepareBattle and then BeginBattle lead from there to a running
 * fight. The remaining helpers act on a mount or a core directly, or read the state the frames
 * have produced.
 */
#include "support/BattleArena.h"

#include <glm/geometric.hpp>

#include "engine/core/Object.h"
#include "game/battle/AttachmentPointWeapon.h"
#include "game/common/MessageNames.h"
#include "game/common/SideTags.h"

namespace kestrom::testing {

namespace {
const std::string kDataDir = KESTROM_DATA_DIR;
}

// Members are built in the order the header declares them, so world comes before the services
// added to it, and resources before scenes, which takes it as an argument.
BattleArena::BattleArena()
    : resources(world.AddService<engine::Resources>(world, kDataDir + "/templates")),
      localization(world.AddService<engine::ui::Localization>(world)),
      scenes(world.AddService<engine::SceneManager>(world, kDataDir + "/scenes", resources)) {
  localization.LoadFolder(kDataDir + "/locale");
  localization.SetLanguage(engine::ui::Localization::kEnglish);
  const bool loaded = scenes.LoadScene("Battle");
  EXPECT_TRUE(loaded) << "the battle scene of the data set loads";
  // The robots start in the first frame: each finds its enemy and opens its rules.
  Frames(1);
}

// Any side other than 1 selects the second robot.
engine::Object& BattleArena::Robot(int side) const {
  engine::Object* robot = world.Find(side == 1 ? kPlayer1Tag : kPlayer2Tag);
  EXPECT_NE(robot, nullptr);
  return *robot;
}

CoreSystem& BattleArena::Core(int side) const {
  return *Robot(side).GetComponent<CoreSystem>();
}

BuffSystem& BattleArena::Buffs(int side) const {
  return *Robot(side).GetComponent<BuffSystem>();
}

PlayerManager& BattleArena::Manager() const {
  return *world.FindComponent<PlayerManager>();
}

DataBase& BattleArena::Catalogue() const {
  return *world.FindComponent<DataBase>();
}

// Null covers three cases alike: no mount of that name, a mount without an attachment point, and a
// point that holds no part.
engine::Object* BattleArena::Part(int side, const std::string& mount) const {
  engine::Object* place = Robot(side).FindChild(mount);
  auto* point = place ? place->GetComponent<AttachmentPointWeapon>() : nullptr;
  return point ? point->mChild.get() : nullptr;
}

void BattleArena::Assemble(int side, const Loadout& loadout) {
  // The array fixes the mounting order and points into the loadout, so no part name is copied.
  const std::pair<const char*, const std::string*> order[] = {
      {"RightArm", &loadout.rightArm}, {"LeftArm", &loadout.leftArm}, {"Body", &loadout.body},
      {"Leg", &loadout.leg},           {"Head", &loadout.head},       {"Back", &loadout.back}};
  for (const auto& [mount, part] : order) {
    Robot(side).FindChild(mount)->GetComponent<AttachmentPointWeapon>()->Attach(*part);
  }
}

void BattleArena::PrepareBattle(const Loadout& one, const Loadout& two) {
  Core(1).Reset();
  Core(2).Reset();
  Assemble(1, one);
  Assemble(2, two);
  // The delay runs from the resets above; the extra 0.04 s carries the run past it, so the values
  // are recomputed from the new parts before a test reads them.
  Seconds(CoreSystem::kInitParaDelay + 0.04);
}

void BattleArena::BeginBattle(CoreSystem::CoreStatus status) {
  Core(1).coreStatus = status;
  Core(2).coreStatus = status;
}

// Only "Back" gets the back's messages; other mounts get the arm's. A missing mount ends this
// helper but not the calling test, as ASSERT returns only from the function it stands in.
void BattleArena::Switch(int side, const std::string& mount, bool on) {
  engine::Object* place = Robot(side).FindChild(mount);
  ASSERT_NE(place, nullptr) << "no mount " << mount;
  const bool back = mount == "Back";
  const char* message = back ? (on ? msg::BackOn : msg::BackOff) : (on ? msg::ArmOn : msg::ArmOff);
  world.Send(*place, message, {}, engine::Required::Yes);
}

void BattleArena::FixEnergy(int side, float mp) {
  Core(side).mpAdd = 0.0f;
  Core(side).mp = mp;
}

float BattleArena::RobotDistance() const {
  glm::vec3 a = Robot(1).position();
  // Heights are dropped first: robots at (0, 5, 0) and (3, 0, 4) are 5 apart, however high one of
  // them jumps.
  glm::vec3 b = Robot(2).position();
  a.y = b.y = 0.0f;
  return glm::distance(a, b);
}

// Matches the whole name and gives an empty list when nothing fits. The pointers do not keep their
// objects alive, so use them before further frames can remove one.
std::vector<engine::Object*> BattleArena::Named(std::string_view name) const {
  std::vector<engine::Object*> found;
  for (engine::Object* o : world.objects()) {
    if (o->name() == name) found.push_back(o);
  }
  return found;
}

}  // namespace kestrom::testing
