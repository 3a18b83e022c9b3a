/*
 * Plays one round against a game server without a window, by driving the game's own screens: it
 * fills in their forms, presses their buttons and reads the answers off what they show. RunPlay
 * checks the options, resolves the server's address and key, and builds a PlaySession, whose world
 * holds the scene and the link. It then connects, logs in (registering if refused), opens the bag,
 * fights and reports a win. A step that sends a request waits for its answer before the next
 * begins. With --window, RunPlay hands over to RunWindowedPlay before any of this.
 */
#include "app/PlayCommand.h"

#include <fmt/format.h>
#include <termios.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <thread>

#include "app/DataFolderOption.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/link/LinkKeys.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/Utf8.h"
#include "game/battle/PlayerManager.h"
#include "game/net/ServerEngine.h"
#include "game/net/ServerLink.h"
#include "game/records/BagManager.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/ShellStores.h"
#include "game/shell/StoredLogin.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UILoginPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIRegisterPanel.h"

namespace kestrom {

namespace {

using Clock = std::chrono::steady_clock;

// The two waits are real time, while the battle limit is game time: 130 s in steps of 0.02 s is
// about 6500 frames, however fast they run.
constexpr auto kConnectWait = std::chrono::seconds(8);
constexpr auto kReplyWait = std::chrono::seconds(10);
constexpr double kFrame = 0.02;
constexpr double kMostBattleSeconds = 130.0;

int Fail(int status, const std::string& message) {
  fmt::print(stderr, "kestrom play: {}\n", message);
  return status;
}

// The server's public key from a key pair file (the local server's own) or a file of 64 hex
// digits.
std::optional<engine::link::PublicKey> ReadServerKey(const std::string& file, std::string* why) {
  // The key pair form is tried first; a file that does not read as one is opened again as hex
  // text.
  auto pair = engine::link::ReadKeyPairFile(file);
  if (auto* keys = std::get_if<engine::link::KeyPair>(&pair)) return keys->publicKey;
  std::ifstream in(file);
  std::string hex;
  // Extraction stops at white space, so a newline after the digits does no harm.
  if (in && (in >> hex)) {
    if (auto key = engine::link::PublicKeyFromHex(hex)) return key;
  }
  *why = fmt::format("{} holds neither the server's key pair nor its public key", file);
  return std::nullopt;
}

// One line of standard input, not echoed when it is a terminal.
std::string ReadPassword() {
  // Prompt and echo handling apply to a terminal alone; piped input is read as it is. The prompt
  // goes to stderr, which keeps it out of captured results.
  const bool terminal = isatty(STDIN_FILENO) != 0;
  termios saved{};
  if (terminal) {
    fmt::print(stderr, "password: ");
    // The settings are saved first because they belong to the terminal and outlast the process:
    // without the restore below, the user's shell would stay without echo.
    tcgetattr(STDIN_FILENO, &saved);
    termios quiet = saved;
    quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &quiet);
  }
  std::string password;
  // End of input leaves the password empty, which RunPlay refuses.
  std::getline(std::cin, password);
  if (terminal) {
    tcsetattr(STDIN_FILENO, TCSANOW, &saved);
    // The user's Enter was not echoed either, so the line is ended here.
    fmt::print(stderr, "\n");
  }
  return password;
}

// A world with the main scene, run headless, and the steps a player would take in it. Test ready()
// first, since the other methods use the component pointers unchecked. Requests go out through the
// screens, and their answers arrive while Wait runs frames.
class PlaySession {
 public:
  PlaySession(const std::filesystem::path& data, ServerEndpoints endpoints, std::uint64_t seed)
      : world_(std::make_unique<engine::World>(seed)) {
    engine::World& w = *world_;
    w.AddService<engine::HeadlessDevice>();
    engine::PhysicsWorld::Of(w);
    auto& resources = w.AddService<engine::Resources>(w, data / "templates");
    w.AddService<engine::ui::Localization>(w).LoadFolder(data / "locale");
    w.AddService<ServerLink>(std::move(endpoints));
    w.AddService<ShellStores>(std::make_unique<engine::store::SettingsStore>(),
                              std::make_unique<engine::store::SecretServiceStore>());
    auto& scenes = w.AddService<engine::SceneManager>(w, data / "scenes", resources);
    // The scene loads after the services are added, and the lookups below come after it because
    // the components they find are the scene's.
    loaded_ = scenes.LoadScene("main");
    shell = w.FindComponent<UIManager>();
    players = w.FindComponent<PlayerManager>();
    loginPanel = w.FindComponent<UILoginPanel>();
    registerPanel = w.FindComponent<UIRegisterPanel>();
  }

