// The battle flow of PlayerManager: the six starts, the begin, the verdict, the claims, the
// chained runs and the way out. Its data and the slot conversions live in PlayerManager.cpp.
#include <fmt/format.h>

#include <memory>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "game/battle/BattleRules.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/EnvironmentManger.h"
#include "game/battle/InitializePlayer.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/SideTags.h"
#include "game/net/ArenaWinRequest.h"
#include "game/net/ChallengeWinRequest.h"
#include "game/net/WinRequest.h"
#include "game/projectiles/BulletManager.h"
#include "game/records/DataBase.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIBattleManager.h"
#include "game/shell/UICountDownTime.h"
#include "game/shell/UIManager.h"

namespace kestrom {

// Adds the battle flow's fields and operations to those Describe has registered. The operation
// named GameOver is bound to GameOverByName, a wrapper that takes the tag by value and passes it
// on.
void PlayerManager::DescribeFlow(engine::ComponentDescriptor<PlayerManager>& d) {
  d.Field("player1", &PlayerManager::player1)
      .Field("player2", &PlayerManager::player2)
      .Field("LoctionPlayer1", &PlayerManager::LoctionPlayer1)
      .Field("LoctionPlayer2", &PlayerManager::LoctionPlayer2)
      .Field("name1", &PlayerManager::name1)
      .Field("name2", &PlayerManager::name2)
      .Field("uiManager", &PlayerManager::uiManager)
      .Field("isWin", &PlayerManager::isWin)
      .Field("CountDownTimer", &PlayerManager::CountDownTimer)
      .Field("goldLabel", &PlayerManager::goldLabel)
      .Field("gemLabel", &PlayerManager::gemLabel)
      .Field("titleLabel", &PlayerManager::titleLabel)
      .Field("textLabel", &PlayerManager::textLabel)
      .Field("dataBase", &PlayerManager::dataBase)
      .Field("winRequest", &PlayerManager::winRequest)
      .Field("retryTime", &PlayerManager::retryTime)
      .Field("isGameover", &PlayerManager::isGameover)
      .Field("bulletManager", &PlayerManager::bulletManager)
      .Field("MMManager", &PlayerManager::MMManager)
      .Field("arenaWinRequest", &PlayerManager::arenaWinRequest)
      .Field("winner", &PlayerManager::winner)
      .Field("challengeRobot", &PlayerManager::challengeRobot)
      .Field("challengeWinRequest", &PlayerManager::challengeWinRequest)
      .Field("environmentManager", &PlayerManager::environmentManager)
      .Field("battleManager", &PlayerManager::battleManager)
      .Field("arenaRobotNum", &PlayerManager::arenaRobotNum)
      .Field("arenaRobotNumMax", &PlayerManager::arenaRobotNumMax)
      .Operation("GameStart", &PlayerManager::GameStart)
      .Operation("TestStart", &PlayerManager::TestStart)
      .Operation("GameFriendStart", &PlayerManager::GameFriendStart)
      .Operation("ArenaStart", &PlayerManager::ArenaStart)
      .Operation("ArenaReplayStart", &PlayerManager::ArenaReplayStart)
      .Operation("ChallengeStart", &PlayerManager::ChallengeStart)
      .Operation("BattleBegin", &PlayerManager::BattleBegin)
      .Operation("StartCountDown", &PlayerManager::StartCountDown)
      .Operation("GameOver", &PlayerManager::GameOverByName)
      .Operation("TimeoutJudge", &PlayerManager::TimeoutJudge)
      .Operation("ShowGameOverPanel", &PlayerManager::ShowGameOverPanel)
      .Operation("SendWinRequest", &PlayerManager::SendWinRequest)
      .Operation("ArenaWin", &PlayerManager::ArenaWin)
      .Operation("ChallengeWin", &PlayerManager::ChallengeWin)
      .Operation("ArenaReplayWin", &PlayerManager::ArenaReplayWin)
      .Operation("Exit", &PlayerManager::Exit)
      .Operation("StageClear", &PlayerManager::StageClear)
      .Operation("SetGoldAndGem", &PlayerManager::SetGoldAndGem)
      .Operation("SetHintText", &PlayerManager::SetHintText)
      .Operation("RetryTimeAdd", &PlayerManager::RetryTimeAdd)
      .Operation("RetryTimeReset", &PlayerManager::RetryTimeReset)
      .Operation("CheatGameWin", &PlayerManager::CheatGameWin);
}

engine::Object* PlayerManager::RobotObject(int side) const {
  // Any side other than 1 means the second robot.
  const engine::ObjectHandle& set = side == 1 ? player1 : player2;
  if (engine::Object* robot = set.get()) return robot;
  // A scene without the references still has its robots under their side names.
  return world().Find(side == 1 ? name1 : name2);
}

CoreSystem* PlayerManager::Core(int side) const {
  engine::Object* robot = RobotObject(side);
  return robot ? robot->GetComponent<CoreSystem>() : nullptr;
}

UIManager* PlayerManager::Shell() const {
  // The wired object wins; the search of the world is only for a scene where it is unset or
  // carries no UIManager.
  if (auto* found = ComponentOn<UIManager>(uiManager)) return found;
  return world().FindComponent<UIManager>();
}

void PlayerManager::ShowRobots(bool shown) {
  for (int side : {1, 2}) {
    if (engine::Object* robot = RobotObject(side)) robot->SetActive(shown);
  }
}

void PlayerManager::ResetCores() {
  if (CoreSystem* core = Core(1)) core->Reset();
  if (CoreSystem* core = Core(2)) core->Reset();
}

bool PlayerManager::Assemble(int side, long long slot) {
  engine::Object* robot = RobotObject(side);
  auto* assembly = robot ? robot->GetComponent<InitializePlayer>() : nullptr;
  const DataPlayerPtr record = Slot(slot);
  if (!assembly || !record) {
    // One message serves three failures. The component is tested first, so when both it and the
    // record are missing, the component is the one named.
    engine::LogError("PlayerManager: cannot assemble {} from robot slot {}: {}",
                     robot ? robot->name() : std::string("a missing robot"), slot,
                     assembly ? "the slot holds no record" : "the robot has no InitializePlayer");
    return false;
  }
  // Initialize returns a refusal with its message, or an empty result on success.
  if (const auto refused = assembly->Initialize(*record)) {
    engine::LogError("PlayerManager: robot slot {} cannot be assembled on {}: {}", slot,
                     robot->name(), refused->message);
    return false;
  }
  return true;
}

// Returns true when the start must stop, so each start can leave on it before changing any state.
bool PlayerManager::RefuseWithoutUser(const char* start) {
  if (user) return false;
  engine::LogError("{}: no player is logged in; the battle does not start", start);
  return true;
}

// Hides both robots, including one that was already assembled before the other failed. The result
// is false in every case, so AssembleBoth can return it directly; starts that return nothing
// ignore it.
bool PlayerManager::AssemblyRefused(const char* start) {
  ShowRobots(false);
  engine::LogError("{}: a robot could not be assembled; the battle does not start", start);
  return false;
}

bool PlayerManager::AssembleBoth(const char* start, long long slot1, long long slot2) {
  // The robots are shown before assembly because their mounts are found on shown robots only. Side
  // 2 is not attempted once side 1 has failed.
  ShowRobots(true);
  ResetCores();
  if (!Assemble(1, slot1) || !Assemble(2, slot2)) return AssemblyRefused(start);
  return true;
}

// Reopens the two one-time gates: battleOver_ lets GameOver accept a verdict, and isGameover lets
// SendWinRequest take a claim. The starts call it only after assembly has gone through, so a
// refused start leaves battleOver_ as it was.
void PlayerManager::BeginStanding() {
  battleOver_ = false;
  isGameover = false;
}

void PlayerManager::GameStart() {
  if (RefuseWithoutUser("GameStart")) return;
  // A count of 10 still gets a battle; 11 opens the done-for-today screen instead.
  if (user->EnemyTodayNum > 10) {
    if (UIManager* shell = Shell()) shell->OpenTodayDoneUI();
    engine::LogInfo("今天已经击败了10名敌人");
    isGameover = false;
    return;
  }
  if (!AssembleBoth("GameStart", kPlayerSlot, kEnemySlot)) return;
  // Set after assembly, so a refused start keeps the previous mode.
  gameType = GameType::Normal;
  // The hazards and the battle screen's label take the same user value, so the screen names the
  // environment being fought in.
  if (auto* hazards = ComponentOn<EnvironmentManger>(environmentManager)) {
    hazards->SetEnvironment(user->Environment);
  }
  if (auto* screen = ComponentOn<UIBattleManager>(battleManager)) {
    screen->SetLabelEnvir(user->Environment);
  }
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterBattle();
  isGameover = false;
}

void PlayerManager::TestStart() {
  if (RefuseWithoutUser("TestStart")) return;
  const DataPlayerPtr test = Slot(kTestSlot);
  // A record with id 0 counts as no test robot, just like an empty slot; the menu is then told to
  // open its no-data panel.
  if (!test || test->id == 0) {
    if (engine::Object* menu = MMManager.get()) world().Send(*menu, "OpenTestPanelNoData");
    return;
  }
  if (!AssembleBoth("TestStart", kPlayerSlot, kTestSlot)) return;
  gameType = GameType::Test;
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterBattle();
}

void PlayerManager::GameFriendStart() {
  if (RefuseWithoutUser("GameFriendStart")) return;
  gameType = GameType::Friendly;
  if (!AssembleBoth("GameFriendStart", kPlayerSlot, kFriendSlot)) return;
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterFriendBattle();
}

void PlayerManager::ArenaStart() {
  if (RefuseWithoutUser("ArenaStart")) return;
  // ArenaWin comes back here for the next fight, with the last fight's parts still mounted. Exit
  // strips them, restores the start poses and clears the projectiles. It also hides the robots, so
  // they must be shown again after it and before assembly.
  Exit();
  gameType = GameType::Arena;
  ShowRobots(true);
  ResetCores();
  if (!Assemble(1, kPlayerSlot)) {
    AssemblyRefused("ArenaStart");
    return;
  }
  if (arenaRobotNum == 1 || arenaRobotNum == 2) {
    // Arena robot 1 is in slot 4 and robot 2 in slot 10.
    if (!Assemble(2, arenaRobotNum == 1 ? 4 : 10)) {
      AssemblyRefused("ArenaStart");
      return;
    }
  } else {
    // Not a refusal: Player2 stays as Exit stripped it and the battle still starts.
    engine::LogWarning("ArenaStart: arena robot {} does not exist; Player2 has no parts",
                       arenaRobotNum);
  }
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterArenaBattle();
}

void PlayerManager::ArenaReplayStart() {
  if (RefuseWithoutUser("ArenaReplayStart")) return;
  Exit();
  gameType = GameType::ArenaReplay;
  ShowRobots(true);
  ResetCores();
  // The changing side is the reverse of ArenaStart: Player2 comes from slot 6 in every replay
  // fight, while Player1 comes from slot 5 in the first and slot 11 in the second.
  if (!Assemble(2, 6)) {
    AssemblyRefused("ArenaReplayStart");
    return;
  }
  if (arenaRobotNum == 1 || arenaRobotNum == 2) {
    if (!Assemble(1, arenaRobotNum == 1 ? 5 : 11)) {
      AssemblyRefused("ArenaReplayStart");
      return;
    }
  } else {
    engine::LogWarning("ArenaReplayStart: replay robot {} does not exist; Player1 has no parts",
                       arenaRobotNum);
  }
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterArenaBattle();
}

void PlayerManager::ChallengeStart() {
  if (RefuseWithoutUser("ChallengeStart")) return;
  Exit();
  gameType = GameType::Challenge;
  // Only robots 1 to 3 exist; another number would read an arena slot.
  if (challengeRobot < 1 || challengeRobot > 3) {
    engine::LogError("ChallengeStart: there is no challenge robot {}", challengeRobot);
    AssemblyRefused("ChallengeStart");
    return;
  }
  // Robots 1, 2 and 3 are in slots 7, 8 and 9; a 4 would reach slot 10, which ArenaStart uses.
  if (!AssembleBoth("ChallengeStart", kPlayerSlot, challengeRobot + 6)) return;
  BeginStanding();
  if (UIManager* shell = Shell()) shell->EnterChallengeBattle();
}

// Writes the battle's rule, as seen from the other side, into the record of the player's own side.
// BattleBegin passes the value already mirrored. Challenge battles leave the record alone.
void PlayerManager::MirrorRule(int mirrored) {
  if (gameType == GameType::Challenge) return;
  const long long own = gameType == GameType::ArenaReplay ? 5 : kPlayerSlot;
  DataPlayerPtr record = Slot(own);
  if (!record) return;
  // Slots may share one record (the same robot on both sides); the opponent's rule must stay.
  const auto ruleSlot = RuleSlotOf(gameType, challengeRobot);
  const DataPlayerPtr opponent = ruleSlot ? Slot(*ruleSlot) : nullptr;
  // Compares pointers, not contents. With a shared record and rule 1, writing the mirrored 2 would
  // also turn the opponent's rule into 2, so the own slot first gets a copy. An absent opponent
  // cannot match, since record is not null here.
  if (record == opponent) {
    record = std::make_shared<DataPlayer>(*record);
    SetSlot(own, record);
  }
  record->robotRules = mirrored;
}

// Releases the robots to fight: the battle rule decides whether one of them is invincible, and the
// clock starts last. Test battles skip the rule and let both fight normally. A missing core is
// passed over, so the other one still gets its status.
void PlayerManager::BattleBegin() {
  CoreSystem* core1 = Core(1);
  CoreSystem* core2 = Core(2);
  auto set = [&](CoreSystem::CoreStatus s1, CoreSystem::CoreStatus s2) {
    if (core1) core1->coreStatus = s1;
    if (core2) core2->coreStatus = s2;
  };
  using Status = CoreSystem::CoreStatus;
  if (gameType == GameType::Test) {
    set(Status::Normal, Status::Normal);
  } else {
    // The rule is read before MirrorRule writes to any record, so the statuses follow the rule as
    // it was stored.
    const BattleRuleReading reading = ReadBattleRule(*this);
    if (!reading.knownMode) {
      // No status is written here, so both cores keep the one they had.
      engine::LogError("BattleBegin: game type {} has no battle rule; the robots stand",
                       static_cast<int>(gameType));
    } else if (reading.repaired) {
      // An invalid code plays like rule 0 but is not mirrored, so the player's own record is not
      // rewritten because of it.
      engine::LogError(
          "BattleBegin: robot slot {} holds battle rule {}, which is not 0, 1 or 2; both robots "
          "fight normally",
          *reading.slot, reading.rawCode);
      set(Status::Normal, Status::Normal);
    } else if (reading.rule == 0) {
      set(Status::Normal, Status::Normal);
      // Rule 0 favours neither side, so it is its own mirror.
      MirrorRule(0);
    } else if (reading.rule == 1) {
      set(Status::Normal, Status::Invincible);
      // Rule 1 makes Player2 invincible. Seen from the other side that is rule 2, so the own
      // record gets 2; the last branch is the reverse, rule 2 stored as 1.
      MirrorRule(2);
    } else {
      set(Status::Invincible, Status::Normal);
      MirrorRule(1);
    }
  }
  StartCountDown();
}

void PlayerManager::StartCountDown() {
  Show(CountDownTimer, true);
  if (auto* clock = ComponentOn<UICountDownTime>(CountDownTimer)) clock->ResetTime();
}

// Clears one registry: the wired one if it is there, otherwise the one found in the world.
void PlayerManager::ClearProjectiles() {
  if (auto* registry = ComponentOn<BulletManager>(bulletManager)) {
    registry->ClearBulletList();
  } else if (auto* found = world().FindComponent<BulletManager>()) {
    found->ClearBulletList();
  }
}

void PlayerManager::GameOverByName(std::string loserTag) {
  GameOver(loserTag);
}

void PlayerManager::GameOver(const std::string& loserTag) {
  // Both cores ignore damage once stopped and the clock is hidden, so a battle has one verdict;
  // a late call (a developer win after the result) is refused rather than shown twice.
  if (battleOver_) {
    engine::LogWarning("GameOver({}): this battle already has its verdict", loserTag);
    return;
  }
  // Set before the shell, the cores and the projectiles are touched, so a second verdict raised
  // from within those calls is refused as well.
  battleOver_ = true;
  ++verdictCount;
  // Keeps the tag exactly as given, while winner below can be overridden for a replay.
  loser = loserTag;
  UIManager* shell = Shell();
  if (shell) shell->CloseBattleExitButton();
  if (CoreSystem* core = Core(1)) core->StopAction();
  if (CoreSystem* core = Core(2)) core->StopAction();
  Show(CountDownTimer, false);
  ClearProjectiles();
  // The first fight of a two-robot replay always counts as won by the "Player1" side.
  if (gameType == GameType::ArenaReplay && arenaRobotNumMax == 2 && arenaRobotNum == 1) {
    // Naming Player2 makes SendWinRequest take its winning branch, where ArenaReplayWin raises
    // arenaRobotNum from 1 to 2 and starts the second fight. With Player1 named, the claim would
    // reset the run to robot 1 and the second fight would never be shown.
    winner = kPlayer2Tag;
  } else {
    winner = loserTag;
  }
  ShowGameOverPanel();
}

// Decides by remaining hp when time runs out. Player1 must be strictly ahead to win: 50 against 50
// names Player1 as the loser. A missing core counts as 0 hp.
void PlayerManager::TimeoutJudge() {
  const CoreSystem* core1 = Core(1);
  const CoreSystem* core2 = Core(2);
  const float hp1 = core1 ? core1->hp : 0.0f;
  const float hp2 = core2 ? core2->hp : 0.0f;
  GameOver(hp1 > hp2 ? kPlayer2Tag : kPlayer1Tag);
}

void PlayerManager::ShowGameOverPanel() {
  // The shell is handed the losing side's tag, since that is what winner holds.
  if (UIManager* shell = Shell()) shell->GameOver(winner);
}

// Claims the result of the last verdict, once per battle. Single battles are marked as claimed at
// the end; the chained modes hand over to their own win methods, which either start the next fight
// or finish the run.
void PlayerManager::SendWinRequest() {
  if (isGameover) return;
  // Player2 as the losing tag means the player's side won.
  if (winner == kPlayer2Tag) {
    isWin = true;
    switch (gameType) {
      case GameType::Normal:
        if (auto* request = ComponentOn<WinRequest>(winRequest)) request->DefaultRequest();
        break;
      case GameType::Friendly:
      case GameType::Test:
        if (UIManager* shell = Shell()) shell->OpenGetUI();
        break;
      case GameType::Arena:
        ArenaWin();
        // Returns instead of breaking, here and in the two cases below: the win method may have
        // started the next fight, whose start cleared isGameover. Setting it again at the end
        // would block that fight's claim. When the run is over, FinishRun sets it.
        return;
      case GameType::ArenaReplay:
        ArenaReplayWin();
        return;
      case GameType::Challenge:
        ChallengeWin();
        return;
    }
  } else if (winner == kPlayer1Tag) {
    // A loss ends any run, so both counters go back to the first robot. If no side tag is stored,
    // isWin and the counters stay as they are, yet the result is still marked as claimed.
    isWin = false;
    challengeRobot = 1;
    arenaRobotNum = 1;
  }
  isGameover = true;
}

// Closes a completed run by showing the win panel directly, without a new verdict: loser and
// verdictCount keep the values of the last fight. With isGameover set, a further claim from that
// panel returns at once instead of advancing the run again.
void PlayerManager::FinishRun() {
  isGameover = true;
  Show(CountDownTimer, false);
  ClearProjectiles();
  winner = kPlayer2Tag;
  ShowGameOverPanel();
}

void PlayerManager::HideWinRequestPanel() {
  if (UIManager* shell = Shell()) Show(shell->UI_WinRequestPanel, false);
}

// Moves the arena run on by one robot. With arenaRobotNumMax 2, the first win raises the number to
// 2 and starts another fight; the second raises it to 3, which sends the request, resets the
// number and finishes the run.
void PlayerManager::ArenaWin() {
  HideWinRequestPanel();
  arenaRobotNum += 1;
  if (arenaRobotNum <= arenaRobotNumMax) {
    ArenaStart();
    return;
  }
  if (auto* request = ComponentOn<ArenaWinRequest>(arenaWinRequest)) request->DefaultRequest();
  arenaRobotNum = 1;
  FinishRun();
}

void PlayerManager::ChallengeWin() {
  HideWinRequestPanel();
  challengeRobot += 1;
  // A run is three fights. The third win raises the counter to 4, so ChallengeStart is not asked
  // for a robot it would refuse.
  if (challengeRobot < 4) {
    ChallengeStart();
    return;
  }
  if (auto* request = ComponentOn<ChallengeWinRequest>(challengeWinRequest)) {
    request->DefaultRequest();
  }
  challengeRobot = 1;
  FinishRun();
}

void PlayerManager::ArenaReplayWin() {
  HideWinRequestPanel();
  arenaRobotNum += 1;
  engine::LogInfo("arenaRobotNum={}", arenaRobotNum);
  if (arenaRobotNum <= arenaRobotNumMax) {
    ArenaReplayStart();
    return;
  }
  // A finished replay opens the shell's get screen, where the arena and challenge runs send a win
  // request.
  if (UIManager* shell = Shell()) shell->OpenGetUI();
  arenaRobotNum = 1;
  FinishRun();
}

// Strips both robots, puts them back at their start poses and hides them. Exit relies on this
// between chained fights, so the next one does not begin where the last one ended.
void PlayerManager::RemoveBothAndRestore() {
  // The mounts are found on shown robots only, so the robots show while they are cleared.
  ShowRobots(true);
  for (int side : {1, 2}) {
    engine::Object* robot = RobotObject(side);
    if (auto* assembly = robot ? robot->GetComponent<InitializePlayer>() : nullptr) {
      assembly->RemoveAll();
    }
  }
  auto restore = [](engine::Object* r, const engine::ObjectHandle& location) {
    const engine::Object* at = location.get();
    // Without a start pose in the scene, the robot stays where it is.
    if (!r || !at) return;
    r->SetPosition(at->position());
    r->SetRotation(at->rotation());
  };
  restore(RobotObject(1), LoctionPlayer1);
  restore(RobotObject(2), LoctionPlayer2);
  ShowRobots(false);
}

// Leaves the battlefield empty: robots stripped and hidden, clock hidden, projectiles gone. The
// arena, replay and challenge starts also use it to clean up before they assemble.
void PlayerManager::Exit() {
  RemoveBothAndRestore();
  Show(CountDownTimer, false);
  ClearProjectiles();
}

// Clears the robots only; unlike Exit it leaves the clock and the projectiles alone.
void PlayerManager::StageClear() {
  RemoveBothAndRestore();
}

void PlayerManager::SetGoldAndGem() {
  // With nobody logged in, the labels keep their current text.
  if (!user) return;
  SetLabelText(goldLabel, fmt::format("{}", user->Gold));
  SetLabelText(gemLabel, fmt::format("{}", user->Gem));
}

void PlayerManager::SetHintText() {
  if (!user) return;
  const DataBase* catalogue = ComponentOn<DataBase>(dataBase);
  if (!catalogue) catalogue = world().FindComponent<DataBase>();
  if (!catalogue) return;
  // The catalogue picks text keys from the user's enemy count and tutorial state; when it has
  // none, the labels stay unchanged.
  const auto keys = catalogue->StageHint(user->EnemyTodayNum, user->IsInTutorial);
  if (!keys) return;
  const auto* localization = world().GetService<engine::ui::Localization>();
  // Without a localization service the key itself is shown.
  auto text = [&](const std::string& key) { return localization ? localization->Get(key) : key; };
  SetLabelText(titleLabel, text(keys->title));
  // The optional bonus text follows the body directly, with no separator added.
  SetLabelText(textLabel, text(keys->text) + (keys->bonus ? text(*keys->bonus) : std::string()));
}

void PlayerManager::RetryTimeAdd() {
  // Retries count in normal battles only, while RetryTimeReset clears the count in any mode.
  if (gameType == GameType::Normal) retryTime += 1;
}

void PlayerManager::RetryTimeReset() {
  retryTime = 0;
}

void PlayerManager::CheatGameWin() {
  // Names Player2 as the loser, so the player's side wins. It takes the ordinary verdict path and
  // is refused once the battle has its result.
  GameOver(kPlayer2Tag);
}

}  // namespace kestrom
