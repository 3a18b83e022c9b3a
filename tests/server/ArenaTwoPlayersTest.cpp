// Two players' games against one local server, each acted on only by clicks: one puts an arena
// up, the other finds it among the offered arenas and beats it, and the owner watches the replay
// and collects the bonus.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "server/ArenaStore.h"
#include "support/ScreenFixture.h"
#include "support/SecondClient.h"

namespace kestrom::testing {
namespace {

class ArenaTwoPlayersTest : public ScreenTest {
 protected:
  const server::ArenaRules& Rules() const { return server::TestGameData().service.arena; }
  int ServerGold(int id) { return store.LoadUser(id).value_or(User{}).Gold; }
  std::optional<server::ArenaEntry> ArenaOf(int id) {
    return server::ArenaStore(store.database()).OfUser(id);
  }
};

// From the main menu: the arena opened for its price, then entered.
template <typename Player>
bool OpenAndEnterArena(Player& click, ScreenDriver& screen) {
  screen.On("UI_main_menu");
  if (!click("ArenaCreate") || !click("OpenArenaPanel/Confirm") || !click("ArenaEnter")) {
    return false;
  }
  screen.On("UI_Arena");
  return screen.Shown();
}

TEST_F(ArenaTwoPlayersTest, OnePutsAnArenaUpTheOtherBeatsItAndTheOwnerCollects) {
  // The owner opens an arena and puts the robot up alone, under a name of its own.
  ASSERT_TRUE(SignInByClicks("owner"));
  auto ownerClick = [&](std::string_view path) { return Click(path); };
  ASSERT_TRUE(OpenAndEnterArena(ownerClick, screen));
  ASSERT_TRUE(Click("ButtonUpdate"));
  ASSERT_TRUE(Type("SetRulesPanel/Name", "擂台[b]x"));
  ASSERT_TRUE(Click("SetRulesPanel/Flee"));
  ASSERT_TRUE(Click("FriendPanel/NoFriendButton"));
  ASSERT_TRUE(Click("FriendPanel/NoSelectFriendPanel/Confirm"));
  const auto up = ArenaOf(userId);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->arena.Name, "擂台[b]x");
  EXPECT_EQ(up->arena.Status, 1);
  EXPECT_EQ(up->rule, 2);
  EXPECT_EQ(up->arena.RobotID2, 0);
  EXPECT_FALSE(screen.Shown("FriendPanel"));
  EXPECT_FALSE(screen.Shown("ButtonUpdate"));
  EXPECT_TRUE(screen.Shown("LabelOnArena"));
  EXPECT_TRUE(screen.Shown("ArenaTime"));
  EXPECT_EQ(screen.Label("UserBonusGold"), fmt::format("x{}", up->arena.OwnerBonus));

  // The rival, on another game, finds it among the offered arenas and fights it.
  SecondClient rival(server, store);
  ASSERT_TRUE(rival.SignInByClicks("rival"));
  auto rivalClick = [&](std::string_view path) { return rival.Click(path); };
  ASSERT_TRUE(OpenAndEnterArena(rivalClick, *rival.screen));
  ScreenDriver& seen = *rival.screen;
  ASSERT_NE(seen.Find("Enemies/List"), nullptr);
  ASSERT_EQ(seen.Find("Enemies/List")->children().size(), 1u);
  EXPECT_EQ(seen.ShownText("Enemies/List/UIItemArenaList/Name"), "擂台[b]x") << "shown as typed";
  EXPECT_EQ(seen.Label("Enemies/List/UIItemArenaList/Bonus"),
            fmt::format("x{}", up->arena.WinnerBonus));
  EXPECT_EQ(seen.Sprite("Enemies/List/UIItemArenaList/Count"), "icon_battle_count_1");
  const int rivalGold = ServerGold(rival.userId);
  ASSERT_TRUE(seen.ClickRow("Enemies/List", 0, "Fight"));
  ASSERT_TRUE(rival.Settle());
  EXPECT_EQ(ServerGold(rival.userId), rivalGold - Rules().fightGold);
  EXPECT_EQ(rival.players->gameType, PlayerManager::GameType::Arena);
  seen.On("UI_Battle");
  EXPECT_TRUE(seen.Shown());

  // The battle's end is the battle engine's business; the claim of the win is the player's.
  rival.players->CheatGameWin();
  ASSERT_TRUE(rival.Settle());
  seen.On("UI_gameover");
  ASSERT_TRUE(rival.Click("UI_WinRequestPanel/Claim"));
  const int won = server::TestGameData().rewards.arenaWinGold;
  EXPECT_EQ(ServerGold(rival.userId), rivalGold - Rules().fightGold + won);
  EXPECT_EQ(rival.players->user->Gold, rivalGold - Rules().fightGold + won);
  seen.On("UI_GetReward");  // the reward popup holds the one way out while it is open
  ASSERT_TRUE(rival.Click("Leave/ButtonExitArenaBattle"));
  seen.On("UI_Arena");
  EXPECT_TRUE(seen.Shown());
  const auto beaten = ArenaOf(userId);
  ASSERT_TRUE(beaten);
  EXPECT_EQ(beaten->arena.Status, 2);
  EXPECT_NE(beaten->replayFight, 0);

  // The owner comes back to a beaten arena: the replay, then the bonus, once.
  ASSERT_TRUE(Click("Exit"));
  screen.On("UI_main_menu");
  ASSERT_TRUE(Click("ArenaEnter"));
  screen.On("UI_Arena");
  EXPECT_TRUE(screen.Shown("ButtonGet"));
  EXPECT_TRUE(screen.Shown("ButtonReplay"));
  EXPECT_FALSE(screen.Shown("LabelOnArena"));
  EXPECT_EQ(screen.Label("UserGetGold"), fmt::format("x{}", up->arena.OwnerBonus));
  ASSERT_TRUE(Click("ButtonReplay"));
  ASSERT_TRUE(Click("PanelReplayHint/Confirm"));
  EXPECT_EQ(players->gameType, PlayerManager::GameType::ArenaReplay);
  EXPECT_TRUE(players->Slot(5));
  EXPECT_TRUE(players->Slot(6));
  screen.On("UI_Battle");
  ASSERT_TRUE(Click("ButtonExit"));
  screen.On("UI_Arena");
  ASSERT_TRUE(screen.Shown());
  const int ownerGold = ServerGold(userId);
  ASSERT_TRUE(Click("ButtonGet"));
  EXPECT_EQ(ServerGold(userId), ownerGold + Rules().ownerBonus);
  EXPECT_EQ(players->user->Gold, ownerGold + Rules().ownerBonus);
  EXPECT_EQ(ArenaOf(userId)->arena.Status, 0);
  EXPECT_TRUE(screen.Shown("GetUI"));
  EXPECT_EQ(screen.Label("GetUI/Gold/Num"), fmt::format("{}", Rules().ownerBonus));
  ASSERT_TRUE(Click("GetUI/Close"));
  EXPECT_FALSE(screen.Shown("GetUI"));
  EXPECT_TRUE(screen.Shown("ButtonUpdate")) << "the arena can go up again";
  EXPECT_FALSE(screen.Shown("ButtonGet"));
  EXPECT_FALSE(screen.Shown("ButtonReplay"));
  EXPECT_EQ(Errors(), "");
}

}  // namespace
}  // namespace kestrom::testing