  bool ready() const { return loaded_ && shell && players && loginPanel && registerPanel; }
  engine::World& world() { return *world_; }

  // Frames without game time, the link serviced, until `done` or the real-time limit.
  bool Wait(const std::function<bool()>& done, Clock::duration limit) {
    // The condition is tested before the clock and before the first frame: one that already holds
    // returns true without running a frame, and one met by the last frame still counts.
    const auto giveUp = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > giveUp) return false;
      world_->Frame(0.0);
      // The short sleep keeps the loop from taking a whole processor core while it waits for the
      // network.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  bool Connected() {
    engine::link::Peer* peer = ServerEngine::Peer(*world_);
    return peer && peer->state() == engine::link::PeerState::Connected;
  }
  // An object under an inactive parent counts as not shown, as does an empty handle.
  bool Shown(const engine::ObjectHandle& screen) const {
    const engine::Object* o = screen.get();
    return o && o->activeInHierarchy();
  }
  // The loading screen stands for a request under way. The request must have put it up before this
  // call: with the screen already hidden, Wait returns true at once.
  bool Answered() {
    return Wait([&] { return !Shown(shell->UI_Loading); }, kReplyWait);
  }
  // An empty handle or an object without an input field is passed over silently.
  static void Type(const engine::ObjectHandle& input, const std::string& text) {
    auto* field = input.get() ? input.get()->GetComponent<engine::ui::UIInput>() : nullptr;
    if (field) field->SetValue(text);
  }

  // What came of a login or a registration: only an answer tells the server's verdict.
  enum class Outcome { Accepted, Refused, NoAnswer };

  Outcome Login(const std::string& name, const std::string& password) {
    Type(loginPanel->usernameIF, name);
    Type(loginPanel->passwordIF, password);
    loginPanel->OnLoginButton();
    // The loading screen going away is not proof of an answer, so the link must also still be up.
    // Otherwise a dropped link would read as a refusal, and RunPlay would go on to register.
    if (!Answered() || !Connected()) return Outcome::NoAnswer;
    return shell->isPeerHasUser ? Outcome::Accepted : Outcome::Refused;
  }
  Outcome Register(const std::string& name, const std::string& password) {
    shell->EnterRegister();
    Type(registerPanel->usernameIF, name);
    Type(registerPanel->passwordIF, password);
    Type(registerPanel->passwordCheck, password);
    registerPanel->OnRegisterButton();
    if (!Answered() || !Connected()) return Outcome::NoAnswer;
    // Acceptance is read from the screens: the login form is showing again. RunPlay therefore
    // still has to log in after it.
    return Shown(shell->UI_login) ? Outcome::Accepted : Outcome::Refused;
  }

  // Fights the issued enemy through the flow; true when a verdict came.
  bool Fight() {
    // Frames run back to back with no sleep, so a battle takes as long as its computation, not its
    // game time. False means that the game-over screen did not show within the limit.
    players->GameStart();
    for (double t = 0.0; t < kMostBattleSeconds; t += kFrame) {
      world_->Frame(kFrame);
      if (Shown(shell->UI_gameover)) return true;
    }
    return false;
  }

  std::string Label(const engine::ObjectHandle& holder) const {
    const engine::Object* o = holder.get();
    const auto* label = o ? o->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string();
  }

  // Describes the reward popup from what it shows, the first visible entry winning. A gold label
  // reading "50" gives "50 gold"; a hidden popup gives "none".
  std::string Reward() const {
    const engine::Object* popup = shell->UI_GetReward.get();
    const auto* panel = popup ? popup->GetComponent<UIGetRewardManager>() : nullptr;
    if (!panel || !Shown(shell->UI_GetReward)) return "none";
    if (Shown(panel->labelArenaNeedUpdate)) return "none (the arena needs an update)";
    if (Shown(panel->gold)) return Label(panel->goldNum) + " gold";
    if (Shown(panel->gem)) return Label(panel->gemNum) + " gems";
    if (Shown(panel->itemGetPart)) return "part " + Label(panel->partName);
    if (Shown(panel->itemGetAI)) return "card " + Label(panel->AIName);
    return "none";
  }

