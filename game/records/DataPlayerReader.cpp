/*
 * Turns a JSON robot record into a shared DataPlayer, tolerating faults instead of failing.
 * ReadDataPlayer starts from a default record and passes each member to a RecordFields reader,
 * which overwrites the target only when the value is usable. The top level and each rule get their
 * own reader, so log lines say where the fault lies.
 */
#include "game/records/DataPlayerReader.h"

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"
#include "engine/core/LogText.h"

namespace kestrom {
namespace {

using Json = nlohmann::json;

// Holds the template lookup by reference, so the lookup must outlive the reader; the location text
// is its own copy.
class RecordFields {
 public:
  RecordFields(const TemplateLookup& templates, std::string where)
      : templates_(templates), where_(std::move(where)) {}

  void Template(const Json& object, const char* key, InventoryTypeCode kind,
                std::optional<TemplateRef>& out) const {
    auto it = object.find(key);
    // Absent and null both mean an empty place and are not logged.
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) return Fault(key, "a template name or null");
    out = TemplateFromName(it->get<std::string>(), key, kind);
  }
  void Int(const Json& object, const char* key, int& out) const {
    auto it = object.find(key);
    if (it == object.end()) return;
    const std::optional<int> number = engine::JsonInt(*it);
    if (!number) return Fault(key, "a whole number in the int range");
    out = *number;
  }
  // Unlike the template and text readers, this one reports an explicit null as a fault; only an
  // absent key is silent.
  void Bool(const Json& object, const char* key, bool& out) const {
    auto it = object.find(key);
    if (it == object.end()) return;
    if (!it->is_boolean()) return Fault(key, "true or false");
    out = it->get<bool>();
  }
  void Text(const Json& object, const char* key, std::optional<std::string>& out) const {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return;
    if (!it->is_string()) return Fault(key, "a text or null");
    out = it->get<std::string>();
  }
  // Fills both action arrays of a rule or neither: without a card array the function returns
  // before creating any, and parameters given alone are ignored.
  void Actions(const Json& rule, DataPlayerRule& out) const {
    auto cards = rule.find("AI_then_slot_id");
    if (cards == rule.end() || cards->is_null()) return;
    if (!cards->is_array()) return Fault("AI_then_slot_id", "an array");
    // Created before the loop, so an empty JSON array yields a present but empty list, which the
    // record keeps distinct from an absent one.
    auto& ids = out.AI_then_slot_id.emplace();
    for (const Json& card : *cards) {
      if (card.is_string()) {
        ids.push_back(TemplateFromName(card.get<std::string>(), "AI_then_slot_id",
                                       InventoryTypeCode::ThenCard));
      } else {
        if (!card.is_null()) Fault("AI_then_slot_id", "template names or null");
        // An unusable entry still takes up a place, so later cards keep their slot numbers and
        // their parameters.
        ids.emplace_back();
      }
    }
    // The two arrays of a rule go together: the parameters always reach every card.
    auto& params = out.AI_then_slot_para.emplace(ids.size(), 0);
    auto given = rule.find("AI_then_slot_para");
    if (given == rule.end() || !given->is_array()) {
      // A rule with no cards needs no parameters, so their absence is not reported.
      if (!ids.empty()) Fault("AI_then_slot_para", "an array as long as AI_then_slot_id");
      return;
    }
    if (given->size() != ids.size()) Fault("AI_then_slot_para", "as long as AI_then_slot_id");
    // Bounded by both lengths: three cards with parameters [5, 7] log the mismatch and end as 5,
    // 7, 0, while surplus parameters are dropped.
    for (std::size_t i = 0; i < ids.size() && i < given->size(); ++i) {
      if (const std::optional<int> number = engine::JsonInt((*given)[i]))
        params[i] = *number;
      else
        Fault("AI_then_slot_para", "whole numbers");
    }
  }

 private:
  std::optional<TemplateRef> TemplateFromName(const std::string& name, const char* key,
                                              InventoryTypeCode kind) const {
    // Existence is tested first so that an unknown name gets its own warning; the kind is only
    // passed on for a name that loads.
    if (!templates_.Load(name)) {
      engine::LogWarning("{}: {} names no template {}; the place stays empty", where_, key,
                         engine::Quoted(name));
      return std::nullopt;
    }
    return templates_.LoadAs(std::string_view(name), kind, fmt::format("{}: {}", where_, key));
  }
  void Fault(const char* key, const char* expected) const {
    engine::LogError("{}: \"{}\" must be {}", where_, key, expected);
  }

  const TemplateLookup& templates_;
  std::string where_;
};

}  // namespace

// The result is never null: a record that is not an object gives the default one, and a bad rule
// list still leaves the fields read before it.
DataPlayerPtr ReadDataPlayer(const Json& record, const TemplateLookup& templates,
                             std::string_view source) {
  auto data = std::make_shared<DataPlayer>();
  if (!record.is_object()) {
    engine::LogError("{}: a robot record must be a JSON object; the record is empty", source);
    return data;
  }
  const RecordFields fields(templates, std::string(source));
  fields.Text(record, "playerID", data->playerID);
  fields.Int(record, "id", data->id);
  using Kind = InventoryTypeCode;
  fields.Template(record, "body_slot_id", Kind::Body, data->body_slot_id);
  fields.Template(record, "left_slot_id", Kind::Arm, data->left_slot_id);
  fields.Template(record, "right_slot_id", Kind::Arm, data->right_slot_id);
  fields.Template(record, "leg_slot_id", Kind::Leg, data->leg_slot_id);
  fields.Template(record, "head_slot_id", Kind::Head, data->head_slot_id);
  fields.Template(record, "back_slot_id", Kind::Back, data->back_slot_id);
  fields.Int(record, "robotScore", data->robotScore);
  fields.Int(record, "robotRules", data->robotRules);
  auto rules = record.find("rules");
  // A record without rules is accepted silently and keeps its default program.
  if (rules == record.end()) return data;
  if (!rules->is_array()) {
    engine::LogError("{}: \"rules\" must be an array; the program is empty", source);
    return data;
  }
  if (rules->size() > kRulesPerProgram) {
    engine::LogError("{}: more than {} rules; the rest are ignored", source, kRulesPerProgram);
  }
  // The second bound protects the fixed-size rule array when the document lists too many.
  for (std::size_t r = 0; r < rules->size() && r < kRulesPerProgram; ++r) {
    const Json& rule = (*rules)[r];
    // Log lines count rules from 1, so index 0 is reported as rule 1.
    const RecordFields ruleFields(templates, fmt::format("{} rule {}", source, r + 1));
    if (!rule.is_object()) {
      engine::LogError("{} rule {}: not an object; the rule stays empty", source, r + 1);
      // Skipping leaves the slot at its defaults, and the following rules keep their numbers.
      continue;
    }
    DataPlayerRule& to = data->rules[r];
    ruleFields.Template(rule, "AI_If_slot_id", Kind::IfCard, to.AI_If_slot_id);
    ruleFields.Int(rule, "AI_If_slot_para", to.AI_If_slot_para);
    ruleFields.Template(rule, "AI_If_slot1_id", Kind::IfCard, to.AI_If_slot1_id);
    ruleFields.Int(rule, "AI_If_slot1_para", to.AI_If_slot1_para);
    ruleFields.Bool(rule, "AI_If_slot_type", to.AI_If_slot_type);
    ruleFields.Actions(rule, to);
  }
  return data;
}

}  // namespace kestrom
