// A folder laid over the data set for what the server reads: the end-to-end test's own, and the
// faults such a folder can hold, each of which stops the server with its reason.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "ServerFixture.h"
#include "server/AccountStore.h"
#include "server/Accounts.h"

namespace kestrom::server {
namespace {

namespace fs = std::filesystem;

const fs::path kFixture = fs::path(KESTROM_TEST_FIXTURES) / "e2e" / "server-data";

bool Holds(const StarterKit& kit, InventoryTypeCode kind, int id) {
  return std::any_of(kit.items.begin(), kit.items.end(), [&](const InventoryItemDB& item) {
    return item.InventoryType == static_cast<int>(kind) && item.InventoryID == id;
  });
}

TEST(ServerDataOverlayTest, TheEndToEndFolderReplacesOnlyWhatItHolds) {
  std::string why;
  const auto data = GameData::Load(KESTROM_DATA_DIR, &why, kFixture);
  ASSERT_TRUE(data) << why;
  const GameData& shipped = TestGameData();
  EXPECT_TRUE(shipped.service.newAccounts.tutorial) << "the shipped data starts in the tutorial";
  EXPECT_FALSE(data->service.newAccounts.tutorial);

  // Its starter bag brings a spare arm and a spare card; the robot is the data set's.
  EXPECT_EQ(data->starter.robot, shipped.starter.robot);
  EXPECT_FALSE(Holds(shipped.starter, InventoryTypeCode::Arm, 3));
  EXPECT_TRUE(Holds(data->starter, InventoryTypeCode::Arm, 3));
  EXPECT_TRUE(Holds(data->starter, InventoryTypeCode::IfCard, 2));

  // The first stage is its own, the later ones the data set's.
  ASSERT_EQ(data->stageEnemies.size(), shipped.stageEnemies.size());
  const Robot& first = data->stageEnemies.front();
  EXPECT_NE(first, shipped.stageEnemies.front());
  EXPECT_EQ(first.Body, "Body_1");
  EXPECT_TRUE(std::all_of(first.program.begin(), first.program.end(), [](const RobotRule& rule) {
    return !rule.If && !rule.If1;
  })) << "it has no rule to hurt anyone with";
  EXPECT_EQ(data->stageEnemies[1], shipped.stageEnemies[1]);
  EXPECT_EQ(data->tutorialEnemies, shipped.tutorialEnemies);

  ASSERT_EQ(data->service.shop.parts.size(), 1u);
  EXPECT_EQ(data->service.shop.parts[0].price, 60);
  EXPECT_EQ(data->service.arena.createGold, shipped.service.arena.createGold);

  // A new account of it starts past the tutorial, at the first stage enemy.
  AccountStore store(":memory:");
  ManualClock manual;
  const ServerClock clock = manual.Clock();  // the accounts keep a reference to it
  const ServerSettings settings = TestSettings();
  Accounts accounts(store, *data, settings, clock);
  ASSERT_EQ(accounts.Register("veteran", "pw"), ReturnCode::Success);
  const auto user = store.LoadUser(store.FindByName("veteran")->userId);
  ASSERT_TRUE(user);
  EXPECT_FALSE(user->IsInTutorial);
  EXPECT_EQ(data->EnemyOf(*user), &data->stageEnemies.front());
}

struct FaultCase {
  const char* name;
  const char* file;  // within the overlay
  const char* text;
  const char* reason;
};

class ServerDataFaultTest : public ::testing::TestWithParam<FaultCase> {};

TEST_P(ServerDataFaultTest, StopsTheServerWithTheReason) {
  const FaultCase& c = GetParam();
  const fs::path folder = fs::temp_directory_path() /
                          ("kestrom-server-data-" + std::to_string(getpid()) + "-" + c.name);
  fs::remove_all(folder);
  fs::copy(kFixture, folder, fs::copy_options::recursive);
  fs::create_directories((folder / c.file).parent_path());
  std::ofstream(folder / c.file, std::ios::trunc) << c.text;
  std::string why;
  // Named with a trailing separator, as a shell's completion writes it.
  const auto data = GameData::Load(KESTROM_DATA_DIR, &why, folder / "");
  fs::remove_all(folder);
  EXPECT_FALSE(data);
  EXPECT_NE(why.find(c.reason), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ServerDataFaultTest,
    ::testing::Values(
        FaultCase{"AccountsNotJson", "server/accounts.json", "{\"tutorial\": fal",
                  "accounts.json is missing or not a JSON object"},
        FaultCase{"TutorialNotAFlag", "server/accounts.json", "{\"tutorial\": \"no\"}",
                  "\"tutorial\" is not true or false"},
        FaultCase{"UnknownSetting", "server/accounts.json", "{\"tutorial\": false, \"gold\": 9}",
                  "\"gold\" is not a setting of new accounts"},
        FaultCase{"BagNotAnObject", "starter_bag.json", "[0, 1]",
                  "starter_bag.json is not a JSON object"},
        FaultCase{"EnemyNotARobot", "levels/Level_01.json", "{\"body_slot_id\": 7}",
                  "Level_01.json gives no robot"},
        FaultCase{"NegativePrice", "server/shop.json",
                  "{\"parts\": [{\"type\": 1, \"item\": 1, \"price\": -5}], \"cards\": [], "
                  "\"plans\": []}",
                  "\"price\" is not a whole number from 0"},
        FaultCase{"ShopWithoutCards", "server/shop.json", "{\"parts\": [], \"plans\": []}",
                  "\"cards\" is not a list"},
        FaultCase{"RewardsNotJson", "server/rewards.json", "{\"stages\": [", "rewards.json"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ServerDataOverlayTest, AFolderThatIsNotThereStopsTheServer) {
  std::string why;
  EXPECT_FALSE(GameData::Load(KESTROM_DATA_DIR, &why, kFixture / "no-such-folder"));
  EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
}

}  // namespace
}  // namespace kestrom::server
