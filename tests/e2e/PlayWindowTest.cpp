// The game played as a person plays it: `kestrom play --window` against a `kestrom-server` of its
// own, driven only by X input events at the pixel centres the window reports for its widgets,
// checked on screen (the window's pixels), in the state the window shows, in the settings file
// and in the server's database.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "UIState.h"
#include "XSession.h"

namespace kestrom::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;
using std::chrono::seconds;
using Clock = std::chrono::steady_clock;

// Seven code points, three of them Chinese: the name limit counts characters, not bytes.
constexpr const char* kName = "机器人Ace1";
// Typed through the window only; never on a command line.
constexpr const char* kPassword = "e2e-secret-7";

bool HasCjk(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0xE3 && c <= 0xE9) return true;  // lead bytes of the CJK blocks
  }
  return false;
}

// A free UDP port of 127.0.0.1 below the range the system hands out for port 0: the server's
// restart needs its port again, and while the server is down any other program's socket bound
// to port 0 could take a port from that range. 0 (the system's choice) when none is found.
int QuietPort() {
  int low = 32768, high = 60999;
  std::ifstream("/proc/sys/net/ipv4/ip_local_port_range") >> low >> high;
  if (low <= 10001) return 0;
  std::mt19937 pick(std::random_device{}());
  std::uniform_int_distribution<int> below(10000, low - 1);
  for (int attempt = 0; attempt < 64; ++attempt) {
    const int port = below(pick);
    const int probe = socket(AF_INET, SOCK_DGRAM, 0);
    if (probe < 0) return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool free = bind(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    close(probe);
    if (free) return port;
  }
  return 0;
}

std::size_t CodePoints(const std::string& text) {
  std::size_t count = 0;
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}

// Distinct colours in a region, counted coarsely: a blank or flat frame has one or two.
std::size_t ColourCount(const Picture& picture, int x0, int y0, int x1, int y1) {
  std::set<std::uint32_t> colours;
  for (int y = std::max(0, y0); y < std::min(picture.height, y1); y += 2) {
    for (int x = std::max(0, x0); x < std::min(picture.width, x1); x += 2) {
      const std::uint8_t* p = picture.At(x, y);
      colours.insert((p[0] >> 3) << 10 | (p[1] >> 3) << 5 | (p[2] >> 3));
    }
  }
  return colours.size();
}

// Pixels of a label's rectangle that stand out from its most common colour: glyphs drawn.
int InkIn(const Picture& picture, const std::array<float, 4>& rect) {
  std::map<std::uint32_t, int> counts;
  const int x0 = std::max(0, static_cast<int>(rect[0])),
            y0 = std::max(0, static_cast<int>(rect[1]));
  const int x1 = std::min(picture.width, static_cast<int>(rect[2]));
  const int y1 = std::min(picture.height, static_cast<int>(rect[3]));
  const auto key = [&](int x, int y) {
    const std::uint8_t* p = picture.At(x, y);
    return static_cast<std::uint32_t>(p[0] << 16 | p[1] << 8 | p[2]);
  };
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) ++counts[key(x, y)];
  if (counts.empty()) return 0;
  std::uint32_t common = 0;
  int most = -1;
  for (const auto& [colour, n] : counts) {
    if (n > most) most = n, common = colour;
  }
  int ink = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const std::uint32_t c = key(x, y);
      const int d =
          std::abs(static_cast<int>(c >> 16) - static_cast<int>(common >> 16)) +
          std::abs(static_cast<int>((c >> 8) & 255) - static_cast<int>((common >> 8) & 255)) +
          std::abs(static_cast<int>(c & 255) - static_cast<int>(common & 255));
      ink += d > 90;
    }
  }
  return ink;
}

