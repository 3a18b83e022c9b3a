/*
 * Checks the server's account rules by calling them directly, with no client or link between. The
 * fixture sets Accounts over an in-memory store, the shared game data and a clock moved by hand,
 * so a new day is a single assignment. The tutorial cases load an altered copy of the data set
 * instead. The file tests use a real database in the temporary folder, because they look at what
 * stays on disk and what a later opening makes of it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "server/AccountStore.h"
#include "server/Accounts.h"

namespace kestrom::server {
namespace {

class AccountsTest : public ::testing::Test {
 protected:
  // SQLite gives ":memory:" a private database per connection, so each test starts with no
  // accounts and leaves no file.
  AccountsTest() : store(":memory:"), accounts(store, TestGameData(), settings, clock) {}

  // An empty table still yields one row holding 0, so -1 means that the query gave no row at all.
  int CountUsers() {
    Statement count(store.database(), "SELECT COUNT(*) FROM users");
    return count.Step() ? static_cast<int>(count.Int(0)) : -1;
  }

  // Members are built in the order they are declared: the clock comes from manual, and accounts
  // takes the store, the settings and the clock. Moving accounts above them would hand it objects
  // not yet built.
  ServerSettings settings = TestSettings();
  ManualClock manual;
  ServerClock clock = manual.Clock();
  AccountStore store;
  Accounts accounts;
};

TEST_F(AccountsTest, TheGameDataHasAStarterKitAndStageEnemies) {
  const GameData& data = TestGameData();
  EXPECT_TRUE(data.starter.robot.Body.has_value());
  EXPECT_FALSE(data.starter.items.empty());
  ASSERT_FALSE(data.stageEnemies.empty());
  // Numbers beyond either end settle on the nearest enemy: 0 gives the first and 1000 the last, so
  // a high daily count still finds an opponent.
  EXPECT_EQ(data.StageEnemy(0), &data.stageEnemies.front());
  EXPECT_EQ(data.StageEnemy(1000), &data.stageEnemies.back());
}

// The tutorial's enemies are data: a damaged file keeps its place as the starter robot, and a data
// set without them fights its tutorial against the level designs.
struct TutorialDataCase {
  const char* name;
  // True deletes the tutorial folder; false keeps it and cuts one of its files short.
  bool removeFolder;
  int battles;
  const char* logged;
};

class TutorialDataTest : public ::testing::TestWithParam<TutorialDataCase> {};

TEST_P(TutorialDataTest, LoadsWhatThereIs) {
  const TutorialDataCase& c = GetParam();
  // The process id and the case name keep parallel runs and the two cases out of each other's
  // folder.
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() /
      ("kestrom-tutorial-data-" + std::to_string(getpid()) + c.name);
  // Clears what an interrupted run may have left, since copying over existing files would fail.
  std::filesystem::remove_all(folder);
  std::filesystem::copy(KESTROM_DATA_DIR, folder, std::filesystem::copy_options::recursive);
  if (c.removeFolder) {
    std::filesystem::remove_all(folder / "server/tutorial");
  } else {
    // The JSON stops after the colon and cannot be parsed. The temporary stream closes at the end
    // of the statement, so the text is on disk before the data is loaded.
    std::ofstream(folder / "server/tutorial/Tutorial_2.json") << "{\"body_slot_id\": ";
  }
  engine::LogCapture log;
  std::string why;
  const auto data = GameData::Load(folder, &why);
  // Removed before the first assertion, because a failing ASSERT leaves the function at once and
  // would leave the copy behind.
  std::filesystem::remove_all(folder);
  ASSERT_TRUE(data) << why;
  EXPECT_EQ(data->TutorialBattles(), c.battles);
  EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
  User newcomer;
  newcomer.IsInTutorial = true;
  // The second battle is the one whose file was damaged.
  newcomer.EnemyTodayNum = 2;
  const Robot* second = data->EnemyOf(newcomer);
  ASSERT_NE(second, nullptr);
  if (c.removeFolder) {
    EXPECT_EQ(second, data->StageEnemy(2));
  } else {
    EXPECT_EQ(second->program, data->starter.robot.program);
    // Tutorial ids follow on from the stage enemies: with 10 of those, the second tutorial enemy
    // has id 12.
    EXPECT_EQ(data->EnemyId(*second), static_cast<int>(data->stageEnemies.size()) + 2);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TutorialDataTest,
    ::testing::Values(TutorialDataCase{"DamagedFile", false, 3, "Tutorial_2.json gives no robot"},
                      TutorialDataCase{"NoFolder", true, 0, "no tutorial enemies in"}),
    [](const auto& info) { return std::string(info.param.name); });

struct NameCase {
  const char* name;
  const char* password;
  ReturnCode expected;
};

TEST_F(AccountsTest, RegistrationChecksTheNameInCodePointsAndTheTakenName) {
  const NameCase cases[] = {
      {"", "pw", ReturnCode::Failed},
      {"a", "pw", ReturnCode::Success},
      {"abcdefg", "pw", ReturnCode::Success},
      {"abcdefgh", "pw", ReturnCode::Failed},
      {"机器人战斗之王", "pw", ReturnCode::Success},   // 7 code points, 21 bytes
      {"机器人战斗之王者", "pw", ReturnCode::Failed},  // 8 code points
      {"nopass", "", ReturnCode::Failed},
      {"a", "other", ReturnCode::Failed},  // taken
  };
  // The rows run in order against one store: "a" is registered by the second row, which is what
  // makes the last row a taken name.
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = CountUsers();
    EXPECT_EQ(accounts.Register(c.name, c.password), c.expected);
    // The row count shows that a refusal also leaves nothing behind in the table.
    EXPECT_EQ(CountUsers(), before + (c.expected == ReturnCode::Success ? 1 : 0));
  }
}

TEST_F(AccountsTest, ARegistrationGetsTheDataSetsStarterKit) {
  ASSERT_EQ(accounts.Register("kit", "pw"), ReturnCode::Success);
  const auto credentials = store.FindByName("kit");
  ASSERT_TRUE(credentials);
  const StarterKit& kit = TestGameData().starter;
  auto robot = store.LoadRobot(credentials->userId);
  ASSERT_TRUE(robot);
  // The stored record has an ID of its own, so the kit's is copied in before the records are
  // compared whole. The bag below is treated the same way.
  robot->ID = kit.robot.ID;
  EXPECT_EQ(*robot, kit.robot);
  auto bag = store.LoadBag(credentials->userId);
  ASSERT_TRUE(bag);
  bag->ID = kit.bag.ID;
  EXPECT_EQ(*bag, kit.bag);
  const auto items = store.LoadItems(credentials->userId);
  // The sizes must match before the loop uses one index for both lists.
  ASSERT_EQ(items.size(), kit.items.size());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_GT(items[i].ID, 0);
    EXPECT_EQ(items[i].InventoryType, kit.items[i].InventoryType);
    EXPECT_EQ(items[i].InventoryID, kit.items[i].InventoryID);
  }
}

TEST_F(AccountsTest, LoginRefusalsAreAllFailedAndAnOldVersionNeedsAnUpdate) {
  ASSERT_EQ(accounts.Register("pilot", "secret"), ReturnCode::Success);
  EXPECT_EQ(accounts.Login("pilot", "wrong", 0.5f).code, ReturnCode::Failed);
  EXPECT_EQ(accounts.Login("nobody", "secret", 0.5f).code, ReturnCode::Failed);
  EXPECT_EQ(accounts.Login("pilot", "secret", 0.4f).code, ReturnCode::NeedUpdate);
  // The version is judged before the credentials: even an unknown name gets NeedUpdate at 0.4. The
  // limit itself, 0.5, is accepted.
  EXPECT_EQ(accounts.Login("nobody", "secret", 0.4f).code, ReturnCode::NeedUpdate);
  EXPECT_EQ(accounts.Login("pilot", "secret", 0.5f).code, ReturnCode::Success);
  EXPECT_EQ(accounts.Login("pilot", "secret", 1.0f).code, ReturnCode::Success);
}

TEST_F(AccountsTest, ALoginGivesTheAccountItsRobotAndTheDaysStageEnemy) {
  ASSERT_EQ(accounts.Register("pilot", "secret"), ReturnCode::Success);
  const LoginOutcome first = accounts.Login("pilot", "secret", 0.5f);
  ASSERT_EQ(first.code, ReturnCode::Success);
  EXPECT_EQ(first.user.Username, "pilot");
  EXPECT_TRUE(first.user.IsInTutorial);
  EXPECT_EQ(first.user.EnemyTodayNum, 1);
  EXPECT_EQ(first.robot.Body, TestGameData().starter.robot.Body);
  EXPECT_EQ(first.enemy.program, TestGameData().tutorialEnemies.front().program)
      << "a new account is in the tutorial and meets its first enemy";
  // Asserted because the next check reads through it.
  ASSERT_TRUE(first.enemy.User);
  EXPECT_EQ(first.enemy.User->ID, first.user.ID);
  EXPECT_EQ(first.refreshTime, manual.date);

  // Later the same day the count stands; the next day it starts over.
  User advanced = first.user;
  advanced.EnemyTodayNum = 3;
  advanced.IsInTutorial = false;  // past the tutorial, whose enemies are its own
  ASSERT_TRUE(store.SaveUser(advanced));
  // Only the hour moves, so the count of 3 must survive and choose stage enemy 3.
  manual.date.hour = 23;
  const LoginOutcome sameDay = accounts.Login("pilot", "secret", 0.5f);
  EXPECT_EQ(sameDay.user.EnemyTodayNum, 3);
  EXPECT_EQ(sameDay.enemy.Body, TestGameData().StageEnemy(3)->Body);
  EXPECT_EQ(sameDay.user.RobotEnemyID, 3);
  // Changing the day alone is enough to bring the count back from 3 to 1.
  manual.date.day = 15;
  const LoginOutcome nextDay = accounts.Login("pilot", "secret", 0.5f);
  EXPECT_EQ(nextDay.user.EnemyTodayNum, 1);
  EXPECT_EQ(nextDay.refreshTime, manual.date);
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(AccountFileTest, NoPasswordInTheFileAndARestartKeepsTheAccount) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("kestrom-accounts-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / "server.sqlite";
  std::filesystem::remove(file);
  const ServerSettings settings = TestSettings();
  ManualClock manual;
  const ServerClock clock = manual.Clock();
  const std::string password = "Zq7-unmistakable-passphrase";
  {
    // The store closes with this block, before the file is read; the second block then opens the
    // same file as a restarted server would.
    AccountStore store(file.string());
    ASSERT_TRUE(store.ok());
    Accounts accounts(store, TestGameData(), settings, clock);
    ASSERT_EQ(accounts.Register("keeper", password), ReturnCode::Success);
  }
  const std::string bytes = ReadBytes(file);
  // The name must be found, or the missing password would prove nothing about the file.
  EXPECT_NE(bytes.find("keeper"), std::string::npos);
  EXPECT_EQ(bytes.find(password), std::string::npos);
  // This marker begins an encoded Argon2id hash, so the password is stored in hashed form.
  EXPECT_NE(bytes.find("$argon2id$"), std::string::npos);
  {
    AccountStore store(file.string());
    ASSERT_TRUE(store.ok());
    Accounts accounts(store, TestGameData(), settings, clock);
    EXPECT_EQ(accounts.Login("keeper", password, 0.5f).code, ReturnCode::Success);
  }
  std::filesystem::remove_all(folder);
}

TEST(AccountFileTest, ANewerSchemaIsRefused) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("kestrom-schema-" + std::to_string(::getpid()) + ".sqlite");
  std::filesystem::remove(file);
  {
    Database database(file.string());
    // One above the version this code knows: if that were 4, the file would say 5. The block
    // closes the database before the store tries to open it.
    ASSERT_TRUE(database.SetSchemaVersion(AccountStore::kSchemaVersion + 1));
  }
  EXPECT_FALSE(AccountStore(file.string()).ok());
  std::filesystem::remove(file);
}

}  // namespace
}  // namespace kestrom::server
