/*
 * Reports a win to the server and pays out what the reply grants. The request carries the player's
 * robot, the retry count, the review and the user ID, and goes out only when all of its sources
 * exist. The reply's code decides which parameters are decoded, and the decoded WinReply is
 * complete before any of it reaches the PlayerManager, the shell or the reward panel. The overlay
 * started before sending ends after the rewards are shown.
 */
#include "game/net/WinRequest.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/battle/PlayerManager.h"
#include "game/net/RequestGuard.h"
#include "game/net/RewardReply.h"
#include "game/records/InventoryItemDB.h"
#include "game/shell/UIGetRewardManager.h"
#include "game/shell/UIManager.h"

namespace kestrom {

void WinRequest::Describe(engine::ComponentDescriptor<WinRequest>& d) {
  DescribeRequest(d);
  d.Field("playerManager", &WinRequest::playerManager)
      .Field("uiManager", &WinRequest::uiManager)
      .Field("uiGetManager", &WinRequest::uiGetManager)
      .Field("robotDBReview", &WinRequest::robotDBReview);
}

KESTROM_REGISTER_COMPONENT(WinRequest);

void WinRequest::DefaultRequest() {
  if (!IsSignedIn(world(), uiManager)) return;
  const PlayerManager* players = RequestPlayers(world(), playerManager);
  if (!players || !players->user) {
    engine::LogError("WinRequest: no logged-in user; nothing to report");
    return;
  }
  // The robot is converted before the overlay starts, so an empty slot or a failed conversion ends
  // the request with nothing on screen to undo.
  const DataPlayerPtr own = players->Slot(PlayerManager::kPlayerSlot);
  const std::optional<Robot> robot = own ? players->DataToRobot(*own) : std::nullopt;
  if (!robot) {
    engine::LogError("WinRequest: the player's robot cannot go to the server; nothing sent");
    return;
  }
  if (UIManager* shell = Shell(uiManager)) shell->LoadingStart();
  ParameterDictionary parameters;
  ParameterTool::AddParameter(parameters, ParameterCode::Robot, *robot, true);
  ParameterTool::AddParameter(parameters, ParameterCode::RetryTime, players->retryTime, false);
  ParameterTool::AddParameter(parameters, ParameterCode::RobotReviewData, robotDBReview, false);
  ParameterTool::AddParameter(parameters, ParameterCode::UserID, players->user->ID, false);
  Send(parameters);
}

namespace {

// What a paying reply carries beyond the account: the next enemy, and the item or the count.
struct WinReply {
  // Exactly one of next and user is filled by a successful read: user for TodayDone, next for the
  // other paying codes. The response handler dereferences them on that basis.
  std::optional<NextEnemy> next;
  std::optional<User> user;  // TodayDone: the account alone
  std::optional<InventoryItemDB> item;
  int count = 0;
};

// Expects one of the five paying codes. The first branch picks the account or the next enemy, the
// second the item or the count, and the first parameter that fails to decode ends the read with
// its error. GetGold, for example, yields next plus a gold count, while TodayDone yields user plus
// a gem count.
Result<WinReply> ReadWinReply(ReturnCode code, const ParameterDictionary& parameters) {
  WinReply reply;
  if (code == ReturnCode::TodayDone) {
    auto user = ParameterTool::GetParameter<User>(parameters, ParameterCode::User, true);
    if (!user) return user.error();
    reply.user = std::move(user).value();
  } else {
    auto next = ReadNextEnemy(parameters);
    if (!next) return next.error();
    reply.next = std::move(next).value();
  }
  if (code == ReturnCode::Success || code == ReturnCode::GetItem) {
    auto item =
        ParameterTool::GetParameter<InventoryItemDB>(parameters, ParameterCode::GetItem, true);
    if (!item) return item.error();
    reply.item = item.value();
  } else {
    // TodayDone arrives here as well as GetGem, and both read their count from the GetGem
    // parameter. A further paying code would also be read as gems unless it got its own case.
    const ParameterCode counted =
        code == ReturnCode::GetGold ? ParameterCode::GetGold : ParameterCode::GetGem;
    auto count = DictTool::GetValue(parameters, counted);
    if (!count) return count.error();
    reply.count = count.value();
  }
  return reply;
}

}  // namespace

void WinRequest::OnOperationResponse(const engine::link::OperationResponse& response) {
  UIManager* shell = Shell(uiManager);
  PlayerManager* players = RequestPlayers(world(), playerManager);
  const auto code = CodeOf(response);
  const bool pays = code == ReturnCode::Success || code == ReturnCode::GetItem ||
                    code == ReturnCode::TodayDone || code == ReturnCode::GetGold ||
                    code == ReturnCode::GetGem;
  // A true pays means code equals one of the five values, so it can be dereferenced below. Without
  // a PlayerManager the reply is not decoded and no reward is shown.
  if (pays && players) {
    // Decoded whole first; an unreadable reply stores nothing and, as any reply that stops
    // before its end, leaves the overlay to the watchdog.
    Result<WinReply> read = ReadWinReply(*code, response.parameters);
    if (!read) {
      ReportUnreadable(read.error());
      return;
    }
    const WinReply& reply = read.value();
    UIGetRewardManager* panel = RewardPanel(world(), uiGetManager);
    if (code == ReturnCode::TodayDone) {
      engine::LogInfo("今天已经打败了10个敌人");
      // The account is replaced before the hint and the gold and gem display are refreshed, so
      // that both work from the new values.
      players->user = *reply.user;
      players->SetHintText();
      players->SetGoldAndGem();
      if (shell) shell->OpenGetUI();
      if (panel) panel->InitGem(reply.count);
    } else {
      // Must precede the refresh calls and StageClear, which reads EnemyTodayNum back from the
      // stored user.
      StoreNextEnemy(*players, *reply.next);
      if (code == ReturnCode::GetGold) {
        players->SetGoldAndGem();
        players->SetHintText();
      } else if (code == ReturnCode::GetGem) {
        players->SetHintText();
        players->SetGoldAndGem();
      } else {
        players->SetHintText();
      }
      if (shell) shell->StageClear(players->user->EnemyTodayNum);
      if (shell) shell->OpenGetUI();
      if (panel) {
        if (reply.item) {
          panel->InitItem(*reply.item);
        } else if (code == ReturnCode::GetGold) {
          panel->InitGold(reply.count);
        } else {
          panel->InitGem(reply.count);
        }
      }
    }
  }
  // Codes that pay nothing come straight here: they refresh the hint and end the overlay without
  // changing the account.
  if (players) players->SetHintText();
  if (shell) shell->LoadingEnd();
}

}  // namespace kestrom
