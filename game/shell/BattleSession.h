#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/records/DataPlayer.h"
#include "game/records/User.h"

namespace kestrom {

class PlayerManager;
class UICountDownTime;

// How a headless battle ended. "timeout" when the battle clock had run out in the verdict's
// frame, "death" for any other verdict, "unfinished" when the game-second bound came first.
enum class BattleEnd { Death, Timeout, Unfinished };

const char* BattleEndName(BattleEnd end);

struct RobotState {
  float hp = 0.0f;
  float mp = 0.0f;
};

struct BattleOutcome {
  BattleEnd end = BattleEnd::Unfinished;
  std::string loser;  // the argument of the verdict; empty when unfinished
  double time = 0.0;  // 60 minus the clock's remaining time
  RobotState player1;
  RobotState player2;
};

// The main scene, run headless with a fixed step: the real battle flow from a Normal start
// through the rules panel and its count to the verdict. Used by `kestrom battle`, the battle
// benchmark and the tests that need the whole scene.
class BattleSession {
 public:
  static constexpr double kFrameDelta = 0.02;

  // Registers the device the session runs on; it is added before the scene loads, since the
  // screen adaptation reads the screen size at its start.
  using DeviceSetup = std::function<void(engine::World&)>;

  // How much of the locale folder is read: all of it, or the texts of the language in use only
  // (for a folder whose clean reading a check stamp vouches for).
  enum class LocaleReading { Whole, LanguageInUse };

  // Headless unless `addDevice` registers another device (a window's). The main scene leaves
  // the instances of `unbuiltScreens` (template names) as empty placeholders: screens the run
  // never shows.
  BattleSession(const std::filesystem::path& dataDir, std::uint64_t seed,
                const DeviceSetup& addDevice = {}, std::vector<std::string> unbuiltScreens = {},
                LocaleReading locale = LocaleReading::Whole);
  ~BattleSession();
  BattleSession(const BattleSession&) = delete;
  BattleSession& operator=(const BattleSession&) = delete;

  // Whether the main scene loaded with its PlayerManager; `why` says what is missing.
  bool ready(std::string* why = nullptr) const;
  engine::World& world() { return *world_; }
  PlayerManager& players();

  // Level design `index` of the data set, as a record of its own; null when there is none, with
  // `why` saying so ("no such level", or the level file that could not be read).
  DataPlayerPtr LevelRobot(long long index, std::string* why = nullptr) const;
  // Whether the hazards of `environment` can be laid; `why` names what is missing.
  bool EnvironmentReady(int environment, std::string* why) const;

  // A Normal battle: the player in slot 0, the enemy in slot 1 (each slot keeps its own record),
  // the local user as given. False when the start was refused (see the log).
  bool Start(const DataPlayer& player, const DataPlayer& enemy, const User& user);
  // Sets the battle speed (1 or 3), as the speed button does.
  void SetSpeed(int speed);
  // Steps frames until a verdict or until `maxSeconds` of game time since Start have passed.
  BattleOutcome Run(double maxSeconds);
  // The same run, calling `afterFrame` with the game seconds since Start after every frame (a
  // window draws then); a false answer stops the run there, as unfinished unless a verdict came.
  BattleOutcome Run(double maxSeconds, const std::function<bool(double elapsed)>& afterFrame);

 private:
  UICountDownTime* Clock() const;
  RobotState StateOf(int side) const;

  std::unique_ptr<engine::World> world_;
  PlayerManager* players_ = nullptr;
  std::string notReady_;  // why the scene cannot fight, when it cannot
  double startedAt_ = 0.0;
};

}  // namespace kestrom