// Pixels around a robot's projected middle drawn in (a shade of) its own colour.
int ShadesOf(const Picture& picture, const ShownRobot& robot) {
  if (!robot.centre) return 0;
  const float own = std::hypot(robot.colour[0], robot.colour[1], robot.colour[2]);
  if (own <= 0.0f) return 0;
  int shades = 0;
  for (int dy = -6; dy <= 6; ++dy) {
    for (int dx = -6; dx <= 6; ++dx) {
      const int x = static_cast<int>((*robot.centre)[0]) + dx;
      const int y = static_cast<int>((*robot.centre)[1]) + dy;
      if (x < 0 || y < 0 || x >= picture.width || y >= picture.height) continue;
      const std::uint8_t* p = picture.At(x, y);
      const float c[3] = {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
      const float length = std::hypot(c[0], c[1], c[2]);
      if (length <= 0.1f) continue;
      const float cosine =
          (c[0] * robot.colour[0] + c[1] * robot.colour[1] + c[2] * robot.colour[2]) /
          (length * own);
      shades += cosine > 0.995f;
    }
  }
  return shades;
}

// How long a step may take before the test gives up: a safety net against a hang, not a timing
// check. The sanitizer builds run the game about three times slower, and a machine busy with the
// rest of the suite halves its frame rate again; the test's time-out in tests/CMakeLists.txt
// stays above the longest of these.
Clock::duration Limit(int secondsAtFullSpeed) {
  return seconds(6 * secondsAtFullSpeed);
}

class PlayWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!x.open()) GTEST_SKIP() << "no X display (run under scripts/with-display)";
    const char* keyring = std::getenv("KESTROM_KEYRING");
    if (!keyring || std::string(keyring) != "real") {
      GTEST_SKIP() << "no throwaway keyring (run under scripts/with-keyring): the remembered "
                      "password needs one";
    }
    char folder[] = "/tmp/kestrom-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    scratch = folder;
    // Said now, so that a run stopped from outside (a time-out) still tells where its logs are.
    std::printf("screenshots and logs in %s\n", scratch.c_str());
    std::fflush(stdout);
    fs::create_directories(scratch / "config");
  }

  void TearDown() override {
    client.reset();
    server.reset();
    if (scratch.empty()) return;
    if (HasFailure()) {
      // The last screenshot and both logs stay for whoever reads the failure.
      std::printf("kept the last screenshot and both logs in %s\n", scratch.c_str());
    } else {
      fs::remove_all(scratch);
    }
  }

  // On a free port, or on `fixedPort` (a restart that the client's endpoint still names), with
  // `serverData` laid over the shipped data when set.
  void StartServer(int fixedPort = 0) {
    server.reset();
    const int listen = fixedPort != 0 ? fixedPort : QuietPort();
    std::vector<std::string> arguments{"--port",     std::to_string(listen),
                                       "--database", (scratch / "server.sqlite").string(),
                                       "--key",      (scratch / "server.key").string()};
    if (!serverData.empty()) arguments.insert(arguments.end(), {"--server-data", serverData});
    server = std::make_unique<ChildProcess>(
        KESTROM_SERVER_BIN, arguments, std::map<std::string, std::string>{},
        scratch / ("server-" + std::to_string(++serverStarts) + ".log"));
    const std::regex listening(R"(listening on 127\.0\.0\.1:(\d+))");
    ASSERT_TRUE(Until(
        [&] {
          std::smatch found;
          const std::string log = server->Log();
          if (!std::regex_search(log, found, listening)) return !server->running();
          port = std::stoi(found[1]);
          return true;
        },
        Limit(20)))
        << server->Log();
    ASSERT_TRUE(server->running()) << server->Log();
  }

  // The client with its real window, the user's stores in the throwaway HOME.
  void StartClient(const std::vector<std::string>& more = {}) {
    fs::remove(scratch / "ui.json");
    client.reset();
    std::vector<std::string> arguments{"play",         "--window",
                                       "--server",     "127.0.0.1:" + std::to_string(port),
                                       "--server-key", (scratch / "server.key").string(),
                                       "--ui-state",   (scratch / "ui.json").string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    client = std::make_unique<ChildProcess>(
        KESTROM_BIN, arguments,
        std::map<std::string, std::string>{{"XDG_CONFIG_HOME", (scratch / "config").string()}},
        scratch / ("client-" + std::to_string(++clientStarts) + ".log"));
    window = 0;
    ASSERT_TRUE(Until([&] { return (window = x.FindWindowOf(client->pid())) != 0; }, Limit(20)))
        << client->Log();
  }

  // Polls until `done`; a safety net against a hang, not a timing check.
  static bool Until(const std::function<bool()>& done, Clock::duration limit) {
    const auto giveUp = Clock::now() + limit;
    while (!done()) {
      if (Clock::now() > giveUp) return false;
      std::this_thread::sleep_for(milliseconds(5));
    }
    return true;
  }

  UIState State() const { return UIState::Read(scratch / "ui.json"); }

  bool UntilShown(const std::string& path, Clock::duration limit = Limit(20)) {
    return Until([&] { return State().Shown(path); }, limit);
  }

  // A click where the player would click: the centre of the target's drawn rectangle, once a
  // click there reaches it.
  bool ClickOn(const std::string& path) {
    ShownWidget target;
    const bool reachable = Until(
        [&] {
          const UIState state = State();
          const ShownWidget* found = state.Find(path);
          if (!found || !found->touch || !found->on || !found->top) return false;
          target = *found;
          return true;
        },
        Limit(20));
    if (!reachable) {
      ADD_FAILURE() << "cannot click " << path << ": not shown, not on or covered";
      return false;
    }
    x.Click(window, target.CentreX(), target.CentreY());
    return true;
  }

  // Types into the field at `path` and waits until it shows every character typed (masked ones
  // as a character each).
  bool TypeInto(const std::string& path, const std::string& text) {
    if (!ClickOn(path)) return false;
    const std::size_t shown = CodePoints(State().Text(path));
    const bool typed = x.Type(text, [&] {
      return Until([&] { return CodePoints(State().Text(path)) >= shown + CodePoints(text); },
                   Limit(10));
    });
    if (!typed)
      ADD_FAILURE() << "typing into " << path << " shows \"" << State().Text(path) << "\"";
    return typed;
  }

  // The window's pixels as the X server shows them, kept as the step's screenshot (and as the
  // last one); a blank frame fails the step.
  Picture Shot(const std::string& step) {
    Picture picture = x.Grab(window);
    EXPECT_EQ(picture.width, 1280) << step;
    EXPECT_EQ(picture.height, 720) << step;
    if (picture.width == 0) return picture;
    picture.WritePng((scratch / (step + ".png")).string());
    picture.WritePng((scratch / "last.png").string());
    if (const char* shots = std::getenv("KESTROM_E2E_SHOTS")) {
      fs::create_directories(shots);
      picture.WritePng((fs::path(shots) / (step + ".png")).string());
    }
    EXPECT_GT(ColourCount(picture, 0, 0, picture.width, picture.height), 8u)
        << step << ": a blank frame";
    return picture;
  }

  // The label's glyphs are drawn: its rectangle holds ink.
  void ExpectGlyphs(const Picture& picture, const UIState& state, const std::string& path) {
    const ShownWidget* label = state.Find(path);
    ASSERT_TRUE(label && label->rect && label->text) << path << " shows no label";
    EXPECT_GT(InkIn(picture, *label->rect), 20)
        << path << " (\"" << *label->text << "\") draws no glyphs";
  }

  // The first column of the first row of `sql` with `value` bound to ?1, read from the server's
  // database file beside the running server (read-only; the server's writes are committed).
  std::optional<std::string> Query(const std::string& sql, const std::string& value) {
    sqlite3* db = nullptr;
    std::optional<std::string> first;
    const std::string uri = "file:" + (scratch / "server.sqlite").string() + "?mode=ro";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) ==
        SQLITE_OK) {
      sqlite3_busy_timeout(db, 2000);
      sqlite3_stmt* statement = nullptr;
      if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(statement, 1, value.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(statement) == SQLITE_ROW) {
          const unsigned char* text = sqlite3_column_text(statement, 0);
          first = text ? reinterpret_cast<const char*>(text) : "";
        }
      }
      sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return first;
  }

  long long CountRows(const std::string& sql, const std::string& value) {
    const auto first = Query(sql, value);
    return first ? std::atoll(first->c_str()) : -1;
  }

  // The account's robot as the server stored it, in its JSON wire form.
  nlohmann::json StoredRobot(const std::string& name) {
    const auto text = Query(
        "SELECT robot_json FROM robots JOIN users ON users.id = robots.user_id "
        "WHERE users.username = ?1",
        name);
    nlohmann::json robot =
        text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json::object();
    return robot.is_object() ? robot : nlohmann::json::object();
  }

  // The first shown widget under `prefix/` whose own text `matches`.
  std::string FindUnder(const std::string& prefix,
                        const std::function<bool(const ShownWidget&)>& matches) {
    const UIState state = State();
    for (const ShownWidget& widget : state.widgets) {
      if (widget.path.rfind(prefix + "/", 0) == 0 && matches(widget)) return widget.path;
    }
    return {};
  }

  std::optional<long long> Setting(const std::string& key) const {
    std::ifstream in(scratch / "config/kestrom/settings.json");
    const nlohmann::json settings = nlohmann::json::parse(in, nullptr, false);
    if (!settings.is_object() || !settings.contains(key) || !settings[key].is_number_integer()) {
      return std::nullopt;
    }
    return settings[key].get<long long>();
  }

  // A first run up to the menu: the loading bar to 100 %, the chooser (English), then the
  // registration of kName and its login through the forms.
  void FirstRunToTheMenu() {
    StartClient();
    // The loading bar counts to 100 % and the game scene opens at the first run's chooser.
    int highest = -1;
    bool climbed = true;
    ASSERT_TRUE(Until(
        [&] {
          const UIState state = State();
          const std::string percent = state.Text("Percent");
          if (!percent.empty() && percent.back() == '%') {
            const int now = std::atoi(percent.c_str());
            climbed = climbed && now >= highest;
            highest = std::max(highest, now);
          }
          return state.Shown("UI_Language/English");
        },
        Limit(30)))
        << client->Log();
    EXPECT_EQ(highest, 100);
    EXPECT_TRUE(climbed);
    {
      const UIState chooser = State();
      EXPECT_TRUE(HasCjk(chooser.Text("UI_Language/Title"))) << "a first run starts in Chinese";
      const Picture picture = Shot("1-chooser");
      ExpectGlyphs(picture, chooser, "UI_Language/Title");
    }
    ASSERT_TRUE(ClickOn("UI_Language/English"));
    ASSERT_TRUE(Until([&] { return !HasCjk(State().Text("UI_Language/Title")); }, Limit(10)))
        << "the chooser's own labels switch to English";
    ASSERT_TRUE(ClickOn("UI_Language/Confirm"));
    ASSERT_TRUE(Until([&] { return !State().Shown("UI_Language/Confirm"); }, Limit(10)));
    EXPECT_EQ(Setting("Language"), 2);
    Shot("1-login");

    // Registration of a name with Chinese characters, then its login: the menu.
    ASSERT_TRUE(ClickOn("UI_login/Register"));
    ASSERT_TRUE(TypeInto("UI_register/Username", kName));
    ASSERT_TRUE(TypeInto("UI_register/Password", kPassword));
    ASSERT_TRUE(TypeInto("UI_register/PasswordCheck", kPassword));
    {
      const UIState form = State();
      EXPECT_EQ(form.Text("UI_register/Username"), kName) << "typed by keys through X";
      EXPECT_EQ(form.Text("UI_register/Password").find(kPassword), std::string::npos)
          << "a password is drawn masked";
      Shot("2-register");
    }
    ASSERT_TRUE(ClickOn("UI_register/Register"));
    ASSERT_TRUE(UntilShown("UI_login/Login")) << client->Log();
    if (State().Text("UI_login/Username").empty()) {
      ASSERT_TRUE(TypeInto("UI_login/Username", kName));
    }
    if (State().Text("UI_login/Password").empty()) {
      ASSERT_TRUE(TypeInto("UI_login/Password", kPassword));
    }
    ASSERT_TRUE(ClickOn("UI_login/Login"));
    ASSERT_TRUE(UntilShown("UI_main_menu/Quit")) << client->Log();
  }

  XSession x;
  fs::path scratch;
  std::string serverData;
  int port = 0;
  int serverStarts = 0;
  int clientStarts = 0;
  std::unique_ptr<ChildProcess> server;
  std::unique_ptr<ChildProcess> client;
  unsigned long window = 0;
};

