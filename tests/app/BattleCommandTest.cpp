/*
 * Runs the built command line program as a child process and judges it by exit status and printed
 * text, so the tests see what a user at a shell would see. Kestrom() is the usual way in: it joins
 * a shell command, reads the pipe to its end and returns a Finished. Tables of cases feed the
 * parameterized tests, which damage a throwaway copy of the data set, a list or a check stamp and
 * then look for the reason in the output. The stamp tests depend on order: a first battle writes
 * the stamp, the case changes something, and later battles show whether the stamp was used. The
 * statuses expected are 0 for a finished battle, 2 for a refusal and 3 for a battle that met its
 * time bound. The cache folder is shared through XDG_CACHE_HOME, which the children inherit from
 * this process.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

// What one run left behind. A default one stands for a run that never started, so a test that
// compares the status with 0, 2 or 3 fails on it.
struct Finished {
  // Stays -1 when the pipe could not be opened, and is set to -1 when the program was ended by a
  // signal. An exit status lies between 0 and 255, so the two cannot be confused.
  int status = -1;
  std::string out;  // standard output and standard error, in that order of arrival
};

// Runs the built `kestrom` with `arguments` (trusted test text) and collects what it prints.
// `environment` is prefixed to the command ("NAME=value").
Finished Kestrom(const std::string& arguments, bool withErrors = false,
                 const std::string& environment = "") {
  // The shell splits and unquotes this line, which is how a case can pass an empty argument by
  // writing two single quotes. With an empty `environment` the line merely starts with a space.
  // Without `withErrors` the error stream is thrown away, so `out` can be compared byte for byte
  // or parsed as JSON.
  const std::string command = environment + " " + std::string(KESTROM_BIN) + " " + arguments +
                              (withErrors ? " 2>&1" : " 2>/dev/null");
  Finished run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  std::size_t got = 0;
  // The pipe has to be drained before pclose: a child that fills it blocks until someone reads.
  // Appending by count keeps zero bytes, which appending as a C string would cut at.
  while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
    run.out.append(buffer.data(), got);
  // pclose waits for the child and returns a wait status, not the exit code. On Linux an exit with
  // 3 arrives as 768 (3 times 256), and WEXITSTATUS brings it back to 3.
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return run;
}

// Every battle of this program keeps its check stamps in a cache folder of its own, so that
// tests never share a stamp with each other or with the user.
class OwnCacheFolder : public ::testing::Environment {
 public:
  // Runs once, before the first test. The last argument of setenv overwrites a value the user may
  // have set, and children started later through popen inherit the new one.
  void SetUp() override {
    std::filesystem::create_directories(folder_);
    setenv("XDG_CACHE_HOME", folder_.c_str(), 1);
  }
  // Takes away the stamps of the whole program at once, after the last test, so single tests need
  // not delete theirs.
  void TearDown() override { std::filesystem::remove_all(folder_); }

 private:
  // The random number keeps two runs of this program on one machine out of each other's folder.
  const std::filesystem::path folder_ = std::filesystem::temp_directory_path() /
                                        ("kestrom-cache-" + std::to_string(std::random_device{}()));
};
// Registered while globals are initialized, since googletest must know an environment before it
// starts the tests. Googletest takes ownership and deletes the object, so nothing here may delete
// it. The variable exists only to make the call happen.
[[maybe_unused]] ::testing::Environment* const kOwnCacheFolder =
    ::testing::AddGlobalTestEnvironment(new OwnCacheFolder);

// Where no stamp can be kept: the cache folder would have to be made inside a regular file.
std::string NoCacheFolder() {
  // Made once, on the first call, and reused afterwards. That call has to come from inside a test,
  // when OwnCacheFolder::SetUp has already set the variable and made the folder the file goes
  // into.
  static const std::filesystem::path file = [] {
    const std::filesystem::path made =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the file is on disk before its
    // path is handed out.
    std::ofstream(made) << "x";
    return made;
  }();
  // Meant for the `environment` argument of Kestrom(). A shell prefix applies to that one command
  // only, so it overrides the inherited cache folder without changing it for later runs.
  return "XDG_CACHE_HOME=" + file.string();
}

// The path is glued together from adjacent string literals, so KESTROM_TEST_FIXTURES has to be
// defined as a quoted literal. It touches no other global, which lets the case tables call it
// during static initialization.
std::string Fixture(const std::string& name) {
  return std::string(KESTROM_TEST_FIXTURES "/app/") + name;
}

// Two separate processes are compared, so anything that differs from process to process, such as
// an address or a clock reading that reaches the output, would show up here.
TEST(BattleCommandTest, SameSeedAndRobotsGiveTheSameOutputByteForByte) {
  const Finished first = Kestrom("battle --seed 4 --player level:2 --enemy level:3");
  const Finished second = Kestrom("battle --seed 4 --player level:2 --enemy level:3");
  // Checked before the comparison because two runs that fail alike would also print equal output.
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_EQ(first.out, second.out);
  EXPECT_NE(first.out.find("verdict: Player"), std::string::npos) << first.out;
}

// The reason and the loser may take either value, because the test fixes no seed and checks the
// shape of the result, not who wins.
TEST(BattleCommandTest, JsonNamesTheLoserTheReasonTheTimeAndBothRobots) {
  const Finished run =
      Kestrom("battle --json --player " + Fixture("plank_robot.json") + " --speed 3");
  ASSERT_EQ(run.status, 0) << run.out;
  // With exceptions switched off, text that is not JSON gives a discarded value. is_object() is
  // false for it, so the next line reports the output instead of the test ending in an exception.
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_TRUE(result["loser"] == "Player1" || result["loser"] == "Player2");
  EXPECT_TRUE(result["reason"] == "death" || result["reason"] == "timeout");
  EXPECT_GT(result["time"].get<double>(), 0.0);
  EXPECT_LE(result["time"].get<double>(), 60.1);
  for (const char* side : {"Player1", "Player2"}) {
    EXPECT_TRUE(result[side]["hp"].is_number());
    EXPECT_TRUE(result[side]["mp"].is_number());
  }
}

// Drawing needs a display; the refusal comes before anything is drawn, with a way out.
TEST(BattleCommandTest, DrawingWithoutADisplayIsRefusedWithAHint) {
  for (const char* drawing : {"--window", "--screenshot unused.png"}) {
    SCOPED_TRACE(drawing);
    // `env -u` takes both display variables out of the child's environment only. Both must go,
    // since either one could point to a display on a desktop machine.
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY " + std::string(KESTROM_BIN) +
                                " battle --max-seconds 1 " + drawing + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    std::array<char, 4096> buffer{};
    std::size_t got = 0;
    while ((got = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), got);
    const int raw = pclose(pipe);
    // The same decoding as in Kestrom(): a child ended by a signal gives -1 and so cannot pass for
    // the refusal.
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2) << out;
    EXPECT_NE(out.find("no display"), std::string::npos) << out;
    EXPECT_NE(out.find("xvfb-run"), std::string::npos) << out;
  }
}

// A headless battle pays for what it runs: the window's, the sound server's, the desktop's and
// the keyring's libraries stay unloaded (the loader lists every object it maps under LD_DEBUG).
TEST(BattleCommandTest, AHeadlessBattleMapsNoWindowOrDesktopLibrary) {
  // The loader writes its LD_DEBUG listing to the error stream, so this run has to capture both
  // streams. One second is too short for a verdict, hence status 3 below.
  const Finished run = Kestrom("battle --json --max-seconds 1", true, "LD_DEBUG=files");
  EXPECT_EQ(run.status, 3) << run.out;
  // The searches below pass when a name is absent, which an empty listing would satisfy too.
  // Finding the C library first proves that the listing was really captured.
  ASSERT_NE(run.out.find("file=libc.so"), std::string::npos) << "the loader listed nothing";
  for (const char* library : {"libSDL2", "libX11", "libwayland", "libpulse", "libasound", "libglib",
                              "libgio", "libsecret", "libepoxy", "kestrom-window"}) {
    EXPECT_EQ(run.out.find(library), std::string::npos) << library << " was mapped";
  }
}

// Status 3 tells a script that the battle was cut off, apart from 0 for a verdict and 2 for a
// refusal. The JSON is still printed, with a null loser.
TEST(BattleCommandTest, ReachingTheBoundWithoutAVerdictIsUnfinished) {
  const Finished run = Kestrom("battle --json --max-seconds 2");
  EXPECT_EQ(run.status, 3);
  const auto result = nlohmann::json::parse(run.out, nullptr, false);
  ASSERT_TRUE(result.is_object()) << run.out;
  EXPECT_EQ(result["reason"], "unfinished");
  EXPECT_TRUE(result["loser"].is_null());
}

// Every speed-up must leave the game's results alone: the recorded outputs of a table of seeds
// and level designs are replayed and compared byte for byte.
TEST(BattleCommandTest, RecordedBattlesPrintExactlyTheirRecordedLines) {
  // Each recorded line holds the arguments, one tab and the exact JSON line expected. Blank lines
  // and lines that start with # are skipped.
  std::ifstream table(Fixture("battle_outputs.txt"));
  ASSERT_TRUE(table) << "missing battle_outputs.txt";
  int replayed = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line.front() == '#') continue;
    const auto tab = line.find('\t');
    ASSERT_NE(tab, std::string::npos) << line;
    // What stands before the first tab goes to the shell as it is, so a record may hold several
    // options.
    const std::string arguments = line.substr(0, tab);
    // Once built whole and checked, once on the stamp the first battle left.
    const Finished whole = Kestrom("battle --json " + arguments, false, NoCacheFolder());
    // getline drops the newline, so it is put back for the comparison. Comparing the whole output
    // also proves that nothing else was printed besides the one line.
    EXPECT_EQ(whole.out, line.substr(tab + 1) + "\n") << arguments;
    const Finished run = Kestrom("battle --json " + arguments);
    EXPECT_EQ(run.out, line.substr(tab + 1) + "\n") << arguments;
    ++replayed;
  }
  // A table with nothing but comments would otherwise pass without a single battle.
  EXPECT_GT(replayed, 0);
}

// Each stage's hazards are laid and fought on, and a seed still gives the same bytes.
TEST(BattleCommandTest, EveryEnvironmentFightsOnItsHazardsTheSameForASeed) {
  // The stages 0 to 5 are tried in one test. The number is printed with a failure, because the
  // loop goes on after a failed EXPECT.
  for (int environment = 0; environment <= 5; ++environment) {
    const std::string arguments = "battle --json --seed 3 --max-seconds 20 --environment " +
                                  std::to_string(environment) + " --player level:4 --enemy level:5";
    const Finished first = Kestrom(arguments);
    const Finished second = Kestrom(arguments);
    // Both 0 and 3 are fine here: within 20 seconds a battle may or may not reach a verdict. Only
    // the refusal is ruled out, for instance because a hazard could not be built.
    EXPECT_NE(first.status, 2) << environment << ": " << first.out;
    EXPECT_TRUE(nlohmann::json::parse(first.out, nullptr, false).is_object()) << first.out;
    EXPECT_EQ(first.out, second.out) << environment;
  }
}

// One command line that must be refused. `arguments` follows the word battle and passes through
// the shell, so quoting in it counts.
struct BadInput {
  std::string arguments;
  std::string named;  // what the error line must mention
};

// Holds nothing of its own; it only ties the table below to the test.
class BattleCommandBadInputTest : public ::testing::TestWithParam<BadInput> {};

// Besides the status and the reason, the test asks that no verdict was printed, so a refusal
// cannot come after a battle that was fought anyway.
TEST_P(BattleCommandBadInputTest, IsRefusedWithStatusTwoAndAReason) {
  const BadInput c = GetParam();
  // The reason may arrive on the error stream, so both streams are collected.
  const Finished run = Kestrom("battle " + c.arguments, true);
  EXPECT_EQ(run.status, 2) << run.out;
  EXPECT_NE(run.out.find(c.named), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find("verdict"), std::string::npos);
}

// The seeds probe the edges of the number parser: 18446744073709551616 is 2 to the power 64, one
// more than an unsigned 64-bit integer holds, 010 has a leading zero, and a pair of single quotes
// reaches the program as an empty argument. For the time bound, 1e999 is written like a number but
// is too large for a double, so it has to be refused just like inf. Most cases name the file or
// option in the expected text, so that a refusal for some other reason does not pass.
INSTANTIATE_TEST_SUITE_P(
    Robots, BattleCommandBadInputTest,
    ::testing::Values(
        BadInput{"--player " + Fixture("not_json.json"), "not_json.json: not a Robot"},
        BadInput{"--enemy " + Fixture("not_a_robot.json"), "not_a_robot.json: not a Robot"},
        BadInput{"--player " + Fixture("unknown_part.json"), "NoSuchArm"},
        BadInput{"--player " + Fixture("missing_leg.json"), "required part Leg"},
        BadInput{"--player " + Fixture("path_card.json"), "rule 1 action 2"},
        BadInput{"--player " + Fixture("no_such_file.json"), "no_such_file.json: cannot read"},
        BadInput{"--enemy level:99", "level:99: no such level"},
        BadInput{"--player " + Fixture("wrong_kind_body.json"),
                 "Body names \"Robot_Player2\", which is no body"},
        BadInput{"--player " + Fixture("wrong_kind_condition.json"),
                 "rule 2 condition A names \"ThenPart_MoveForward\", which is no condition card"},
        BadInput{"--seed -1", "--seed: must be a decimal integer"},
        BadInput{"--seed 18446744073709551616", "--seed: must be a decimal integer"},
        BadInput{"--seed 010", "--seed: must be a decimal integer"},
        BadInput{"--seed ''", "--seed: must be a decimal integer"},
        BadInput{"--environment ''", "--environment: must be a decimal integer"},
        BadInput{"--speed 1e9", "--speed: must be 1 or 3, not \"1e9\""},
        BadInput{"--data /nonexistent/kestrom", "\"/nonexistent/kestrom\" holds no data set"},
        BadInput{"--enemy level:x1", "level:x1"}, BadInput{"--speed 2", "--speed"},
        BadInput{"--max-seconds -1", "--max-seconds"},
        BadInput{"--max-seconds inf", "--max-seconds: must be a finite number of seconds"},
        BadInput{"--max-seconds 1e999", "--max-seconds: must be a finite number of seconds"}));

// An error line that quotes outside text must stay readable, so the name is shown by its start and
// its length instead of in full.
TEST(BattleCommandTest, ALongNameFromOutsideIsCutInTheErrorLine) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("kestrom-long-" + std::to_string(std::random_device{}()) + ".json");
  // The pieces join to one valid Robot description whose LeftArm is a million letters long. The
  // file is complete when the statement ends, because the temporary stream closes there.
  std::ofstream(file) << R"({"Body": "Body_1", "LeftArm": ")" << std::string(1000000, 'A')
                      << R"(", "RightArm": "Weapon_Plank", "Leg": "Leg_1"})";
  const Finished run = Kestrom("battle --player " + file.string(), true);
  // Removed before the checks, so that a failed one leaves no file behind.
  std::filesystem::remove(file);
  EXPECT_EQ(run.status, 2);
  // The failure message is cut to 300 characters as well, or a regression would flood the log with
  // the million letters.
  EXPECT_NE(run.out.find("LeftArm names \"AAAA"), std::string::npos) << run.out.substr(0, 300);
  EXPECT_NE(run.out.find("(1000000 bytes)"), std::string::npos) << run.out.substr(0, 300);
  // The actual proof of the cut: fewer than 1000 bytes in all, though the name alone has 1000000.
  EXPECT_LT(run.out.size(), 1000u);
}

// A copy of the data set, damaged by each case, given with --data or $KESTROM_DATA.
struct DamagedData {
  // Becomes the last part of the test's name, so it has to be unique in its table and made of
  // letters, digits or underscores.
  const char* name;
  // Gets the root of the copy and may change anything below it. It runs once, before the first
  // battle of the case.
  std::function<void(const std::filesystem::path&)> damage;
  std::string arguments;
  // 2 where the damage must stop the battle, 3 where it must not and the short time bound ends it.
  int status;
  std::string named;  // what the output must mention
};

// Googletest builds a new fixture for each case, so each one starts from an undamaged copy and
// cases cannot affect one another.
class BattleCommandDamagedDataTest : public ::testing::TestWithParam<DamagedData> {
 protected:
  // `folder` is declared further down but is already set here, because members are initialized
  // before the constructor's body runs.
  BattleCommandDamagedDataTest() {
    std::filesystem::copy(KESTROM_DATA_DIR, folder, std::filesystem::copy_options::recursive);
  }
  // Runs after a failed assertion too, so the copy of the data set does not stay in the temporary
  // directory.
  ~BattleCommandDamagedDataTest() override { std::filesystem::remove_all(folder); }

  // The copy must not exist beforehand, as files already there would make the copying fail. The
  // random number sees to that.
  const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                       ("kestrom-data-" + std::to_string(std::random_device{}()));
};

// The same damaged folder is fought from twice, first named by the option and then by the
// variable. The second run is compared by status only, since the first has already checked the
// reason.
TEST_P(BattleCommandDamagedDataTest, EndsWithAReasonNeverASilentFight) {
  const DamagedData& c = GetParam();
  c.damage(folder);
  // Three seconds are enough to show that a battle started, and they keep the cases that survive
  // their damage short.
  const Finished run =
      Kestrom("battle --max-seconds 3 --data " + folder.string() + " " + c.arguments, true);
  EXPECT_EQ(run.status, c.status) << run.out;
  EXPECT_NE(run.out.find(c.named), std::string::npos) << run.out;
  // The environment variable names the folder just as well.
  const Finished byVariable =
      Kestrom("battle --max-seconds 3 " + c.arguments, true, "KESTROM_DATA=" + folder.string());
  EXPECT_EQ(byVariable.status, c.status) << byVariable.out;
}

// Wraps the library call as a void function. A file that is already gone is not an error, and a
// folder goes only if it is empty.
void Remove(const std::filesystem::path& file) {
  std::filesystem::remove(file);
}

// Rewrites a JSON file of the copy through `edit`.
void EditJson(const std::filesystem::path& file, const std::function<void(nlohmann::json&)>& edit) {
  // The old text is fully read and its stream closed before the file is opened again for writing,
  // which empties it. The result is compact and its keys are sorted, because nlohmann::json keeps
  // objects in key order, so only the meaning of the file survives and not its layout. A file that
  // is not JSON throws here.
  nlohmann::json document;
  std::ifstream(file) >> document;
  edit(document);
  std::ofstream(file) << document.dump();
}

// The first component of a template's root of that type, to spoil one of its fields.
nlohmann::json& Fields(nlohmann::json& document, const std::string& type) {
  // Returns a reference into `document`, so an assignment by the caller changes the document that
  // EditJson() then writes. Only the root's own components are searched, not those of its
  // children.
  for (auto& component : document["components"]) {
    if (component["type"] == type) return component["fields"];
  }
  // Marks the test as failed without stopping it. The caller still needs something to write to, so
  // it gets a static null value that belongs to no document.
  ADD_FAILURE() << "no component " << type;
  static nlohmann::json none;
  return none;
}

// Works in both directions: a smaller size cuts the file, and a larger one extends it with zero
// bytes, which is how the oversize cases are made.
void Truncate(const std::filesystem::path& file, std::uintmax_t bytes) {
  std::filesystem::resize_file(file, bytes);
}

// A root object of main.json goes.
void DropSceneObject(const std::filesystem::path& data, const std::string& name) {
  // The file is a list of root objects, and dropping one takes its whole subtree along. remove_if
  // only moves the kept roots to the front; erase then cuts off the tail.
  EditJson(data / "scenes/main.json", [&](nlohmann::json& roots) {
    roots.erase(std::remove_if(roots.begin(), roots.end(),
                               [&](const nlohmann::json& root) {
                                 // The empty default lets a root without a name stay, where
                                 // indexing would add an empty entry or throw.
                                 return root.value("name", std::string()) == name;
                               }),
                roots.end());
  });
}

// Far past any data file and past the cap; sparse, so it costs no disk.
constexpr std::uintmax_t kOversize = std::uintmax_t{17} << 20;

// Each case gives a name, the damage, further arguments, the status and the text to find. Level
// files count from 1 and level arguments from 0, so Level_01.json is level:0. For the oversize
// files, 17 shifted left by 20 is 17825792 bytes, the figure the expected text quotes, just above
// the 16 MiB cap of 16777216.
INSTANTIATE_TEST_SUITE_P(
    Folders, BattleCommandDamagedDataTest,
    ::testing::Values(
        DamagedData{"BrokenLevel",
                    [](const auto& d) { std::ofstream(d / "levels/Level_01.json") << "{ nope"; },
                    "--player level:0", 2, "Level_01.json: malformed JSON"},
        DamagedData{"LevelIsAFolder",
                    [](const auto& d) {
                      // The file has to go first, since a folder cannot be created under a name
                      // that a regular file holds.
                      Remove(d / "levels/Level_01.json");
                      std::filesystem::create_directory(d / "levels/Level_01.json");
                    },
                    "--player level:0", 2, "Level_01.json"},
        DamagedData{"MissingLevelKeepsTheOthersNumbers",
                    [](const auto& d) { Remove(d / "levels/Level_01.json"); }, "--player level:0",
                    2, "level:0: no such level"},
        DamagedData{"MissingFirstLevelLeavesLevelTenAsItWas",
                    [](const auto& d) { Remove(d / "levels/Level_01.json"); },
                    "--player level:1 --enemy level:10", 3, "Player2: hp 220.00"},
        DamagedData{"MissingBodyTemplate",
                    [](const auto& d) { Remove(d / "templates/Body_1.json"); }, "--player level:0",
                    2, "the required part Body has no template"},
        DamagedData{"MissingHazardTemplate",
                    [](const auto& d) { Remove(d / "templates/MineBullet.json"); },
                    "--environment 1", 2, "MineBullet"},
        DamagedData{"MissingArena", [](const auto& d) { Remove(d / "templates/Arena.json"); }, "",
                    2, "templates/Arena.json is missing or broken"},
        DamagedData{"BrokenArena",
                    [](const auto& d) { std::ofstream(d / "templates/Arena.json") << "[1, 2"; }, "",
                    2, "templates/Arena.json is missing or broken"},
        DamagedData{"ButtonBoundToAMissingOperation",
                    [](const auto& d) {
                      const auto file = d / "templates/screens/UI_Battle.json";
                      std::stringstream text;
                      text << std::ifstream(file).rdbuf();
                      std::string json = text.str();
                      // The 17 characters replaced are the 15 letters of the operation and its two
                      // quotes. Including the quotes keeps longer names that contain this one out
                      // of the match. If the text is not found, replace throws, so the case cannot
                      // run on undamaged data.
                      json.replace(json.find("\"ChangeTimeScale\""), 17, "\"ChangeTimeScal\"");
                      std::ofstream(file) << json;
                    },
                    "", 2, "for operation \"ChangeTimeScal\" does not resolve"},
        DamagedData{"ButtonPastTheScreenEdge",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_Battle.json", [](nlohmann::json& screen) {
                        for (auto& child : screen["children"]) {
                          if (child["name"] == "TimeScale") child["position"][0] = 600;
                        }
                      });
                    },
                    "", 2, "\"UI Root/UI_Battle/TimeScale\" reaches past the 1280x720 screen"},
        DamagedData{"PopupOverButtonsWithoutAModal",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_main_menu.json", [](nlohmann::json& menu) {
                        for (auto& child : menu["children"]) {
                          // Only the panel's own components are emptied. Its children, Confirm
                          // among them, stay in place and now share their area with a button of
                          // the menu behind.
                          if (child["name"] == "OpenArenaPanel")
                            child["components"] = nlohmann::json::array();
                        }
                      });
                    },
                    "", 2,
                    "\"UI Root/UI_main_menu/ArenaCreate\" and "
                    "\"UI Root/UI_main_menu/OpenArenaPanel/Confirm\" overlap"},
        // A screen a player can open but not leave.
        DamagedData{"ScreenWithoutAWayBack",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_Handbook.json", [](nlohmann::json& book) {
                        auto& children = book["children"];
                        for (auto it = children.begin(); it != children.end(); ++it) {
                          if ((*it)["name"] == "Exit") {
                            children.erase(it);
                            // erase invalidates the iterator, so the loop has to end here instead
                            // of moving on.
                            break;
                          }
                        }
                      });
                    },
                    "", 2,
                    "offer no way back (a shown button that closes, leaves or quits): "
                    "\"UI Root/UI_Handbook\""},
        // A way back that the screen keeps hidden is none.
        DamagedData{"WayBackOnlyOnAHiddenWidget",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_Reconnect.json", [](nlohmann::json& s) {
                        for (auto& child : s["children"]) {
                          // The button still exists and is still bound; it is merely not shown. A
                          // check that only counted buttons would miss this.
                          if (child["name"] == "Reconnect") child["active"] = false;
                        }
                      });
                    },
                    "", 2, "\"UI Root/UI_Reconnect\""},
        DamagedData{
            "ServerTestInThePlayersScene",
            [](const auto& d) {
              EditJson(d / "scenes/main.json", [](nlohmann::json& roots) {
                // In these nested braces a list of name and value pairs becomes a JSON object, and
                // one more pair of braces around it makes a list. `components` is therefore a list
                // with one object in it.
                roots.push_back({{"name", "Probe"}, {"components", {{{"type", "ServerTest"}}}}});
              });
            },
            "", 2, "\"Probe\" carries ServerTest"},
        DamagedData{"DeveloperButtonInThePlayersScene",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_main_menu.json", [](nlohmann::json& menu) {
                        // The button is complete, with a collider, a target and a message, so that
                        // the refusal can be put down to the operation it calls and not to a
                        // missing piece.
                        menu["children"].push_back(
                            {{"name", "CopyLevel"},
                             {"position", {-620, -340, 0}},
                             {"components",
                              {{{"type", "UICollider"}, {"fields", {{"size", {20, 20, 0}}}}},
                               {{"type", "UIButton"},
                                {"fields",
                                 {{"clickTarget", "/PlayerManager"},
                                  {"clickMessage", "CheatCopyLevel"}}}}}}});
                      });
                    },
                    "", 2,
                    "\"UI Root/UI_main_menu/CopyLevel\" is bound to the developer operation "
                    "CheatCopyLevel"},
        DamagedData{"SymlinkLoopInTemplates",
                    [](const auto& d) {
                      // The link points to its own name in its own folder, so following it never
                      // ends and the system refuses to open it. No part of the battle needs this
                      // template, so the file is reported and the battle goes on to its time
                      // bound, status 3.
                      std::filesystem::create_symlink("Loop.json", d / "templates/Loop.json");
                    },
                    "", 3, "Loop.json cannot be read"},
        DamagedData{"SymlinkLoopInLevels",
                    [](const auto& d) {
                      // The same kind of loop, but here the battle asks for the file: level:11 is
                      // Level_12.json, so the run is refused.
                      std::filesystem::create_symlink("Level_12.json", d / "levels/Level_12.json");
                    },
                    "--enemy level:11", 2, "Level_12.json"},
        // A template that is there but cannot be built stops the battle like a missing one.
        DamagedData{"TruncatedBodyTemplate",
                    [](const auto& d) { Truncate(d / "templates/Body_1.json", 40); }, "", 2,
                    "Body_1.json: malformed JSON"},
        DamagedData{"NotANumberInTheEnemysGun",
                    [](const auto& d) {
                      // NaN is no JSON value, so this fails while parsing, before a check of the
                      // damage field could see it.
                      std::ofstream(d / "templates/ArmGun.json")
                          << R"({"name": "ArmGun", "components": [{"type": "ArmGun", )"
                          << R"("fields": {"damage": NaN}}]})";
                    },
                    "", 2, "ArmGun.json: malformed JSON"},
        DamagedData{"NestedTooDeep",
                    [](const auto& d) {
                      // Opens 100 lists inside one another and closes them all again. The text is
                      // well formed, so only the limit on depth can refuse it.
                      std::ofstream(d / "templates/Leg_1.json")
                          << R"({"name": "Leg_1", "children": )" << std::string(100, '[')
                          << std::string(100, ']') << "}";
                    },
                    "", 2, "Leg_1.json: JSON nested deeper"},
        DamagedData{"ComponentsNotAList",
                    [](const auto& d) {
                      EditJson(d / "templates/Body_1.json", [](auto& t) {
                        // A list of one name and value pair turns into an object, {"CoreSystem":
                        // 1}, which is valid JSON of the wrong shape.
                        t["components"] = {{"CoreSystem", 1}};
                      });
                    },
                    "", 2, "Body_1.json: \"components\" of \"Body_1\" is not a list"},
        // Values their fields cannot mean, in a part and in what a part fires.
        DamagedData{"NegativeDamage",
                    [](const auto& d) {
                      EditJson(d / "templates/ArmGun.json",
                               [](auto& t) { Fields(t, "ArmGun")["damage"] = -50; });
                    },
                    "", 2, "ArmGun.damage is -50; it cannot be negative"},
        DamagedData{"NegativeCost",
                    [](const auto& d) {
                      EditJson(d / "templates/ArmGun.json",
                               [](auto& t) { Fields(t, "ArmGun")["mpCost"] = -5; });
                    },
                    "", 2, "ArmGun.mpCost is -5; it cannot be negative"},
        DamagedData{"NegativeDamageOfWhatTheGunFires",
                    [](const auto& d) {
                      // The fault sits in the projectile's template and not in the gun's, so the
                      // check has to follow what a part fires.
                      EditJson(d / "templates/Bullet.json",
                               [](auto& t) { Fields(t, "Bullet")["damage"] = -1.5; });
                    },
                    "", 2, "Bullet.damage is -1.5; it cannot be negative"},
        DamagedData{"ZeroInterval",
                    [](const auto& d) {
                      // Zero is not negative, so this needs a rule of its own: an interval has to
                      // be greater than zero.
                      EditJson(d / "templates/ArmGun.json",
                               [](auto& t) { Fields(t, "ArmGun")["attackRate"] = 0; });
                    },
                    "", 2, "ArmGun.attackRate is 0; an interval must be above 0"},
        DamagedData{"BeyondAFloat",
                    [](const auto& d) {
                      // 1e39 fits a double but not a float, whose largest value is about 3.4e38.
                      // It parses without complaint and would turn into infinity when narrowed.
                      EditJson(d / "templates/ArmGun.json",
                               [](auto& t) { Fields(t, "ArmGun")["mass"] = 1e39; });
                    },
                    "", 2, "ArmGun.mass is 1e+39, which is not a finite 32-bit number"},
        // What the battle flow reaches in the scene.
        DamagedData{"NoProjectileRegistry",
                    [](const auto& d) { DropSceneObject(d, "BulletManager"); }, "", 2,
                    "PlayerManager.bulletManager (an object with a BulletManager)"},
        DamagedData{"NoCatalogueHolder", [](const auto& d) { DropSceneObject(d, "DataBase"); }, "",
                    2, "PlayerManager.dataBase (an object with a DataBase)"},
        // A broken catalogue is named with what is wrong with it.
        DamagedData{"TruncatedCatalogue",
                    [](const auto& d) { Truncate(d / "catalogue.json", 300); }, "", 2,
                    "catalogue.json: malformed JSON"},
        DamagedData{"EmptyCatalogue", [](const auto& d) { Truncate(d / "catalogue.json", 0); }, "",
                    2, "catalogue.json: malformed JSON"},
        DamagedData{"CatalogueIsAFolder",
                    [](const auto& d) {
                      Remove(d / "catalogue.json");
                      // The path exists, so a test for existence alone would accept it; the
                      // program has to look at the kind of file.
                      std::filesystem::create_directory(d / "catalogue.json");
                    },
                    "", 2, "catalogue.json: is not a regular file"},
        DamagedData{"CatalogueWithoutArms",
                    [](const auto& d) {
                      EditJson(d / "catalogue.json", [](auto& c) { c.erase("allArm"); });
                    },
                    "", 2, "catalogue.json: it has no \"allArm\""},
        // Oversize files are refused before they are read.
        DamagedData{
            "OversizeLevel", [](const auto& d) { Truncate(d / "levels/Level_01.json", kOversize); },
            "--player level:0", 2, "Level_01.json: is 17825792 bytes, larger than the 16 MiB"},
        DamagedData{"OversizeTemplate",
                    [](const auto& d) { Truncate(d / "templates/ArmGun.json", kOversize); }, "", 2,
                    "ArmGun.json: is 17825792 bytes, larger than the 16 MiB"}),
    [](const auto& info) { return std::string(info.param.name); });

// A clean copy of the data set whose battles keep a check stamp; each case changes the copy or
// the stamp after the first battle.
class BattleCheckStampTest : public ::testing::Test {
 protected:
  // Each test works on its own copy, and with it on its own stamp, because a stamp names the data
  // folder it was made for.
  BattleCheckStampTest() {
    std::filesystem::copy(KESTROM_DATA_DIR, folder, std::filesystem::copy_options::recursive);
  }
  // Removes the copy only. The stamp lies in the cache folder and goes with that at the end of the
  // program.
  ~BattleCheckStampTest() override { std::filesystem::remove_all(folder); }

  // Both streams are collected, so `out` may hold lines besides the result; ResultLine() picks the
  // JSON out. `more` comes last on the command line, for options such as --debug.
  Finished Battle(const std::string& more = "") const {
    return Kestrom("battle --json --data " + folder.string() + " " + more, true);
  }
  // The stamp kept for this copy; empty when there is none.
  std::filesystem::path Stamp() const {
    // Read from this process's environment, the same value the children inherit, so both look in
    // the same place.
    const std::filesystem::path cache =
        std::filesystem::path(std::getenv("XDG_CACHE_HOME")) / "kestrom";
    // The forms that take an error code do not throw. Before the first stamp is written the folder
    // may not exist, and the loop then simply does not run.
    std::error_code error;
    for (std::filesystem::directory_iterator it(cache, error), end; !error && it != end;
         it.increment(error)) {
      std::stringstream text;
      text << std::ifstream(it->path()).rdbuf();
      // The newlines on both sides make the whole line match. Without the last one, a folder
      // ending in 12 would also match the stamp of one ending in 123.
      if (text.str().find("\ndata " + folder.string() + "\n") != std::string::npos)
        return it->path();
    }
    return {};
  }

  // The random name also keeps a stamp left by an earlier test from matching this copy.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("kestrom-stamped-" + std::to_string(std::random_device{}()));
};

// The battle's JSON result among the lines a run printed.
std::string ResultLine(const std::string& out) {
  // Takes the first line that starts with a brace and returns an empty string if there is none.
  // Callers that compare two results should make sure that one is not empty, as two empty strings
  // are equal.
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) {
    if (!line.empty() && line.front() == '{') return line;
  }
  return {};
}

// A plain search in the collected output, case sensitive and across lines.
bool Says(const Finished& run, const std::string& text) {
  return run.out.find(text) != std::string::npos;
}

// The debug lines tell which path each run took, and the result lines prove that the path makes no
// difference to the fight.
TEST_F(BattleCheckStampTest, TheSecondBattleTakesTheStampedPathAndFightsTheSame) {
  const Finished first = Battle("--debug");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(Says(first, "is built whole and checked: no stamp")) << first.out;
  ASSERT_FALSE(Stamp().empty());
  const Finished second = Battle("--debug");
  EXPECT_EQ(second.status, 0) << second.out;
  EXPECT_TRUE(Says(second, "the check stamp of " + folder.string() + " holds")) << second.out;
  // Guards the comparison below, which two runs without a result line would also pass.
  ASSERT_FALSE(ResultLine(first.out).empty()) << first.out;
  // Only the result is compared, since the debug lines of the two runs differ on purpose.
  EXPECT_EQ(ResultLine(second.out), ResultLine(first.out));
}

// Where the cache folder cannot be made, every battle is built whole, silently.
TEST_F(BattleCheckStampTest, AnUnwritableCacheFolderOnlyCostsSpeed) {
  // This run has a usable cache folder and supplies the output to compare with. The runs below
  // look for their stamp elsewhere, so the one written here does not help them.
  const Finished stamped = Battle();
  // The second round shows that the first left nothing behind that would change a later run.
  for (int run = 0; run < 2; ++run) {
    const Finished unstamped =
        Kestrom("battle --json --data " + folder.string(), true, NoCacheFolder());
    EXPECT_EQ(unstamped.status, 0);
    EXPECT_EQ(unstamped.out, stamped.out);  // nothing on the error stream
  }
}

// A stamp is outside input: whatever is wrong with it, the scene is built whole and checked,
// and a good stamp takes its place.
struct SpoiltStamp {
  // Used as the test's name suffix, under the same limits as in the other tables.
  const char* name;
  // Changes the stamp's text in place; the test then writes it back to the same file.
  std::function<void(std::string&)> spoil;
};

// The base is a plain fixture that TEST_F also uses, so the parameter comes in through
// WithParamInterface and not through TestWithParam.
class BattleSpoiltStampTest : public BattleCheckStampTest,
                              public ::testing::WithParamInterface<SpoiltStamp> {};

// Returns nothing because the ASSERT macros leave a function with a bare return. That ends this
// helper only, while the calling test goes on with the text unchanged and the failure recorded.
void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
}

// The stamp with the line that starts with `prefix` put as `line`.
void ReplaceLine(std::string& text, const std::string& prefix, const std::string& line) {
  // The prefix has to follow a newline, so text in the middle of a line does not match, and
  // neither does the first line of the stamp.
  const std::size_t at = text.find("\n" + prefix);
  ASSERT_NE(at, std::string::npos) << prefix;
  // Replaces from the character after the first newline up to the next one, which stays. In
  // "a\nprogram 9\nb" the newlines are at 1 and 11, so 11 - 1 - 1 = 9 characters go, exactly
  // "program 9".
  text.replace(at + 1, text.find('\n', at + 1) - at - 1, line);
}

// Three battles: the first writes a good stamp, the second meets the spoilt one and must fight the
// same without it, and the third must find a good stamp again.
TEST_P(BattleSpoiltStampTest, IsRefusedAndTheSceneIsCheckedWhole) {
  const Finished first = Battle();
  ASSERT_EQ(first.status, 0) << first.out;
  const std::filesystem::path stamp = Stamp();
  ASSERT_FALSE(stamp.empty());
  std::stringstream text;
  text << std::ifstream(stamp).rdbuf();
  std::string spoilt = text.str();
  GetParam().spoil(spoilt);
  // Binary mode and truncation put exactly the spoilt bytes in the file. The stream closes at the
  // end of the statement, before the next battle reads it.
  std::ofstream(stamp, std::ios::trunc | std::ios::binary) << spoilt;

  const Finished refused = Battle("--debug");
  EXPECT_EQ(refused.status, 0) << refused.out;
  EXPECT_TRUE(Says(refused, "is built whole and checked")) << refused.out;
  EXPECT_EQ(ResultLine(refused.out), ResultLine(first.out));
  // Proves the repair: the refused stamp was replaced during the battle before, so this one can
  // use it.
  EXPECT_TRUE(Says(Battle("--debug"), "holds"));
}

// The cases go from damage to the bytes to stamps that are well formed but belong to something
// else. The garbage is built with an explicit length of 4 because it contains a zero byte, which
// would end a plain literal. The wrong count comes from putting a 1 before the number, so that 57
// would turn into 157.
INSTANTIATE_TEST_SUITE_P(
    Stamps, BattleSpoiltStampTest,
    ::testing::Values(
        SpoiltStamp{"Empty", [](std::string& s) { s.clear(); }},
        SpoiltStamp{"CutShort", [](std::string& s) { s.resize(s.size() / 2); }},
        SpoiltStamp{"WithoutItsEnd", [](std::string& s) { s.resize(s.rfind("end ")); }},
        SpoiltStamp{"Garbage", [](std::string& s) { s = std::string("\x7f\0\xff\n", 4) + s; }},
        SpoiltStamp{"FarTooLarge", [](std::string& s) { s.append(std::size_t{2} << 20, ' '); }},
        SpoiltStamp{"AnOlderVersion",
                    [](std::string& s) { ReplaceFirst(s, "check stamp 2\n", "check stamp 1\n"); }},
        SpoiltStamp{"AnotherBuild",
                    [](std::string& s) { ReplaceLine(s, "program ", "program 1 2 3 4"); }},
        SpoiltStamp{"AnotherDataFolder",
                    [](std::string& s) { ReplaceFirst(s, "\ndata /", "\ndata /elsewhere/"); }},
        SpoiltStamp{"AWrongCount", [](std::string& s) { ReplaceFirst(s, "\nend ", "\nend 1"); }},
        SpoiltStamp{"ANumberPastAnyFile",
                    [](std::string& s) {
                      // The 26 digits exceed an unsigned 64-bit integer, whose largest value has
                      // 20, so the reader has to cope with a number it cannot store.
                      ReplaceFirst(s, "\nentry ", "\nentry 99999999999999999999999999 ");
                    }},
        SpoiltStamp{
            "AnEntryWithoutAPath",
            [](std::string& s) { ReplaceFirst(s, "\nend ", "\nentry 1 2 3 4 5 6 \nend "); }},
        // Files it lists unchanged, but not the main scene: not a stamp of this folder's check.
        SpoiltStamp{"WithoutTheMainScene",
                    [](std::string& s) {
                      // Finds the entry by the end of its path, since the front part is the random
                      // name of the copy.
                      const std::size_t at = s.find("/scenes/main.json\n");
                      ASSERT_NE(at, std::string::npos);
                      const std::size_t start = s.rfind('\n', at) + 1;
                      // Erases the whole line, from its first character through its newline; the
                      // text searched for is 18 characters long, newline included.
                      s.erase(start, at + 18 - start);
                      const std::size_t end = s.rfind("\nend ");
                      const int count = std::stoi(s.substr(end + 5));
                      // The count at the end is lowered to match, for example from 57 to 56.
                      // Otherwise the stamp would be refused for its count and the absence of the
                      // main scene would go untested. The 5 skips the newline, the word end and
                      // the space.
                      s.replace(end + 5, std::string::npos, std::to_string(count - 1) + "\n");
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

// A change to what the stamp covers, made after it was written: the battle prints exactly what
// a battle without any stamp prints, and a failed check leaves no stamp behind.
struct LaterChange {
  const char* name;
  // Applied to the data folder after a battle has stamped it.
  std::function<void(const std::filesystem::path&)> change;
  // Must appear in the output of the first battle after the change.
  std::string named;
};

class BattleLaterChangeTest : public BattleCheckStampTest,
                              public ::testing::WithParamInterface<LaterChange> {};

// The first two checks make sure that a stamp really exists, since without one the case would say
// nothing about noticing a later change.
TEST_P(BattleLaterChangeTest, EndsAsABattleWithoutAStampWould) {
  ASSERT_EQ(Battle().status, 0);
  ASSERT_FALSE(Stamp().empty());
  GetParam().change(folder);
  const Finished afterStamp = Battle();
  EXPECT_EQ(afterStamp.status, 2) << afterStamp.out;
  EXPECT_TRUE(Says(afterStamp, GetParam().named)) << afterStamp.out;
  // Clears whatever stamp is left, so that the next battle cannot lean on one. If there is none,
  // the path is empty and nothing is removed.
  std::filesystem::remove(Stamp());
  const Finished withoutStamp = Battle();
  // Equality of the complete output, error lines included, shows that the stamp changes neither
  // the reason nor its wording.
  EXPECT_EQ(withoutStamp.out, afterStamp.out);
  EXPECT_TRUE(Stamp().empty());
}

// The first button of a screen template bound to an operation, bound to one nobody answers.
void BreakFirstBinding(nlohmann::json& node) {
  // A std::function, because the lambda has to call itself by name. It goes depth first, a node's
  // own components before its children, and a result of true stops the search at every level.
  std::function<bool(nlohmann::json&)> visit = [&](nlohmann::json& n) {
    if (n.contains("components")) {
      for (auto& component : n["components"]) {
        // Indexing adds a null `fields` to a component that has none, which is why the next line
        // asks for an object before it looks inside.
        auto& fields = component["fields"];
        if (fields.is_object() && fields.contains("clickMessage")) {
          // The suffix yields a name that no operation should have, and the expected text looks
          // for just that ending, so the test need not know which button came first.
          fields["clickMessage"] = fields["clickMessage"].get<std::string>() + "Gone";
          return true;
        }
      }
    }
    if (n.contains("children")) {
      for (auto& child : n["children"]) {
        if (visit(child)) return true;
      }
    }
    return false;
  };
  // Fails the case if the screen has no bound button, since the file would then still be intact.
  EXPECT_TRUE(visit(node)) << "no bound button";
}

// Removes the first child named Exit and returns at once, because the erased iterator must not be
// used again. A screen without one fails the test instead of passing undamaged.
void DropExit(nlohmann::json& book) {
  auto& children = book["children"];
  for (auto it = children.begin(); it != children.end(); ++it) {
    if ((*it)["name"] == "Exit") {
      children.erase(it);
      return;
    }
  }
  ADD_FAILURE() << "no Exit";
}

// Several cases spoil screens that the battle does not show. A stamped battle would have no other
// reason to look at them, so only the stamp's cover of those files can reveal the change.
INSTANTIATE_TEST_SUITE_P(
    Changes, BattleLaterChangeTest,
    ::testing::Values(
        LaterChange{"ABindingOfAnUnshownScreenBreaks",
                    [](const auto& d) {
                      EditJson(d / "templates/screens/UI_shop.json", BreakFirstBinding);
                    },
                    "Gone\" does not resolve"},
        LaterChange{
            "AnUnshownScreenLosesItsWayBack",
            [](const auto& d) { EditJson(d / "templates/screens/UI_Handbook.json", DropExit); },
            "\"UI Root/UI_Handbook\""},
        LaterChange{
            "TheMainSceneGainsADeveloperTool",
            [](const auto& d) {
              EditJson(d / "scenes/main.json", [](nlohmann::json& roots) {
                roots.push_back({{"name", "Probe"}, {"components", {{{"type", "ServerTest"}}}}});
              });
            },
            "\"Probe\" carries ServerTest"},
        LaterChange{"AnUnshownScreensTemplateGoes",
                    [](const auto& d) { Remove(d / "templates/screens/UI_AIHint.json"); },
                    "no template \"UI_AIHint\""},
        // A new file of the same name in the top folder is read instead of the screens' one.
        LaterChange{"AScreenTemplateIsShadowed",
                    [](const auto& d) {
                      // The copy is made first and only the copy is edited. The original still has
                      // its Exit, so the complaint can only come from the new file.
                      std::filesystem::copy(d / "templates/screens/UI_Handbook.json",
                                            d / "templates/UI_Handbook.json");
                      EditJson(d / "templates/UI_Handbook.json", DropExit);
                    },
                    "\"UI Root/UI_Handbook\""}),
    [](const auto& info) { return std::string(info.param.name); });

// A stamped battle reads only the texts it shows, so the locale folder is covered too: a locale
// file damaged after the stamp was written prints exactly the lines of a battle without a stamp
// and fights the same, and the damaged folder is not stamped.
class BattleLocaleChangeTest : public BattleCheckStampTest,
                               public ::testing::WithParamInterface<LaterChange> {};

// Unlike the changes above, a damaged text does not stop the battle: the status stays 0, the
// complaint is printed and the result line equals that of the clean run.
TEST_P(BattleLocaleChangeTest, PrintsTheLinesOfABattleWithoutAStamp) {
  const Finished clean = Battle();
  ASSERT_EQ(clean.status, 0) << clean.out;
  ASSERT_FALSE(Stamp().empty());
  GetParam().change(folder);
  const Finished afterStamp = Battle();
  EXPECT_EQ(afterStamp.status, 0) << afterStamp.out;
  EXPECT_TRUE(Says(afterStamp, GetParam().named)) << afterStamp.out;
  EXPECT_EQ(ResultLine(afterStamp.out), ResultLine(clean.out));
  // Taken away before the last battle so that its output is that of a run without a stamp. The
  // final check then shows that the damaged folder was not stamped again.
  std::filesystem::remove(Stamp());
  EXPECT_EQ(Battle().out, afterStamp.out);
  EXPECT_TRUE(Stamp().empty());
}

// Takes the English text from the first entry only; one gap is enough for the complaint.
void DropEnglish(nlohmann::json& table) {
  table["texts"].begin()->erase("English");
}

// The cases cover a missing text, a broken file, an added file and a changed list of languages.
// The added one alters no existing file, so it is noticed only if the folder's contents count too.
INSTANTIATE_TEST_SUITE_P(
    Changes, BattleLocaleChangeTest,
    ::testing::Values(LaterChange{"AKeyLosesItsEnglishText",
                                  [](const auto& d) {
                                    EditJson(d / "locale/battle.json", DropEnglish);
                                  },
                                  "has no English text"},
                      LaterChange{"AFileIsCutShort",
                                  [](const auto& d) { Truncate(d / "locale/battle.json", 100); },
                                  "malformed JSON at byte"},
                      LaterChange{"AFileIsAddedRepeatingAKey",
                                  [](const auto& d) {
                                    // A copy under a second name defines each key of the original
                                    // again.
                                    std::filesystem::copy(d / "locale/battle.json",
                                                          d / "locale/zz_more.json");
                                  },
                                  "was already defined"},
                      LaterChange{"AFileListsAnotherLanguage",
                                  [](const auto& d) {
                                    EditJson(d / "locale/battle.json", [](nlohmann::json& table) {
                                      // The language is announced without a single text for it, so
                                      // the complaint names French.
                                      table["languages"].push_back("French");
                                    });
                                  },
                                  "has no French text"}),
    [](const auto& info) { return std::string(info.param.name); });

// A list of screens to leave unbuilt that is missing, malformed or names a screen the battle
// reaches is never acted on: the check passes but is not stamped, and every battle builds whole.
struct UnbuiltList {
  const char* name;
  std::string text;  // data/scenes/headless.json; empty: the file is removed
};

// Shares the stamped copy of the base, but here the list is changed before the first battle, so no
// good stamp ever exists.
class BattleUnbuiltListTest : public BattleCheckStampTest,
                              public ::testing::WithParamInterface<UnbuiltList> {};

// A bad list is no reason to refuse the battle: the status is 0. It only rules out the quick path,
// so the second run has to build the scene whole as well, with the same result.
TEST_P(BattleUnbuiltListTest, IsNeverActedOn) {
  const std::filesystem::path list = folder / "scenes/headless.json";
  if (GetParam().text.empty()) {
    Remove(list);
  } else {
    std::ofstream(list, std::ios::trunc) << GetParam().text;
  }
  const Finished first = Battle("--debug");
  ASSERT_EQ(first.status, 0) << first.out;
  EXPECT_TRUE(Says(first, "is not stamped")) << first.out;
  EXPECT_TRUE(Stamp().empty());
  const Finished second = Battle("--debug");
  EXPECT_TRUE(Says(second, "is built whole and checked")) << second.out;
  EXPECT_EQ(ResultLine(second.out), ResultLine(first.out));
}

// The lists range from missing and malformed to well formed but wrong. The last one names the
// battle screen itself next to a permitted one, so one bad name has to void the whole list.
INSTANTIATE_TEST_SUITE_P(
    Lists, BattleUnbuiltListTest,
    ::testing::Values(UnbuiltList{"Missing", ""}, UnbuiltList{"Malformed", R"({"unbuilt": [)"},
                      UnbuiltList{"NotAList", R"({"unbuilt": "UI_shop"})"},
                      UnbuiltList{"NotNames", R"({"unbuilt": ["UI_shop", 7]})"},
                      UnbuiltList{"AScreenTheSceneLacks", R"({"unbuilt": ["UI_Nowhere"]})"},
                      UnbuiltList{"TheBattleScreen", R"({"unbuilt": ["UI_shop", "UI_Battle"]})"}),
    [](const auto& info) { return std::string(info.param.name); });

// The list is covered by the stamp: naming the battle screen after the stamp was written takes
// the whole build, which then refuses to stamp it.
TEST_F(BattleCheckStampTest, AListChangedAfterTheStampIsCheckedAgain) {
  // The stamp has to be in place before the list changes, otherwise the whole build would happen
  // anyway and prove nothing.
  ASSERT_EQ(Battle().status, 0);
  const std::filesystem::path stamp = Stamp();
  ASSERT_FALSE(stamp.empty());
  // Well formed, and naming a screen that exists, so what rules it out is that the battle uses
  // that screen.
  std::ofstream(folder / "scenes/headless.json", std::ios::trunc)
      << R"({"unbuilt": ["UI_Battle"]})";
  const Finished changed = Battle("--debug");
  EXPECT_EQ(changed.status, 0) << changed.out;
  EXPECT_TRUE(Says(changed, "headless.json changed")) << changed.out;
  EXPECT_TRUE(Says(changed, "PlayerManager.CountDownTimer inside \"UI_Battle\"")) << changed.out;
  // The changed list earned no new stamp, so the next battle takes the long way too instead of
  // trusting the old one.
  EXPECT_TRUE(Says(Battle("--debug"), "is built whole and checked"));
}

}  // namespace
