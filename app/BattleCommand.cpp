#include "app/BattleCommand.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

#include "app/BattleDataCheck.h"
#include "app/CheckStamp.h"
#include "app/DataFolderOption.h"
#include "app/DecimalText.h"
#include "app/RobotSource.h"
#include "app/WindowModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/FolderListing.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"
#include "game/battle/BattleTemplates.h"
#include "game/shell/BattleSession.h"

namespace kestrom {

CLI::App& AddBattleCommand(CLI::App& app, BattleOptions& options, const std::string& builtInData) {
  CLI::App* battle = app.add_subcommand(
      "battle",
      "Run one Normal battle, headless or in a window: the player's robot against the enemy");
  battle
      ->add_option("--player", options.player,
                   "the player's robot: a Robot record file (JSON wire form) or level:N")
      ->capture_default_str();
  battle->add_option("--enemy", options.enemy, "the enemy robot: a file or level:N")
      ->capture_default_str();
  // Each number is checked as typed, before CLI11 converts it: its own conversion would take "-1"
  // as a huge seed, "010" as 8 and "" as 0.
  battle
      ->add_option("--environment", options.environment,
                   "the stage hazards: 1 to 5 lay that stage's hazards, any other integer none")
      ->check(
          [](const std::string& text) {
            return ReadDecimalInt(text) ? std::string()
                                        : "must be a decimal integer, not " + engine::Quoted(text);
          },
          "INT")
      ->capture_default_str();
  battle->add_option("--seed", options.seed, "the seed of the battle's draws")
      ->check(
          [](const std::string& text) {
            return ReadDecimalUnsigned(text)
                       ? std::string()
                       : "must be a decimal integer from 0 to 18446744073709551615, not " +
                             engine::Quoted(text);
          },
          "UINT64")
      ->capture_default_str();
  battle->add_option("--speed", options.speed, "the battle speed: 1 or 3")
      ->check(
          [](const std::string& text) {
            return text == "1" || text == "3" ? std::string()
                                              : "must be 1 or 3, not " + engine::Quoted(text);
          },
          "1|3")
      ->capture_default_str();
  battle
      ->add_option("--max-seconds", options.maxSeconds,
                   "game seconds from the start after which the battle counts as unfinished")
      ->check(
          [](const std::string& text) {
            // CLI11's own range check would print the largest double in full for "inf".
            double seconds = 0.0;
            return CLI::detail::lexical_cast(text, seconds) && std::isfinite(seconds) &&
                           seconds > 0.0
                       ? std::string()
                       : "must be a finite number of seconds above 0, not " + engine::Quoted(text);
          },
          "SECONDS")
      ->capture_default_str();
  battle->add_flag("--json", options.json, "print the result as one JSON object");
  AddDataFolderOption(*battle, options.data, builtInData);
  battle->add_flag("--window", options.window,
                   "watch the battle in a window in real time (keys 1 and 3: speed, Esc: quit)");
  battle->add_option("--screenshot", options.screenshot,
                     "write a PNG of the frame at --screenshot-at (needs a display)");
  battle
      ->add_option("--screenshot-at", options.screenshotAt,
                   "game seconds from the start of the frame to write")
      ->check(CLI::NonNegativeNumber)
      ->capture_default_str();
  battle->add_flag("--debug", options.debug, "write the game's debug lines to standard error");
  return *battle;
}

namespace {

std::string Number(double value) {
  return fmt::format("{:.2f}", value);
}

void PrintResult(const BattleOutcome& outcome, bool json) {
  const char* reason = BattleEndName(outcome.end);
  if (json) {
    const std::string loser =
        outcome.end == BattleEnd::Unfinished ? "null" : fmt::format("\"{}\"", outcome.loser);
    fmt::print(
        "{{\"loser\": {}, \"reason\": \"{}\", \"time\": {}, \"Player1\": {{\"hp\": {}, \"mp\": "
        "{}}}, \"Player2\": {{\"hp\": {}, \"mp\": {}}}}}\n",
        loser, reason, Number(outcome.time), Number(outcome.player1.hp), Number(outcome.player1.mp),
        Number(outcome.player2.hp), Number(outcome.player2.mp));
    return;
  }
  if (outcome.end == BattleEnd::Unfinished) {
    fmt::print("verdict: none (unfinished)\n");
  } else {
    fmt::print("verdict: {} lost ({})\n", outcome.loser, reason);
  }
  fmt::print("time: {}\n", Number(outcome.time));
  fmt::print("Player1: hp {} mp {}\n", Number(outcome.player1.hp), Number(outcome.player1.mp));
  fmt::print("Player2: hp {} mp {}\n", Number(outcome.player2.hp), Number(outcome.player2.mp));
}

// A headless battle's process ends at once after printing: the system takes back its memory
// whole, while freeing the scene's objects one by one would cost a millisecond or two for
// nothing. Under the address sanitizer it frees everything, so the leak check still sees it.
[[noreturn]] void EndWithoutTeardown(int status) {
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(status);
}

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KESTROM_ADDRESS_SANITIZER 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(KESTROM_ADDRESS_SANITIZER)
constexpr bool kLeakChecked = true;
#else
constexpr bool kLeakChecked = false;
#endif

int Fail(const std::string& message) {
  fmt::print(stderr, "kestrom battle: {}\n", message);
  return kBattleBadInput;
}

// The checks that depend only on the main scene's files, in the order they are reported.
std::string SceneProblem(engine::World& world) {
  for (std::string (*check)(engine::World&) :
       {SceneObjectsProblem, CatalogueProblem, SceneBindingsProblem, ScreenLayoutProblem,
        WayBackProblem, DeveloperToolsProblem}) {
    if (std::string problem = check(world); !problem.empty()) return problem;
  }
  return {};
}

// Whether a build logged nothing worse than information: a data set with a warning is never
// stamped, so its run always prints what it printed.
bool Quiet(const engine::LogCapture& capture) {
  const std::vector<engine::LogEntry> entries = capture.Entries();
  return std::none_of(entries.begin(), entries.end(), [](const engine::LogEntry& e) {
    return e.level >= engine::LogLevel::Warning;
  });
}

// Records the clean check of the data folder; a cache folder that cannot take it only costs
// the next battle its speed. The list of screens to leave unbuilt is checked against the scene
// it was built whole with and covered by the stamp too: a list naming a screen the battle
// reaches is never acted on.
void Stamp(const std::string& dataDir, engine::World& world) {
  const auto* scenes = world.GetService<engine::SceneManager>();
  auto* resources = world.GetService<engine::Resources>();
  if (!scenes || !resources) return;
  std::string why;
  const std::optional<std::vector<std::string>> unbuilt = HeadlessUnbuiltScreens(dataDir, &why);
  if (unbuilt) why = UnbuiltScreensProblem(world, *unbuilt);
  if (!unbuilt || !why.empty()) {
    engine::LogDebug("the check of {} is not stamped: {}", dataDir, why);
    return;
  }
  std::vector<std::filesystem::path> files = scenes->sceneFiles();
  files.push_back(std::filesystem::path(dataDir) / "scenes/headless.json");
  for (auto& file : resources->FilesAsked()) files.push_back(std::move(file));
  // The locale folder too: a stamped battle reads only the texts it shows. The folder's own
  // times move when a file is added, removed or renamed.
  const std::filesystem::path locale = std::filesystem::path(dataDir) / "locale";
  const std::optional<std::vector<std::filesystem::path>> localeFiles =
      engine::ListFiles(locale, ".json");
  if (!localeFiles) {
    engine::LogDebug("the check of {} is not stamped: {} cannot be listed", dataDir,
                     locale.string());
    return;
  }
  files.push_back(locale);
  files.insert(files.end(), localeFiles->begin(), localeFiles->end());
  if (!WriteCheckStamp(dataDir, files, &why))
    engine::LogDebug("the check of {} is not stamped: {}", dataDir, why);
}

}  // namespace

int RunBattle(const BattleOptions& options, const std::string& builtInData) {
  engine::SetConsoleLogLevel(options.debug ? engine::LogLevel::Debug : engine::LogLevel::Warning);
  if (!std::isfinite(options.maxSeconds) || options.maxSeconds <= 0.0) {
    return Fail("--max-seconds must be a finite number of seconds above 0");
  }
  const std::string dataDir = ChooseDataFolder(options.data, builtInData).string();
  if (const std::string problem = DataFolderProblem(dataDir); !problem.empty())
    return Fail(problem);
  std::unique_ptr<DrawnBattle> window;
  std::string why;
  if (WantsDrawing(options)) {
    window = OpenDrawnBattle(options, &why);
    if (!window) return Fail(why);
  }
  // A headless battle shows no menu: while a stamp says this data folder's scene passed its
  // checks as it stands, the screens it never shows are left unbuilt and those checks skipped.
  std::vector<std::string> unbuilt;
  bool stamped = false;
  if (!window) {
    std::optional<std::vector<std::string>> screens = HeadlessUnbuiltScreens(dataDir, &why);
    if (screens && CheckStampHolds(dataDir, &why)) {
      unbuilt = std::move(*screens);
      stamped = true;
      engine::LogDebug("the check stamp of {} holds: {} screens left unbuilt", dataDir,
                       unbuilt.size());
    } else {
      engine::LogDebug("the scene of {} is built whole and checked: {}", dataDir, why);
    }
  }
  std::optional<engine::LogCapture> capture;
  if (!window && !stamped) capture.emplace();
  BattleSession session(
      dataDir, options.seed, window ? window->DeviceSetup() : BattleSession::DeviceSetup{},
      std::move(unbuilt),
      stamped ? BattleSession::LocaleReading::LanguageInUse : BattleSession::LocaleReading::Whole);
  if (!session.ready(&why)) return Fail(why);
  if (stamped) {
    if (const std::string problem = CatalogueProblem(session.world()); !problem.empty())
      return Fail(problem);
  } else {
    if (const std::string problem = SceneProblem(session.world()); !problem.empty())
      return Fail(problem);
    if (capture && Quiet(*capture)) Stamp(dataDir, session.world());
  }
  capture.reset();
  if (!session.EnvironmentReady(options.environment, &why)) return Fail(why);

  Result<DataPlayerPtr> player = ReadRobotSource(options.player, session);
  if (!player) return Fail(player.error().message);
  Result<DataPlayerPtr> enemy = ReadRobotSource(options.enemy, session);
  if (!enemy) return Fail(enemy.error().message);
  // A level design whose part template is missing from the data set would fight without it.
  for (const auto& [source, robot] :
       {std::pair{&options.player, &player.value()}, std::pair{&options.enemy, &enemy.value()}}) {
    if (const std::string part = MissingRequiredPart(**robot); !part.empty()) {
      return Fail(fmt::format("{}: the required part {} has no template in {}",
                              engine::Quoted(*source), part, dataDir + "/templates"));
    }
    // A template that is there but cannot be built, or holds a value its field cannot mean,
    // would be skipped or fight wrongly: the parts, the cards and what they make are read first.
    auto* resources = session.world().GetService<engine::Resources>();
    const std::vector<std::string> names = TemplateNamesOf(**robot);
    if (const std::string problem = resources ? BattleTemplatesProblem(*resources, names)
                                              : "the battle has no resource store";
        !problem.empty()) {
      return Fail(fmt::format("{}: {}", engine::Quoted(*source), problem));
    }
  }

  // A local player for this one battle: the first enemy of the day, outside the tutorial.
  User user;
  user.EnemyTodayNum = 1;
  user.IsInTutorial = false;
  user.Environment = options.environment;
  if (!session.Start(*player.value(), *enemy.value(), user)) {
    return Fail("the battle could not start (see the log above)");
  }
  // The rules panel has set the speed to 1 by now.
  if (options.speed != 1) session.SetSpeed(options.speed);

  BattleOutcome outcome;
  if (window) {
    if (!window->Run(session, options, dataDir, outcome, &why)) return Fail(why);
  } else {
    outcome = session.Run(options.maxSeconds);
  }
  PrintResult(outcome, options.json);
  const int status = outcome.end == BattleEnd::Unfinished ? kBattleUnfinished : kBattleVerdict;
  if (!window && !kLeakChecked) EndWithoutTeardown(status);
  return status;
}

}  // namespace kestrom