// The player's script against a server whose new accounts are past the tutorial
// (tests/fixtures/e2e/server-data): the menu, the build screen, the AI editor, a battle won at
// the time-out, the shop, the quit, the second start and a lost server.
TEST_F(PlayWindowTest, APlayerBuildsProgramsFightsShopsQuitsIsRememberedAndOutlivesALostServer) {
  serverData = KESTROM_E2E_SERVER_DATA;
  StartServer();
  FirstRunToTheMenu();
  if (HasFatalFailure()) return;
  {
    // Past the tutorial the menu shows its garage buttons and the day's countdown.
    ASSERT_TRUE(
        Until([&] { return !State().Text("UI_main_menu/EnemyRefresh/Time").empty(); }, Limit(10)));
    const UIState menu = State();
    for (const char* button : {"UI_main_menu/GameStart", "UI_main_menu/Gear", "UI_main_menu/AI",
                               "UI_main_menu/Shop", "UI_main_menu/Quit"}) {
      EXPECT_TRUE(menu.Shown(button)) << button;
    }
    EXPECT_FALSE(menu.AnyUnder("UI_Tutorial/Comment")) << "no tutorial past it";
    EXPECT_FALSE(HasCjk(menu.Text("UI_main_menu/Quit/Label"))) << "the labels are English";
    const Picture picture = Shot("2-menu");
    ExpectGlyphs(picture, menu, "UI_main_menu/Quit/Label");
    ExpectGlyphs(picture, menu, "UI_main_menu/EnemyRefresh/Time");
  }

  // The build screen: the spare arm (a hand gun, heavier than the plank) on the left arm; the
  // statistics follow after their half second; leaving stores the robot.
  ASSERT_TRUE(ClickOn("UI_main_menu/Gear"));
  ASSERT_TRUE(ClickOn("UI_weapon/Tabs/ButtonLeft"));
  const std::string spareArm = "UI_weapon/Bag/List/Item2";  // after the two equipped planks
  ASSERT_TRUE(UntilShown(spareArm));
  ASSERT_TRUE(Until([&] { return !State().Text("UI_weapon/Statistics").empty(); }, Limit(10)));
  const std::string statistics = State().Text("UI_weapon/Statistics");
  ASSERT_TRUE(ClickOn(spareArm));
  ASSERT_TRUE(Until([&] { return State().Text("UI_weapon/Statistics") != statistics; }, Limit(10)))
      << "the statistics stay " << statistics;
  {
    const UIState build = State();
    const Picture picture = Shot("3-build");
    ExpectGlyphs(picture, build, "UI_weapon/Statistics");
    // The preview robot is drawn in its colours where the read-out says it stands.
    const ShownRobot* preview = build.Robot("PlayerPreview");
    ASSERT_TRUE(preview && preview->centre) << "the preview robot is not shown";
    EXPECT_GT(ShadesOf(picture, *preview), 40)
        << "at " << (*preview->centre)[0] << ", " << (*preview->centre)[1];
  }
  ASSERT_TRUE(ClickOn("UI_weapon/ButtonExit"));
  ASSERT_TRUE(UntilShown("UI_main_menu/Quit")) << client->Log();

  // The AI editor: rule 1's condition A takes the spare card (my energy above ...) and 20 from
  // its picker; leaving stores both.
  ASSERT_TRUE(ClickOn("UI_main_menu/AI"));
  const std::string board = "UI_AI/Board/AISlot/";
  ASSERT_TRUE(UntilShown(board + "IfCard_1_0/Des"));
  ASSERT_TRUE(ClickOn(board + "If_1_0"));
  const std::string popup = "UI_AI/PanelAIBag/AIBagView/AIBag";
  std::string spareCard;
  ASSERT_TRUE(Until(
      [&] {
        spareCard = FindUnder(popup, [](const ShownWidget& w) {
          return w.text && w.text->find("energy above") != std::string::npos;
        });
        return !spareCard.empty();
      },
      Limit(10)))
      << "the popup lists no energy card";
  ASSERT_TRUE(ClickOn(spareCard.substr(0, spareCard.rfind('/'))));
  ASSERT_TRUE(Until([&] { return !State().AnyUnder(popup); }, Limit(10)));
  ASSERT_TRUE(ClickOn(board + "IfCard_1_0/Set/Pick"));
  const std::string picker = "UI_AI/PanelAIParaBag/AIParaBagView/AIParaBag";
  std::string twenty;
  ASSERT_TRUE(Until(
      [&] {
        twenty = FindUnder(picker, [](const ShownWidget& w) {
          return w.path.ends_with("/Value") && w.text == "20";
        });
        return !twenty.empty();
      },
      Limit(10)));
  ASSERT_TRUE(ClickOn(twenty.substr(0, twenty.rfind('/'))));
  ASSERT_TRUE(Until([&] { return !State().AnyUnder(picker); }, Limit(10)));
  {
    const UIState editor = State();
    const Picture picture = Shot("4-ai");
    ExpectGlyphs(picture, editor, board + "IfCard_1_0/Des");
  }
  ASSERT_TRUE(ClickOn("UI_AI/ButtonExit"));
  ASSERT_TRUE(UntilShown("UI_main_menu/Quit")) << client->Log();

  // The battle: the count, speed 3, the clock, both HP bars and the verdict. The day's first
  // enemy has no rules; the robot as now built wears it down without finishing it, so the
  // clock decides.
  ASSERT_TRUE(ClickOn("UI_main_menu/GameStart"));
  ASSERT_TRUE(Until([&] { return State().AnyUnder("UI_Battle/StartCountDown"); }, Limit(20)))
      << client->Log();
  Shot("5-count");
  const std::string speedOffer = "UI_Battle/TimeScale/Label";
  ASSERT_TRUE(UntilShown(speedOffer));
  const std::string offeredAtFirst = State().Text(speedOffer);
  ASSERT_TRUE(ClickOn("UI_Battle/TimeScale"));
  ASSERT_TRUE(Until([&] { return State().Text(speedOffer) != offeredAtFirst; }, Limit(10)))
      << "the speed button offers the other speed once pressed";
  const std::string clock = "UI_Battle/timer/CountDownTime";
  ASSERT_TRUE(Until([&] { return !State().Text(clock).empty(); }, Limit(20)));
  {
    const UIState battle = State();
    const Picture picture = Shot("5-battle");
    ExpectGlyphs(picture, battle, clock);
    // Both robots' HP bars carry their numbers.
    ExpectGlyphs(picture, battle, "Player1Panel/NumHP");
    ExpectGlyphs(picture, battle, "Player2Panel/NumHP");
    // Both robots are drawn in their side colours where the read-out says they stand.
    int seen = 0;
    for (const ShownRobot& robot : battle.robots) {
      if (!robot.centre) continue;
      ++seen;
      EXPECT_GT(ShadesOf(picture, robot), 20) << robot.path << " is not drawn where it stands";
    }
    EXPECT_EQ(seen, 2) << "both robots in the frame";
  }
  ASSERT_TRUE(UntilShown("UI_gameover/Label", Limit(90))) << client->Log();
  {
    // Won at the time-out: both robots still stand, the player's with more HP.
    const UIState result = State();
    EXPECT_FALSE(result.Text("UI_gameover/Label").empty());
    const int playerHp = std::atoi(result.Text("Player1Panel/NumHP").c_str());
    const int enemyHp = std::atoi(result.Text("Player2Panel/NumHP").c_str());
    EXPECT_GT(enemyHp, 0) << "the enemy was finished before the clock ran out";
    EXPECT_GT(playerHp, enemyHp);
    const Picture picture = Shot("5-result");
    ExpectGlyphs(picture, result, "UI_gameover/Label");
  }
  // "Good" on the review panel sends the win; the reward popup shows what the server paid.
  ASSERT_TRUE(ClickOn("UI_gameover/UI_WinReviewPanel/Good")) << "a win asks for a review";
  const char* const rewards[] = {"UI_GetReward/Gold/Num", "UI_GetReward/Gem/Num",
                                 "UI_GetReward/Part/Name", "UI_GetReward/Card/Name"};
  std::string shownReward;
  ASSERT_TRUE(Until(
      [&] {
        const UIState state = State();
        for (const char* reward : rewards) {
          if (!state.Text(reward).empty()) shownReward = reward;
        }
        return !shownReward.empty();
      },
      Limit(20)))
      << client->Log();
  int rewardGold = -1;
  {
    const UIState reward = State();
    const Picture picture = Shot("5-reward");
    ExpectGlyphs(picture, reward, shownReward);
    ASSERT_EQ(shownReward, "UI_GetReward/Gold/Num") << "the first stage pays gold";
    rewardGold = std::atoi(reward.Text(shownReward).c_str());
  }
  ASSERT_TRUE(ClickOn("UI_GetReward/Leave/ButtonExitBattle"));
  ASSERT_TRUE(UntilShown("UI_main_menu/Quit")) << client->Log();
  EXPECT_GT(rewardGold, 60) << "the reward pays for the part on sale";

  // The shop: the one part on sale costs less than the reward; buying it shows the bought panel,
  // takes its price off the gold label and puts the item in the database.
  ASSERT_TRUE(ClickOn("UI_main_menu/Shop"));
  const std::string buy = "UI_shop/Panels/PanelPart/UIItemShopPart/Buy";
  ASSERT_TRUE(UntilShown(buy)) << client->Log();
  const std::string gold = "UI_shop/Gold";
  ASSERT_TRUE(Until([&] { return !State().Text(gold).empty(); }, Limit(10)));
  EXPECT_EQ(std::atoi(State().Text(gold).c_str()), rewardGold);
  ASSERT_TRUE(ClickOn(buy));
  ASSERT_TRUE(Until([&] { return State().AnyUnder("UI_shop/PartGetPanel"); }, Limit(20)))
      << client->Log();
  ASSERT_TRUE(
      Until([&] { return std::atoi(State().Text(gold).c_str()) == rewardGold - 60; }, Limit(10)))
      << State().Text(gold);
  {
    const UIState bought = State();
    const Picture picture = Shot("6-bought");
    // The gold label is checked in the read-out only: the shop's layout still leaves it under
    // the bought panel's icon.
    ExpectGlyphs(picture, bought, "UI_shop/PartGetPanel/Name");
  }
  ASSERT_TRUE(ClickOn("UI_shop/PartGetPanel/Close"));
  ASSERT_TRUE(ClickOn("UI_shop/Exit"));
  ASSERT_TRUE(UntilShown("UI_main_menu/Quit")) << client->Log();

  // The quit button closes the window with status 0.
  ASSERT_TRUE(ClickOn("UI_main_menu/Quit"));
  EXPECT_EQ(client->WaitExit(Limit(20)), 0) << client->Log();

  // The server holds its database file alone while it runs: stopped by its PID, it shows what
  // each step stored, and a restart serves the same accounts.
  server->Stop();
  EXPECT_EQ(server->WaitExit(seconds(1)), 0) << server->Log();
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM users WHERE username = ?1", kName), 1);
  // The build screen's arm, the AI editor's card and value.
  const nlohmann::json robot = StoredRobot(kName);
  EXPECT_EQ(robot.value("LeftArm", ""), "ArmHandGun") << robot.dump();
  EXPECT_EQ(robot.value("If1", ""), "IfPart_EnergyGreater") << robot.dump();
  EXPECT_EQ(robot.value("If1p", 0), 20) << robot.dump();
  // A new account has no gold: the reward, paid once, less the part's price; the bought part;
  // the day's next enemy issued.
  EXPECT_EQ(CountRows("SELECT gold FROM users WHERE username = ?1", kName), rewardGold - 60);
  EXPECT_EQ(CountRows("SELECT COUNT(*) FROM items JOIN users ON users.id = items.user_id "
                      "WHERE users.username = ?1 AND inventory_type = 1 AND inventory_id = 1",
                      kName),
            1);
  EXPECT_EQ(CountRows("SELECT enemy_today_num FROM users WHERE username = ?1", kName), 2);
  EXPECT_EQ(
      CountRows("SELECT COUNT(*) FROM users WHERE password_hash LIKE '%' || ?1 || '%'", kPassword),
      0)
      << "only a hash of the password is stored";
  StartServer();

  // A second start remembers the name and the password (shown masked) and asks no language.
  StartClient();
  ASSERT_TRUE(UntilShown("UI_login/Login", Limit(30))) << client->Log();
  ASSERT_TRUE(Until([&] { return !State().Text("UI_login/Password").empty(); }, Limit(10)));
  const UIState second = State();
  EXPECT_FALSE(second.Shown("UI_Language") || second.AnyUnder("UI_Language"))
      << "the language is chosen already";
  EXPECT_EQ(second.Text("UI_login/Username"), kName);
  const std::string mask = second.Text("UI_login/Password");
  EXPECT_EQ(mask.find(kPassword), std::string::npos);
  EXPECT_EQ(mask, std::string(std::strlen(kPassword), '*'));
  const Picture picture = Shot("7-second-start");
  ExpectGlyphs(picture, second, "UI_login/Username");

  // A lost server: stopped by its PID, the next request (the remembered login) goes unanswered, and
  // the response watchdog opens the reconnect screen after its 20 s.
  const int servedPort = port;
  server->Stop();
  ASSERT_TRUE(ClickOn("UI_login/Login"));
  ASSERT_TRUE(UntilShown("UI_Reconnect/Reconnect", Limit(40))) << client->Log();
  {
    const UIState lost = State();
    const Picture picture = Shot("8-reconnect");
    ExpectGlyphs(picture, lost, "UI_Reconnect/Text");
  }
  // After a restart on the same port, the reconnect button and a new login resume.
  StartServer(servedPort);
  ASSERT_TRUE(ClickOn("UI_Reconnect/Reconnect"));
  ASSERT_TRUE(UntilShown("UI_login/Login")) << client->Log();
  // The form dials again; a login pressed before the link is up is not sent, so the player
  // (and this test) waits for the server to see the connection.
  ASSERT_TRUE(Until([&] { return server->Log().find("opened") != std::string::npos; }, Limit(20)))
      << server->Log();
  ASSERT_TRUE(ClickOn("UI_login/Login"));
  ASSERT_TRUE(UntilShown("UI_main_menu/Quit", Limit(30))) << client->Log();
  Shot("8-resumed");
  ASSERT_TRUE(ClickOn("UI_main_menu/Quit"));
  EXPECT_EQ(client->WaitExit(Limit(20)), 0) << client->Log();

  for (const fs::path& log : fs::directory_iterator(scratch)) {
    if (log.extension() != ".log") continue;
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(kPassword), std::string::npos) << log << ": the password is logged";
  }
}

