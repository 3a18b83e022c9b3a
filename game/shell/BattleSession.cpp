/*
 * Builds a world around the main scene and steps it at a fixed frame length until a battle is
 * decided. The constructor registers the device and the services, loads the scene and keeps a note
 * of whatever makes it unfit to fight, which ready() reports. Start fills the two robot slots and
 * marks the starting time; Run steps frames against that mark and the count of verdicts, then
 * reads the result from the battle clock and the robots' cores. Start and Run dereference
 * players_, so they need a scene that loaded with its PlayerManager.
 */
#include "game/shell/BattleSession.h"

#include <fmt/format.h>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/ui/Localization.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/EnvironmentManger.h"
#include "game/battle/LevelDesign.h"
#include "game/battle/PlayerManager.h"
#include "game/shell/UICountDownTime.h"
#include "game/shell/UIManager.h"

namespace kestrom {

const char* BattleEndName(BattleEnd end) {
  switch (end) {
    case BattleEnd::Death:
      return "death";
    case BattleEnd::Timeout:
      return "timeout";
    case BattleEnd::Unfinished:
      return "unfinished";
  }
  // Reached only by a value outside the enumerators, since each of those returns inside the
  // switch.
  return "unfinished";
}

BattleSession::BattleSession(const std::filesystem::path& dataDir, std::uint64_t seed,
                             const DeviceSetup& addDevice, std::vector<std::string> unbuiltScreens,
                             LocaleReading locale)
    : world_(std::make_unique<engine::World>(seed)) {
  engine::World& w = *world_;
  if (addDevice) {
    addDevice(w);
  } else {
    w.AddService<engine::HeadlessDevice>();
  }
  engine::PhysicsWorld::Of(w);
  auto& resources = w.AddService<engine::Resources>(w, dataDir / "templates");
  auto& localization = w.AddService<engine::ui::Localization>(w);
  if (locale == LocaleReading::LanguageInUse) {
    localization.LoadFolderInLanguageInUse(dataDir / "locale");
  } else {
    localization.LoadFolder(dataDir / "locale");
  }
  auto& scenes = w.AddService<engine::SceneManager>(w, dataDir / "scenes", resources);
  // The list has to be in place before LoadScene, which is what builds the screens.
  scenes.LeaveUnbuilt(std::move(unbuiltScreens));
  if (!scenes.LoadScene("main")) {
    notReady_ =
        fmt::format("the main scene ({}) did not load", (dataDir / "scenes/main.json").string());
    // players_ stays null on this path, so players(), Start and Run must not be called.
    return;
  }
  players_ = w.FindComponent<PlayerManager>();
  if (!players_) {
    notReady_ = "the main scene did not load with its PlayerManager";
  } else if (!w.FindWithTag("Ground") || !w.FindWithTag("Wall")) {
    // Without its floor and walls the robots fall or leave, and the clock alone would decide.
    notReady_ = fmt::format("the arena has no floor or walls: the template {} is missing or broken",
                            (dataDir / "templates/Arena.json").string());
  }
}

BattleSession::~BattleSession() = default;

bool BattleSession::ready(std::string* why) const {
  if (notReady_.empty()) return true;
  if (why) *why = notReady_;
  return false;
}

PlayerManager& BattleSession::players() {
  return *players_;
}

DataPlayerPtr BattleSession::LevelRobot(long long index, std::string* why) const {
  const LevelDesign* levels = world_->FindComponent<LevelDesign>();
  const DataPlayerPtr design = levels ? levels->Level(index) : nullptr;
  // `why` is written only when there is no design; on success it keeps its old content.
  if (!design && why) *why = levels ? levels->Problem(index) : "the main scene has no LevelDesign";
  return design ? std::make_shared<DataPlayer>(*design) : nullptr;
}

bool BattleSession::EnvironmentReady(int environment, std::string* why) const {
  const EnvironmentManger* hazards = world_->FindComponent<EnvironmentManger>();
  if (!hazards) {
    if (why) *why = "the main scene has no EnvironmentManger";
    // A number outside 1 to 5 passes even here: 0 and 6 answer true, 3 answers false. `why` is
    // filled in both cases, so it means something only after a false answer.
    return environment < 1 || environment > 5;
  }
  return hazards->CanLay(environment, why);
}

bool BattleSession::Start(const DataPlayer& player, const DataPlayer& enemy, const User& user) {
  PlayerManager& pm = players();
  // Each slot gets a record of its own, so the rule mirrored into the player's record never
  // reaches the enemy's.
  pm.SetSlot(PlayerManager::kPlayerSlot, std::make_shared<DataPlayer>(player));
  pm.SetSlot(PlayerManager::kEnemySlot, std::make_shared<DataPlayer>(enemy));
  pm.user = user;
  // The local player is in without the login screen, which would otherwise stay up over the
  // battle when it is drawn.
  if (engine::Object* login = world_->FindPath("UI Root/UI_login")) login->SetActive(false);
  // The zero point for Run's limit and for the elapsed seconds that afterFrame receives.
  startedAt_ = world_->time().now();
  pm.GameStart();
  // Success is read back from the scene: the start counts only if robot 1 exists and is active.
  const engine::Object* robot1 = pm.RobotObject(1);
  return robot1 && robot1->activeSelf();
}

void BattleSession::SetSpeed(int speed) {
  if (auto* shell = world_->FindComponent<UIManager>()) {
    shell->SetTimeScale(speed);
  } else {
    world_->time().SetTimeScale(static_cast<float>(speed));
  }
}

UICountDownTime* BattleSession::Clock() const {
  const PlayerManager* pm = players_;
  // The handle on PlayerManager goes first. If its object lacks the component the answer is null;
  // the search through the world runs only when the handle is empty.
  engine::Object* clock = pm ? pm->CountDownTimer.get() : nullptr;
  return clock ? clock->GetComponent<UICountDownTime>() : world_->FindComponent<UICountDownTime>();
}

RobotState BattleSession::StateOf(int side) const {
  const CoreSystem* core = players_ ? players_->Core(side) : nullptr;
  // A side without a core reads as 0 hp and 0 mp.
  return core ? RobotState{core->hp, core->mp} : RobotState{};
}

BattleOutcome BattleSession::Run(double maxSeconds) {
  return Run(maxSeconds, {});
}

BattleOutcome BattleSession::Run(double maxSeconds,
                                 const std::function<bool(double elapsed)>& afterFrame) {
  BattleOutcome outcome;
  PlayerManager& pm = players();
  // The count may already be above 0 from an earlier battle in this session, so the loop watches
  // for a change and not for a nonzero value.
  const int verdictsBefore = pm.verdictCount;
  while (pm.verdictCount == verdictsBefore && world_->time().now() - startedAt_ < maxSeconds) {
    world_->Frame(kFrameDelta);
    // Stopping here loses no verdict: the count is compared again after the loop, so one that came
    // in this very frame is still reported.
    if (afterFrame && !afterFrame(world_->time().now() - startedAt_)) break;
  }
  const UICountDownTime* clock = Clock();
  // Without a clock 60 stands in, which makes the time 0 and turns any verdict into a Death. With
  // 12.5 left the time is 47.5.
  const double remaining = clock ? clock->CountDownTime : 60.0;
  outcome.time = 60.0 - remaining;
  if (pm.verdictCount != verdictsBefore) {
    outcome.loser = pm.loser;
    outcome.end = remaining <= 0.0 ? BattleEnd::Timeout : BattleEnd::Death;
  }
  outcome.player1 = StateOf(1);
  outcome.player2 = StateOf(2);
  return outcome;
}

}  // namespace kestrom
