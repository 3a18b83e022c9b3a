/*
 * Converts a robot between the client's DataPlayer, which holds template references, and the
 * server's Robot, which holds plain names. The two directions treat bad input differently. On the
 * way out RefusalOf checks the whole record first, and DataToRobot relies on that check when it
 * dereferences the action arrays. On the way in a name that does not resolve only leaves its place
 * empty, so RobotToData can produce a record that DataToRobot would refuse, for example one
 * without a body.
 */
#include "game/records/RobotConversion.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace kestrom {
namespace {

std::optional<std::string> NameOf(const std::optional<TemplateRef>& ref) {
  if (!ref) return std::nullopt;
  return ref->name();
}

// Why the record cannot be sent, or empty when it can.
std::string RefusalOf(const DataPlayer& data) {
  // The first failing check decides the reason. Head and back are not checked, so a robot may go
  // out without them.
  if (!data.body_slot_id) return "it has no body";
  if (!data.left_slot_id) return "it has no left arm";
  if (!data.right_slot_id) return "it has no right arm";
  if (!data.leg_slot_id) return "it has no leg unit";
  for (int n = 1; n <= kRulesPerProgram; ++n) {
    const DataPlayerRule& rule = data.rules[n - 1];
    if (!rule.AI_then_slot_id) return fmt::format("rule {} has no action array", n);
    if (!rule.AI_then_slot_para) return fmt::format("rule {} has no parameter array", n);
    const auto& cards = *rule.AI_then_slot_id;
    // Only the entries that will be sent need a parameter. With 8 cards and 6 parameters, sent is
    // 6 and the rule passes; with 6 cards and 4 parameters, a card at index 4 is refused, while
    // empty places at 4 and 5 are accepted.
    const auto sent = std::min<std::size_t>(cards.size(), kActionsPerRule);
    for (std::size_t i = 0; i < sent; ++i) {
      if (cards[i] && i >= rule.AI_then_slot_para->size())
        return fmt::format("rule {} action slot {} has a card but no parameter", n, i);
    }
  }
  return {};
}

}  // namespace

std::optional<Robot> DataToRobot(const DataPlayer& data) {
  if (const std::string refusal = RefusalOf(data); !refusal.empty()) {
    engine::LogError("robot record not converted for the server: {}", refusal);
    return std::nullopt;
  }
  Robot robot;
  robot.ID = data.id;
  robot.Body = NameOf(data.body_slot_id);
  robot.LeftArm = NameOf(data.left_slot_id);
  robot.RightArm = NameOf(data.right_slot_id);
  robot.Leg = NameOf(data.leg_slot_id);
  robot.Head = NameOf(data.head_slot_id);
  robot.Back = NameOf(data.back_slot_id);
  for (int r = 0; r < kRulesPerProgram; ++r) {
    const DataPlayerRule& from = data.rules[r];
    RobotRule& to = robot.program[r];
    // An empty place goes out unset with parameter 0, whatever the record kept there.
    if (from.AI_If_slot_id) {
      to.If = from.AI_If_slot_id->name();
      to.Ifp = from.AI_If_slot_para;
    }
    if (from.AI_If_slot1_id) {
      to.If1 = from.AI_If_slot1_id->name();
      to.If1p = from.AI_If_slot1_para;
    }
    to.Iftype = from.AI_If_slot_type;
  }
  for (int r = 0; r < kRulesPerProgram; ++r) {
    const auto& cards = *data.rules[r].AI_then_slot_id;
    const auto& params = *data.rules[r].AI_then_slot_para;
    // An array shorter than six leaves the remaining actions unset with parameter 0, and entries
    // past the sixth are dropped.
    for (std::size_t i = 0; i < kActionsPerRule && i < cards.size(); ++i) {
      // This test has to come before params[i] is read: RefusalOf guarantees a parameter only for
      // a placed card, so the index of an empty place may lie past the end of params.
      if (!cards[i]) continue;
      robot.program[r].actions[i].Then = cards[i]->name();
      robot.program[r].actions[i].Thenp = params[i];
    }
  }
  robot.Score = data.robotScore;
  robot.Rules = data.robotRules;
  return robot;
}

DataPlayerPtr RobotToData(const Robot& robot, const TemplateLookup& templates) {
  auto data = std::make_shared<DataPlayer>();
  data->id = robot.ID;
  // A name stays only in a place of its own kind: a robot, an arena or an action card in the
  // body place would otherwise be built into the robot.
  using Kind = InventoryTypeCode;
  data->body_slot_id = templates.LoadAs(robot.Body, Kind::Body, "Body");
  data->left_slot_id = templates.LoadAs(robot.LeftArm, Kind::Arm, "LeftArm");
  data->right_slot_id = templates.LoadAs(robot.RightArm, Kind::Arm, "RightArm");
  data->leg_slot_id = templates.LoadAs(robot.Leg, Kind::Leg, "Leg");
  data->head_slot_id = templates.LoadAs(robot.Head, Kind::Head, "Head");
  data->back_slot_id = templates.LoadAs(robot.Back, Kind::Back, "Back");
  for (int r = 0; r < kRulesPerProgram; ++r) {
    const RobotRule& from = robot.program[r];
    DataPlayerRule& to = data->rules[r];
    // The place names passed for logging follow the wire names: for r = 2 the two conditions are
    // If3 and If31.
    to.AI_If_slot_id = templates.LoadAs(from.If, Kind::IfCard, fmt::format("If{}", r + 1));
    to.AI_If_slot_para = from.Ifp;
    to.AI_If_slot1_id = templates.LoadAs(from.If1, Kind::IfCard, fmt::format("If{}1", r + 1));
    to.AI_If_slot1_para = from.If1p;
    to.AI_If_slot_type = from.Iftype;
  }
  for (int r = 0; r < kRulesPerProgram; ++r) {
    const RobotRule& from = robot.program[r];
    DataPlayerRule& to = data->rules[r];
    // Both optionals are always filled here, whatever names resolve, so the result meets the array
    // checks in RefusalOf.
    auto& cards = to.AI_then_slot_id.emplace(kActionsPerRule);
    for (int i = 0; i < kActionsPerRule; ++i) {
      cards[i] = templates.LoadAs(from.actions[i].Then, Kind::ThenCard,
                                  fmt::format("Then{}{}", r + 1, i + 1));
    }
    auto& params = to.AI_then_slot_para.emplace(kActionsPerRule);
    // A parameter is kept even if its card did not resolve, but it does not survive a resend: an
    // unknown card with Thenp 3 gives params[i] = 3 here, and DataToRobot then skips the empty
    // place and sends 0.
    for (int i = 0; i < kActionsPerRule; ++i) params[i] = from.actions[i].Thenp;
  }
  data->robotScore = robot.Score;
  data->robotRules = robot.Rules;
  return data;
}

}  // namespace kestrom
