#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

// The include direction of the tree, read from the #include lines of engine/, game/, server/
// and app/. From the bottom up:
//   engine/                          knows nothing of the game
//   game/common/ (and game/ itself)  the shared vocabulary: names, tags, small helpers
//   game/records/                    records, catalogue, inventory store
//   game/battle/, game/projectiles/, game/weapons/   the fight, one level, peers of each other
//   game/net/, game/shell/, game/garage/             requests and screens, peers of each other
//   server/                          the local game server, over the game's records
//   app/                             the executables
// A file may include its own level and those below. A lower level reaches an upper one through
// the scene (a lookup by path, a named message); where the game calls an upper class directly,
// the edge sits in a .cpp file and is listed in kUpwardEdges below. Headers never point up, and
// engine/ never includes anything above it. engine/window/ (SDL and OpenGL) is included only by
// itself and by app/, so headless code never draws.
namespace kestrom::testing {
namespace {

namespace fs = std::filesystem;

enum class Level { Engine, Common, Records, Fight, Screens, Server, App };

struct Folder {
  const char* prefix;
  Level level;
};

// The longest matching prefix decides; a game/ folder missing here fails the test, so a new
// subsystem is placed on purpose.
const Folder kFolders[] = {
    {"engine/", Level::Engine},      {"game/", Level::Common},
    {"game/common/", Level::Common}, {"game/records/", Level::Records},
    {"game/battle/", Level::Fight},  {"game/projectiles/", Level::Fight},
    {"game/weapons/", Level::Fight}, {"game/net/", Level::Screens},
    {"game/shell/", Level::Screens}, {"game/garage/", Level::Screens},
    {"server/", Level::Server},      {"app/", Level::App},
};

struct UpwardEdge {
  const char* file;
  const char* header;
  const char* why;
};

// Every allowed include from a lower level to an upper one: a direct call the game makes.
const UpwardEdge kUpwardEdges[] = {
    {"game/records/BagManager.cpp", "game/battle/PlayerManager.h",
     "the inventory store reads and fills the robot slots of PlayerManager"},
    {"game/records/BagManagerBuilds.cpp", "game/battle/PlayerManager.h",
     "saving a gear build reads the player's robot slot"},
    {"game/records/BagManagerMaking.cpp", "game/net/MakePartRequest.h",
     "making a part fills and sends MakePartRequest"},
    {"game/records/BagManagerMaking.cpp", "game/shell/UIGetRewardManager.h",
     "a made part opens the reward panel"},
    {"game/battle/BuffSystem.cpp", "game/shell/UIItemBuff.h",
     "the buff list fills the robot panel's buff icons"},
    {"game/battle/ConditionCard.cpp", "game/shell/UICountDownTime.h",
     "the time cards read the battle clock"},
    {"game/battle/CoreIfGroup.cpp", "game/shell/UIHeadHint.h",
     "a passing rule shows its hint over the robot"},
    {"game/battle/CoreSystem.cpp", "game/shell/UIRobotInfo.h",
     "the battle core writes its timer, ammunition and hints to the robot panel"},
    {"game/battle/CoreSystemEvents.cpp", "game/shell/UIRobotInfo.h",
     "hits and energy shortages show on the robot panel"},
    {"game/battle/PlayerManagerFlow.cpp", "game/net/WinRequest.h",
     "a won normal battle sends WinRequest"},
    {"game/battle/PlayerManagerFlow.cpp", "game/net/ArenaWinRequest.h",
     "a won arena run sends ArenaWinRequest"},
    {"game/battle/PlayerManagerFlow.cpp", "game/net/ChallengeWinRequest.h",
     "a won challenge sends ChallengeWinRequest"},
    {"game/battle/PlayerManagerFlow.cpp", "game/shell/ShellObjects.h",
     "the battle flow finds the shell's screens by their scene names"},
    {"game/battle/PlayerManagerFlow.cpp", "game/shell/UIBattleManager.h",
     "a start opens the battle screen and its rules panel"},
    {"game/battle/PlayerManagerFlow.cpp", "game/shell/UICountDownTime.h",
     "the battle begins and ends the battle clock"},
    {"game/battle/PlayerManagerFlow.cpp", "game/shell/UIManager.h",
     "the battle flow enters the battle and reports GameOver to the shell"},
};

std::optional<Level> LevelOf(std::string_view path) {
  std::optional<Level> level;
  std::size_t matched = 0;
  for (const Folder& folder : kFolders) {
    const std::string_view prefix = folder.prefix;
    if (path.starts_with(prefix) && prefix.size() > matched) {
      // game/ itself holds only its own files; a subfolder must be listed.
      const bool bareGame = prefix == "game/";
      if (bareGame && path.find('/', prefix.size()) != std::string_view::npos) continue;
      level = folder.level;
      matched = prefix.size();
    }
  }
  return level;
}

const UpwardEdge* Listed(std::string_view file, std::string_view header) {
  for (const UpwardEdge& edge : kUpwardEdges) {
    if (file == edge.file && header == edge.header) return &edge;
  }
  return nullptr;
}

// Why an include breaks the layers; nothing when it does not.
std::optional<std::string> Fault(std::string_view file, std::string_view header) {
  const std::optional<Level> from = LevelOf(file);
  const std::optional<Level> to = LevelOf(header);
  if (!from) return "its folder has no level: add it to kFolders";
  if (!to) return "the included folder has no level: add it to kFolders";
  // The window sits beside the headless engine: only the executables draw, so the engine and the
  // game never need SDL or OpenGL.
  if (header.starts_with("engine/window/") && !file.starts_with("engine/window/") &&
      !file.starts_with("app/")) {
    return "only engine/window itself and the executables include the window";
  }
  if (*to <= *from) return std::nullopt;
  if (*from == Level::Engine) return "the engine never includes the game or the server";
  if (!file.ends_with(".cpp")) return "a header never includes an upper level";
  if (!Listed(file, header)) return "an upward include that kUpwardEdges does not list";
  return std::nullopt;
}

struct Include {
  std::string file;
  std::string header;
};

// The project's own includes ("engine/...", "game/...", ...) of every source of the tree.
std::vector<Include> ReadIncludes() {
  const fs::path root = KESTROM_SOURCE_DIR;
  const std::regex line(R"re(^\s*#\s*include\s*"((engine|game|server|app)/[^"]+)")re");
  std::vector<Include> found;
  for (const char* top : {"engine", "game", "server", "app"}) {
    if (!fs::exists(root / top)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
      const fs::path& path = entry.path();
      if (!entry.is_regular_file() || (path.extension() != ".h" && path.extension() != ".cpp")) {
        continue;
      }
      const std::string file = fs::relative(path, root).generic_string();
      std::ifstream in(path);
      std::string text;
      std::smatch match;
      while (std::getline(in, text)) {
        if (std::regex_search(text, match, line)) found.push_back({file, match[1]});
      }
    }
  }
  return found;
}

TEST(IncludeLayersTest, TheRuleReadsTheLevelsAndTheTable) {
  struct Case {
    const char* file;
    const char* header;
    bool allowed;
  };
  const Case cases[] = {
      {"game/battle/CoreSystem.cpp", "game/records/DataBase.h", true},
      {"game/battle/CoreSystem.h", "game/projectiles/BulletManager.h", true},  // peers
      {"game/records/DataBase.h", "game/common/Buff.h", true},
      {"game/common/LocalText.cpp", "engine/ui/Localization.h", true},
      {"server/Accounts.cpp", "game/records/User.h", true},
      {"game/battle/CoreSystem.cpp", "game/shell/UIRobotInfo.h", true},  // listed
      {"game/battle/CoreSystem.h", "game/shell/UIRobotInfo.h", false},   // a header
      {"game/battle/Arm.cpp", "game/shell/UIRobotInfo.h", false},        // not listed
      {"game/common/SideTags.h", "game/battle/CoreSystem.h", false},
      {"game/records/Robot.h", "game/battle/Buff.h", false},
      {"engine/core/World.cpp", "game/common/MessageNames.h", false},
      {"game/battle/Arm.cpp", "server/Accounts.h", false},
      {"game/arena/Thing.cpp", "game/records/User.h", false},  // a folder without a level
      {"engine/window/SceneRenderer.cpp", "engine/present/Camera.h", true},
      {"app/WindowedBattle.cpp", "engine/window/Window.h", true},
      {"engine/present/Camera.cpp", "engine/window/Window.h", false},
      {"game/shell/BattleSession.cpp", "engine/window/SceneRenderer.h", false},
      {"engine/window/Window.cpp", "game/shell/BattleSession.h", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(!Fault(c.file, c.header).has_value(), c.allowed) << c.file << " -> " << c.header;
  }
}

TEST(IncludeLayersTest, EveryIncludeOfTheTreeFollowsTheLayers) {
  const std::vector<Include> includes = ReadIncludes();
  ASSERT_GT(includes.size(), 100u)
      << "the tree's sources were not found under " << KESTROM_SOURCE_DIR;
  for (const Include& include : includes) {
    const std::optional<std::string> fault = Fault(include.file, include.header);
    EXPECT_FALSE(fault.has_value())
        << include.file << " includes " << include.header << ": " << fault.value_or("");
  }
}

TEST(IncludeLayersTest, EveryListedUpwardEdgeStillExists) {
  const std::vector<Include> includes = ReadIncludes();
  for (const UpwardEdge& edge : kUpwardEdges) {
    const bool present = std::any_of(includes.begin(), includes.end(), [&](const Include& i) {
      return i.file == edge.file && i.header == edge.header;
    });
    EXPECT_TRUE(present) << edge.file << " no longer includes " << edge.header
                         << ": remove its row from kUpwardEdges";
  }
}

}  // namespace
}  // namespace kestrom::testing