  // Plain pointers into the world, null when the scene lacks the component; they are good only
  // while world_ lives.
  UIManager* shell = nullptr;
  PlayerManager* players = nullptr;
  UILoginPanel* loginPanel = nullptr;
  UIRegisterPanel* registerPanel = nullptr;

 private:
  std::unique_ptr<engine::World> world_;
  bool loaded_ = false;
};

}  // namespace

CLI::App& AddPlayCommand(CLI::App& app, PlayOptions& options, const std::string& builtInData) {
  // The parser writes into `options` later, when the command line is parsed, so the caller must
  // keep it alive until then.
  CLI::App* play = app.add_subcommand(
      "play",
      "log in to the game server and fight the day's enemy (the password is read from "
      "the credential store or standard input); with --window, play the whole game in a window");
  // Not marked as required for the parser, because the need depends on --window; RunPlay tests it.
  play->add_option("--name", options.name,
                   "the account's name (registered on first use; required without --window)");
  play->add_flag("--window", options.window,
                 "play the game in a window from its loading scene: the login and registration "
                 "forms, the menu and every screen (needs a display)");
  play->add_option("--ui-state", options.uiState,
                   "with --window: a file kept up to date with the shown labels and buttons and "
                   "their window rectangles, and the shown robots where the camera draws them, "
                   "for a driver that plays through the window");
  play->add_option("--server", options.server,
                   "HOST:PORT of the game server (default: the setting \"LocalServer\")");
  play->add_option("--server-key", options.serverKey,
                   "the server's key pair file or a file of its public key in hex (default: the "
                   "setting \"LocalServerKey\" or the local server's key file)");
  play->add_option("--seed", options.seed, "seed of the battle");
  AddDataFolderOption(*play, options.data, builtInData);
  return *play;
}

// Settles address and key separately, the command line overriding the settings. With --server
// alone, for example, the address is the option's and the key comes from the settings or the
// default key file. `status` is written only on failure, after the reason has been printed.
std::optional<ServerEndpoints> PlayEndpoints(const PlayOptions& options, int* status) {
  engine::store::SettingsStore settings;
  // A key given on the command line is the one pinned: the key file is not looked for.
  ServerEndpoints endpoints = ReadServerEndpoints(
      settings, options.serverKey.empty()
                    ? std::optional<std::filesystem::path>(DefaultLocalServerKeyFile())
                    : std::nullopt);
  if (!options.server.empty()) {
    endpoints.local = engine::link::Endpoint::Parse(options.server);
    if (!endpoints.local) {
      *status = Fail(kPlayBadInput, "--server is not HOST:PORT");
      return std::nullopt;
    }
  }
  if (!options.serverKey.empty()) {
    std::string why;
    endpoints.localKey = ReadServerKey(options.serverKey, &why);
    if (!endpoints.localKey) {
      *status = Fail(kPlayBadInput, why);
      return std::nullopt;
    }
  }
  // Both are needed: an address without a key to expect there is not enough to connect.
  if (!endpoints.local || !endpoints.localKey) {
    *status = Fail(kPlayNoServer, "no game server is set (give --server and --server-key)");
    return std::nullopt;
  }
  return endpoints;
}