// A new player of the shipped server data starts in the tutorial: the menu shows the battle
// button and chapter 1's comment over it; after the comment the arrow points at the battle
// button, and goes with its click.
TEST_F(PlayWindowTest, ANewPlayerSeesChapterOnesCommentAndTheArrowOnTheBattleButton) {
  StartServer();
  FirstRunToTheMenu();
  if (HasFatalFailure()) return;
  // The comment types itself out.
  ASSERT_TRUE(
      Until([&] { return State().Text("UI_Tutorial/Comment/Text").size() > 40; }, Limit(20)));
  {
    const UIState menu = State();
    EXPECT_TRUE(menu.Shown("UI_main_menu/GameStart"));
    EXPECT_FALSE(menu.Shown("UI_main_menu/Gear")) << "the garage waits for the tutorial";
    const Picture picture = Shot("2-tutorial");
    ExpectGlyphs(picture, menu, "UI_Tutorial/Comment/Text");
  }
  ASSERT_TRUE(ClickOn("UI_Tutorial/Comment/Continue"));
  const std::string arrow = "UI_main_menu/GameStart/TutorialArrow/Mark";
  ASSERT_TRUE(UntilShown(arrow, Limit(10)));
  Shot("2-arrow");
  ASSERT_TRUE(ClickOn("UI_main_menu/GameStart"));
  ASSERT_TRUE(Until([&] { return !State().Shown(arrow); }, Limit(10)));
  ASSERT_TRUE(Until([&] { return State().AnyUnder("UI_Battle/StartCountDown"); }, Limit(20)))
      << "the battle button starts the tutorial's battle";
}

// A game scene that cannot be built keeps the player on the loading screen with the reason, and
// the run ends with status 2 rather than 0, as a failed start should.
TEST_F(PlayWindowTest, AGameSceneThatCannotLoadShowsWhyAndEndsWithStatusTwo) {
  const fs::path data = scratch / "data";
  fs::copy(KESTROM_SOURCE_DATA, data, fs::copy_options::recursive);
  std::ofstream(data / "scenes/main.json", std::ios::trunc) << "{";
  StartServer();
  StartClient({"--data", data.string()});
  const std::optional<int> status = client->WaitExit(Limit(30));
  ASSERT_TRUE(status) << client->Log();
  EXPECT_EQ(*status, 2) << client->Log();
  EXPECT_NE(client->Log().find("failed to load"), std::string::npos) << client->Log();
}

}  // namespace
}  // namespace kestrom::e2e
