#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/records/RuleShape.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

// One rule of a client robot record. Rule n of the record is `rules[n - 1]`; its fields are
// AI_If_slot{n}_id/_para (condition A), AI_If_slot{n}1_id/_para (condition B), AI_If_slot{n}_type
// and the action arrays AI_then_slot{n}_id/_para.
struct DataPlayerRule {
  std::optional<TemplateRef> AI_If_slot_id;  // condition A; none = empty
  int AI_If_slot_para = 0;
  std::optional<TemplateRef> AI_If_slot1_id;  // condition B; none = empty
  int AI_If_slot1_para = 0;
  bool AI_If_slot_type = false;  // true joins the conditions with OR
  // Action slots. An absent array (a new record, a preview) is kept apart from an empty one:
  // a robot assembles from either, but only a record with every array goes to the server.
  std::optional<std::vector<std::optional<TemplateRef>>> AI_then_slot_id;
  std::optional<std::vector<int>> AI_then_slot_para;

  friend bool operator==(const DataPlayerRule&, const DataPlayerRule&) = default;
};

// The client's battle-ready robot: part and card templates, its program, score and battle rule.
// Records are shared: slots, editors and previews hold the same record through DataPlayerPtr.
struct DataPlayer {
  std::optional<std::string> playerID;  // a label; never sent to the server
  int id = 0;                           // the server's robot id; 0 when it never came from there
  std::optional<TemplateRef> body_slot_id;
  std::optional<TemplateRef> left_slot_id;
  std::optional<TemplateRef> right_slot_id;
  std::optional<TemplateRef> leg_slot_id;
  std::optional<TemplateRef> head_slot_id;  // none = no head
  std::optional<TemplateRef> back_slot_id;  // none = no back module
  std::array<DataPlayerRule, kRulesPerProgram> rules;
  int robotScore = 0;
  int robotRules = 0;  // 0 normal, 1 this robot is invincible, 2 its opponent is

  friend bool operator==(const DataPlayer&, const DataPlayer&) = default;
};

using DataPlayerPtr = std::shared_ptr<DataPlayer>;

}  // namespace kestrom
