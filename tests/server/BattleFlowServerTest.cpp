/*
 * Drives story, arena and challenge runs through the battle scene and checks which win requests
 * reach a server running in the same process, and with what parameters. The fixture starts a
 * recording server, registers a link to it in the scene's world and waits until the connection
 * stands. A test then starts a run, ends it by a win or a loss, makes the claim and counts the
 * recorded arrivals of one operation code. The server is serviced inside Pump, on the test's own
 * thread, so arrivals are read after pumping and not straight after a claim.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <vector>

#include "ServerFixture.h"
#include "engine/link/LinkKeys.h"
#include "game/net/ServerEngine.h"
#include "game/net/ServerLink.h"
#include "server/LocalServer.h"
#include "support/BattleFlowFixture.h"

namespace kestrom::server {
namespace {

using GameType = PlayerManager::GameType;
using Status = CoreSystem::CoreStatus;

// The battle flow of the main scene with the local server on loopback: what a finished run
// claims is read where it lands, in the requests the server received.
class BattleFlowTest : public kestrom::testing::BattleFlowTest {
 protected:
  BattleFlowTest()
      : store(":memory:"),
        server(engine::link::GenerateKeyPair(), store, TestGameData(), TestSettings(),
               clock.Clock()) {}

  // The order matters: the base class sets up the world first, and the server listens before the
  // endpoints are filled in, because port 0 asks the system for a free port that port() reports
  // only afterwards.
  void SetUp() override {
    kestrom::testing::BattleFlowTest::SetUp();
    ASSERT_TRUE(server.Listen(0));
    server.Record(true);
    ServerEndpoints endpoints;
    endpoints.local = engine::link::Endpoint{"127.0.0.1", server.port()};
    endpoints.localKey = server.publicKey();
    engine::link::LinkSettings link;
    link.connectTimeout = std::chrono::milliseconds(1500);
    // The session's scene woke before the link existed; its connection object takes the link.
    world().AddService<ServerLink>(endpoints, link).instance =
        world().FindComponent<ServerEngine>();
    // Peer can still be null in the first frames, so that is checked before its state. Waiting
    // here lets the tests make claims without handling a link that is still connecting.
    ASSERT_TRUE(Pump([&] {
      engine::link::Peer* peer = ServerEngine::Peer(world());
      return peer && peer->state() == engine::link::PeerState::Connected;
    }));
  }

  // Frames without game time, both ends serviced, until `done` holds or a real-time limit.
  bool Pump(const std::function<bool()>& done,
            std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    const auto giveUp = std::chrono::steady_clock::now() + limit;
    // The condition is tested before the deadline, so one that already holds returns without
    // running a frame, and one that the last frame fulfils still counts as success.
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      world().Frame(0.0);
      server.Service();
      // A short pause leaves the loopback traffic time to arrive and keeps the loop from spinning
      // at full load.
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // The requests of `code` the server has received once `expected` of them are in (or, for
  // none expected, after a short while for a stray one to arrive).
  std::vector<Arrival> Sent(OperationCode code, std::size_t expected) {
    // Scans the whole record on each call. Arrivals are not cleared in between, so a later call
    // counts the earlier requests again.
    auto of = [&] {
      std::vector<Arrival> found;
      for (const Arrival& a : server.arrivals()) {
        if (a.operationCode == static_cast<int>(code)) found.push_back(a);
      }
      return found;
    };
    if (expected == 0) {
      // The condition never holds, so Pump runs out its full 100 ms; its false result is expected.
      // The other branch would not wait at all here, since a size is always >= 0.
      Pump([] { return false; }, std::chrono::milliseconds(100));
    } else {
      // A timeout is not reported here: the caller gets the shorter list and fails on its size.
      Pump([&] { return of().size() >= expected; });
    }
    return of();
  }

  // A missing parameter reads as -999, which differs from the values the tests expect (-1, 2 and
  // 321), so an absent one cannot pass for a real one.
  static int Int(const Arrival& arrival, ParameterCode code) {
    return arrival.parameters.GetInt(static_cast<std::uint8_t>(code)).value_or(-999);
  }

  // Declaration order matters: server is built from clock and store, so both must be constructed
  // before it and, as destruction runs in reverse, outlive it.
  ManualClock clock;
  AccountStore store;
  LocalServer server;
};

TEST_F(BattleFlowTest, WonStoryBattleAsksForAReviewWhichSendsTheWin) {
  Shell().isPeerHasUser = true;
  players().retryTime = 2;
  ASSERT_TRUE(StartFromMenu("GameStart"));
  ASSERT_TRUE(RunToBegin());
  Win();
  screen.On("UI_gameover");
  EXPECT_TRUE(screen.Shown("UI_WinReviewPanel"));
  EXPECT_FALSE(screen.Shown("UI_WinRequestPanel"));
  ASSERT_TRUE(screen.Click("UI_WinReviewPanel/Bad"));
  const auto sent = Sent(OperationCode::GameWin, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int(sent[0], ParameterCode::RobotReviewData), -1);
  EXPECT_EQ(Int(sent[0], ParameterCode::RetryTime), 2);
}

TEST_F(BattleFlowTest, LostBattleShowsTheLosePopupAndClaimsNothing) {
  Shell().isPeerHasUser = true;
  ASSERT_TRUE(StartFromMenu("GameStart"));
  ASSERT_TRUE(RunToBegin());
  players().GameOver("Player1");
  EXPECT_TRUE(Shown("UI Root/UI_Lose"));
  screen.On("UI_gameover");
  EXPECT_EQ(screen.Label("Label"), "YOU LOSE!");
  EXPECT_FALSE(screen.Shown("UI_WinRequestPanel"));
  // Nothing to claim, even asked directly.
  players().SendWinRequest();
  EXPECT_TRUE(players().isGameover);
  EXPECT_FALSE(players().isWin);
  EXPECT_TRUE(Sent(OperationCode::GameWin, 0).empty());
}

TEST_F(BattleFlowTest, TwoRobotArenaRunUsesTheFirstRobotsRuleAndSendsTheWinAfterTheLast) {
  Shell().isPeerHasUser = true;
  // The two slots get different rules, so the fights show which one is applied: core 2 must be
  // Invincible in both.
  SetRule(4, 1);
  SetRule(10, 2);
  players().arenaRobotNumMax = 2;
  players().arenaRobotNum = 1;
  players().ArenaStart();
  ASSERT_TRUE(RunToBegin());
  EXPECT_EQ(Core(2).coreStatus, Status::Invincible);
  Win();
  players().SendWinRequest();
  // With two robots the first claim moves the count from 1 to 2 and leads into the next fight
  // instead of sending; the second claim sends and sets it back to 1.
  EXPECT_EQ(players().arenaRobotNum, 2);
  ASSERT_TRUE(RunToBegin());
  EXPECT_EQ(Core(2).coreStatus, Status::Invincible) << "slot 4's rule governs slot 10's fight";
  EXPECT_TRUE(Sent(OperationCode::ArenaWin, 0).empty());
  Win();
  players().SendWinRequest();
  EXPECT_EQ(Sent(OperationCode::ArenaWin, 1).size(), 1u);
  EXPECT_EQ(players().arenaRobotNum, 1);
  EXPECT_TRUE(players().isGameover);
  EXPECT_EQ(players().winner, "Player2");
}

TEST_F(BattleFlowTest, OneRobotArenaSendsTheWinAtTheFirstClaim) {
  Shell().isPeerHasUser = true;
  players().arenaRobotNumMax = 1;
  players().arenaRobotNum = 1;
  players().ArenaStart();
  ASSERT_TRUE(RunToBegin());
  Win();
  players().SendWinRequest();
  EXPECT_EQ(Sent(OperationCode::ArenaWin, 1).size(), 1u);
}

TEST_F(BattleFlowTest, ChallengeRunChainsThreeRobotsAndSendsTheScore) {
  players().Slot(0)->robotScore = 321;
  players().challengeRobot = 1;
  players().ChallengeStart();
  // Claims after robots 1 and 2 only lead to the next fight, so the list is still empty before
  // each win; the third claim sends the score.
  for (int robot = 1; robot <= 3; ++robot) {
    ASSERT_TRUE(RunToBegin()) << "robot " << robot;
    EXPECT_EQ(players().challengeRobot, robot);
    EXPECT_TRUE(Sent(OperationCode::ChallengeWin, 0).empty());
    Win();
    players().SendWinRequest();
  }
  const auto sent = Sent(OperationCode::ChallengeWin, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(Int(sent[0], ParameterCode::RobotScore), 321);
  EXPECT_EQ(players().challengeRobot, 1);
}

TEST_F(BattleFlowTest, AClaimedResultIsClaimedOnce) {
  Shell().isPeerHasUser = true;
  players().user->IsInTutorial = true;
  ASSERT_TRUE(StartFromMenu("GameStart"));
  ASSERT_TRUE(RunToBegin());
  Win();
  screen.On("UI_gameover");
  EXPECT_TRUE(screen.Shown("UI_WinRequestPanel")) << "in the tutorial: no review";
  ASSERT_TRUE(screen.Click("UI_WinRequestPanel/Claim"));
  // A second claim, however it arrives, sends nothing more.
  players().SendWinRequest();
  // The first call waits for the one expected request; the second pumps 100 ms more and counts the
  // whole record, so a duplicate would make it 2.
  Sent(OperationCode::GameWin, 1);
  EXPECT_EQ(Sent(OperationCode::GameWin, 0).size(), 1u);
}

}  // namespace
}  // namespace kestrom::server
