/*
 * Converts saved AI programs between AIBuild and DataAIBuild, and moves card parameters between a
 * saved program and a robot. The two conversions mirror each other rule by rule.
 * CopyPlacedCardParameters goes from robot to program and touches only places that hold a card,
 * while ApplyAIBuildParameters goes back and overwrites the parameters of all rules.
 */
#include "game/records/DataAIBuild.h"

#include <cstddef>

namespace kestrom {

DataAIBuild AiBuildToDataAIbuild(const AIBuild& build) {
  DataAIBuild data;
  data.ID = build.ID;
  data.Name = build.Name;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const AIBuildRule& from = build.program[n];
    // The values are matched by position, and the first four are all ints, so a swapped pair would
    // still compile; keep the order of the struct's fields.
    data.rules[n] = DataAIBuildRule{from.IfId,   from.Ifp,    from.If1Id, from.If1p,
                                    from.Iftype, from.ThenId, from.Thenp};
  }
  return data;
}

AIBuild DataAIBuildToAiBuild(const DataAIBuild& build) {
  AIBuild record;
  record.ID = build.ID;
  record.Name = build.Name;
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const DataAIBuildRule& from = build.rules[n];
    record.program[n] = AIBuildRule{from.IfId,   from.Ifp,    from.If1Id, from.If1p,
                                    from.IfType, from.ThenId, from.Thenp};
  }
  return record;
}

void CopyPlacedCardParameters(const DataPlayer& robot, DataAIBuild& build) {
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const DataPlayerRule& rule = robot.rules[n];
    DataAIBuildRule& slot = build.rules[n];
    if (rule.AI_If_slot_id) slot.Ifp = rule.AI_If_slot_para;
    if (rule.AI_If_slot1_id) slot.If1p = rule.AI_If_slot1_para;
    if (!rule.AI_then_slot_id) continue;
    const auto& cards = *rule.AI_then_slot_id;
    for (int c = 0; c < kActionsPerRule; ++c) {
      const auto at = static_cast<std::size_t>(c);
      // A card list shorter than the rule's places counts as empty from its end on, so those
      // places keep their old parameter.
      if (at >= cards.size() || !cards[at]) continue;
      // A card array longer than its parameter array reads the missing parameter as 0.
      const bool hasPara = rule.AI_then_slot_para && at < rule.AI_then_slot_para->size();
      slot.Thenp[c] = hasPara ? (*rule.AI_then_slot_para)[at] : 0;
    }
  }
}

void ApplyAIBuildParameters(const DataAIBuild& build, DataPlayer& robot) {
  for (int n = 0; n < kRulesPerProgram; ++n) {
    const DataAIBuildRule& slot = build.rules[n];
    DataPlayerRule& rule = robot.rules[n];
    rule.AI_If_slot_para = slot.Ifp;
    rule.AI_If_slot1_para = slot.If1p;
    rule.AI_If_slot_type = slot.IfType;
    // Built from the whole fixed array, so places without a card get their stored parameter back
    // as well.
    rule.AI_then_slot_para = std::vector<int>(slot.Thenp.begin(), slot.Thenp.end());
  }
}

}  // namespace kestrom
