/*
 * Gives developers four tools for the server's stored robots: adding the sent robot to a pool,
 * setting a stage's robot, copying the accounts' robots into the pool and clearing the pool's
 * reviews. Install wraps each handler in one check of the enabled flag, so the handlers themselves
 * do not test it. Each tool writes with a single SQL statement, which SQLite applies whole or not
 * at all, so none of them opens a Transaction.
 */
#include "server/DeveloperOperations.h"

#include <memory>

#include "engine/core/Log.h"
#include "game/records/RecordCodec.h"

namespace kestrom::server {

namespace {

// The pool numbers its own rows and may hold equal robots, while stage_robots has the stage as its
// key and so at most one robot for each stage.
constexpr const char* kTables = R"sql(
CREATE TABLE IF NOT EXISTS robot_pool (
  id INTEGER PRIMARY KEY AUTOINCREMENT,
  robot_json TEXT NOT NULL,
  review INTEGER NOT NULL,
  source_user INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS stage_robots (
  stage INTEGER PRIMARY KEY,
  robot_json TEXT NOT NULL
);
)sql";

std::uint8_t Key(ParameterCode code) {
  return static_cast<std::uint8_t>(code);
}

Reply Refused() {
  return Reply{ReturnCode::Failed, {}};
}

// The robot the request carries, as a record (the request check has parsed its JSON).
std::optional<Robot> SentRobot(const OperationContext& context) {
  const auto text = context.parameters.GetString(Key(ParameterCode::Robot));
  if (!text) return std::nullopt;
  Result<Robot> robot = ReadRecord<Robot>(*text);
  if (!robot) return std::nullopt;
  Robot stored = std::move(robot).value();
  // The owner and the id belong to the sender's account, so both are cleared before the robot is
  // stored; AddRobot records the source in its own column.
  stored.User.reset();
  stored.ID = 0;
  return stored;
}

}  // namespace

DeveloperOperations::DeveloperOperations(GameServer& game, bool enabled)
    : game_(game), enabled_(enabled) {
  game_.store().database().Execute(kTables);
}

void DeveloperOperations::Install(GameServer& game, bool enabled) {
  auto tools = std::make_shared<DeveloperOperations>(game, enabled);
  // The game is captured by reference only for the calls below. The installed handler holds its
  // own shared pointer to the tools, which keeps them alive after Install returns.
  auto bind = [&](OperationCode code, Reply (DeveloperOperations::*handler)(OperationContext&)) {
    game.SetHandler(code, [tools, handler](OperationContext& c) {
      if (!tools->enabled_) {
        engine::LogWarning(
            "server: {} is a developer tool; this server does not run for developers",
            c.operation.name);
        return Refused();
      }
      return (*tools.*handler)(c);
    });
  };
  bind(OperationCode::AddRobot, &DeveloperOperations::AddRobot);
  bind(OperationCode::UpdateBasicRobot, &DeveloperOperations::UpdateBasicRobot);
  bind(OperationCode::CopyRobotToDB, &DeveloperOperations::CopyRobotToDB);
  bind(OperationCode::ResetRobotDBReview, &DeveloperOperations::ResetRobotDBReview);
}

Reply DeveloperOperations::AddRobot(OperationContext& context) {
  const auto robot = SentRobot(context);
  if (!robot) return Refused();
  Statement add(game_.store().database(),
                "INSERT INTO robot_pool (robot_json, review, source_user) VALUES (?1, 0, ?2)");
  if (!add.Bind(1, WriteRecord(*robot)).Bind(2, *context.userId).Run()) return Refused();
  return Reply{ReturnCode::Success, {}};
}

Reply DeveloperOperations::UpdateBasicRobot(OperationContext& context) {
  const auto stage = context.parameters.GetInt(Key(ParameterCode::BasicRobotID));
  const auto robot = SentRobot(context);
  // Stages 0 to 10 are accepted; -1, 11, a missing number or an unreadable robot is refused before
  // anything is written.
  if (!stage || *stage < 0 || *stage > kLastStage || !robot) return Refused();
  // Sending stage 3 twice leaves one row with the second robot, because the conflict on the key
  // turns the insert into an update.
  Statement write(game_.store().database(),
                  "INSERT INTO stage_robots (stage, robot_json) VALUES (?1, ?2) "
                  "ON CONFLICT(stage) DO UPDATE SET robot_json = ?2");
  if (!write.Bind(1, *stage).Bind(2, WriteRecord(*robot)).Run()) return Refused();
  return Reply{ReturnCode::Success, {}};
}

Reply DeveloperOperations::CopyRobotToDB(OperationContext&) {
  // Copies inside the database without decoding the robots. Running it again adds a second copy of
  // each, and with no robots stored it succeeds and adds nothing.
  Statement copy(game_.store().database(),
                 "INSERT INTO robot_pool (robot_json, review, source_user) "
                 "SELECT robot_json, 0, user_id FROM robots");
  if (!copy.Run()) return Refused();
  return Reply{ReturnCode::Success, {}};
}

Reply DeveloperOperations::ResetRobotDBReview(OperationContext&) {
  Statement reset(game_.store().database(), "UPDATE robot_pool SET review = 0");
  if (!reset.Run()) return Refused();
  return Reply{ReturnCode::Success, {}};
}

}  // namespace kestrom::server