int RunPlay(const PlayOptions& options, const std::string& builtInData) {
  if (options.window) return RunWindowedPlay(options, builtInData);
  // From here on the run has no window. The options and the data folder are checked before the
  // session is built, so bad input is reported without contacting a server.
  if (!options.uiState.empty()) return Fail(kPlayBadInput, "--ui-state needs --window");
  if (options.name.empty()) return Fail(kPlayBadInput, "--name is required without --window");
  const std::filesystem::path data = ChooseDataFolder(options.data, builtInData);
  if (const std::string problem = DataFolderProblem(data); !problem.empty()) {
    return Fail(kPlayBadInput, problem);
  }
  // The limit counts code points, not bytes: "é" in UTF-8 may take two bytes and still count as
  // one.
  const std::size_t nameLength = engine::ui::utf8::CodePointCount(options.name);
  if (nameLength == 0 || nameLength > UIRegisterPanel::kMaxNameLength) {
    return Fail(kPlayBadInput,
                fmt::format("--name holds 1 to {} characters; \"{}\" has {}",
                            UIRegisterPanel::kMaxNameLength, options.name, nameLength));
  }
  int status = kPlayDone;
  std::optional<ServerEndpoints> endpoints = PlayEndpoints(options, &status);
  if (!endpoints) return status;
  // Taken now because the endpoints are moved into the session next, and later messages still name
  // the server.
  const std::string where = endpoints->local->ToString();

  PlaySession session(data, std::move(*endpoints), options.seed);
  if (!session.ready()) return Fail(kPlayBadInput, "the main scene did not load");
  // A server holding another key ends here too, as a timeout, which is why the message mentions
  // the key.
  if (!session.Wait([&] { return session.Connected(); }, kConnectWait)) {
    return Fail(kPlayNoServer, fmt::format("no game server answers at {} with that key", where));
  }

  // The stored password is used only when it was stored for this very name; otherwise it is read
  // from standard input.
  const StoredLogin stored = ReadStoredLogin(session.world());
  const std::string password =
      stored.name == options.name && !stored.password.empty() ? stored.password : ReadPassword();
  if (password.empty()) return Fail(kPlayBadInput, "no password given on standard input");
  using Outcome = PlaySession::Outcome;
  // A request the server did not answer may still be carried out later: nothing more is sent
  // on that link, above all no registration.
  const auto unanswered = [&](std::string_view what) {
    return Fail(kPlayNoServer,
                fmt::format("the server at {} did not answer the {} of {} within {} s, or the "
                            "link dropped",
                            where, what, options.name, kReplyWait.count()));
  };
  Outcome login = session.Login(options.name, password);
  if (login == Outcome::NoAnswer) return unanswered("login");
  // A refusal may mean an unknown name or a wrong password. Trying to register tells them apart: a
  // new name is accepted, and a taken one is refused again.
  if (login == Outcome::Refused) {
    const Outcome registration = session.Register(options.name, password);
    if (registration == Outcome::NoAnswer) return unanswered("registration");
    if (registration == Outcome::Refused) {
      return Fail(kPlayNoServer,
                  fmt::format("the server refused the login of {} (a wrong password) and its "
                              "registration (the name is taken)",
                              options.name));
    }
    fmt::print("registered {}\n", options.name);
    // Registering does not log in, so the same name and password are sent once more.
    login = session.Login(options.name, password);
    if (login == Outcome::NoAnswer) return unanswered("login");
    if (login == Outcome::Refused) {
      return Fail(kPlayNoServer,
                  fmt::format("the server refused the login of {} just registered", options.name));
    }
  }
  fmt::print("logged in as {}\n", options.name);

  // Opening the bag screen requests its contents, so the count is read after the answer and the
  // screen is left before the battle.
  session.shell->EnterUIWeaponRequest();
  if (!session.Answered()) return Fail(kPlayNoServer, "the server did not send the bag");
  const BagManager* bag = session.world().FindComponent<BagManager>();
  fmt::print("bag: {} items\n", bag ? bag->bagListCount : 0);
  session.shell->ExitUIWeapon();

  // Read before the fight, so that the verdict names the stage fought even if the record changes
  // afterwards. Without a user record it is 0.
  const int stage = session.players->user ? session.players->user->EnemyTodayNum : 0;
  if (!session.Fight()) return Fail(kPlayDone, "the battle did not end");
  // The account's side is "Player2"; any other winner is printed as a loss.
  const bool won = session.players->winner == "Player2";
  fmt::print("verdict: {} against the enemy of stage {}\n", won ? "win" : "lose", stage);
  if (won) {
    // A win is reported through the review panel when it is up, by sending the battle screen a
    // good review, and directly otherwise. Both ways end in the same wait for the server's answer.
    if (session.Shown(session.shell->UI_WinReviewPanel)) {
      session.world().Send(*session.shell->UI_battle.get(), "SetRobotReviewGood");
    } else {
      session.players->SendWinRequest();
    }
    if (!session.Answered()) return Fail(kPlayNoServer, "the server did not answer the win");
    fmt::print("reward: {}\n", session.Reward());
  }
  // Printed after a loss as well. Following a win it comes after the server's answer, so it shows
  // the record as it stands then.
  if (const auto& user = session.players->user) {
    fmt::print("money: {} gold, {} gems\n", user->Gold, user->Gem);
  }
  // A lost battle returns the same status as a won one; the printed verdict tells them apart.
  return kPlayDone;
}

}  // namespace kestrom
