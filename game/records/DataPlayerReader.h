#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "game/records/DataPlayer.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

// Reads a client robot record written in the data set (the robot slots and level designs):
//   {"playerID": "...", "id": 0, "body_slot_id": "Body_1", ... "back_slot_id": null,
//    "rules": [{"AI_If_slot_id": "IfPart_HPLess", "AI_If_slot_para": 50, "AI_If_slot1_id": null,
//               "AI_If_slot1_para": 0, "AI_If_slot_type": false,
//               "AI_then_slot_id": ["ThenPart_MoveForward", null], "AI_then_slot_para": [0, 0]}],
//    "robotScore": 0, "robotRules": 0}
// Rules not listed keep the defaults (no action arrays). Every fault is a log line naming
// `source`; an unknown template becomes an empty place and a wrong value keeps the default.
DataPlayerPtr ReadDataPlayer(const nlohmann::json& record, const TemplateLookup& templates,
                             std::string_view source);

}  // namespace kestrom
