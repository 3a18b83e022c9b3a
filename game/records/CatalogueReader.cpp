/*
 * Turns a catalogue document into the tables of a DataBase, checking each row on the way. Read
 * takes the arrays in a fixed order; for parts, cards, plans and buffs a row lambda goes to
 * ReadRows, which adds one table row per array element whether it passed or not, so an id stays
 * equal to its array position. Two things carry over between tables: seenTemplates_, which keeps
 * templates unique across cards and parts, and the filled part tables, which plans are checked
 * against. Use a fresh reader for each document, because seenTemplates_ is not cleared.
 */
#include "game/records/CatalogueReader.h"

#include <algorithm>

#include "engine/core/JsonRead.h"
#include "engine/core/Log.h"

namespace kestrom {
namespace {

using Json = nlohmann::json;

// Reads the fields of one row object; a field of the wrong type is reported and spoils the row.
// Absent fields keep their defaults.
class RowFields {
 public:
  // The row is held by reference, so the JSON document must outlive this object.
  RowFields(const Json& row, std::string where) : row_(row), where_(std::move(where)) {}

  // Once a field has failed this stays false for the row. It covers field types only; the row's
  // own checks are reported separately by readRow.
  bool ok() const { return ok_; }

  // A fault does not stop the reading: out keeps its default and the following fields are still
  // tried, so one load logs all the mistyped fields of a row.
  void Text(const char* key, std::string& out) {
    if (const Json* v = Member(key)) {
      if (v->is_string())
        out = v->get<std::string>();
      else
        Fault(key, "a text");
    }
  }
  // JsonInt yields no value for a number that does not fit, so an oversized number spoils the row
  // instead of being cut down to int.
  void Int(const char* key, int& out) {
    if (const Json* v = Member(key)) {
      if (const std::optional<int> number = engine::JsonInt(*v))
        out = *number;
      else
        Fault(key, "a whole number in the int range");
    }
  }
  // is_number also accepts integers, so a value written as 3 is as good as 3.0.
  void Float(const char* key, float& out) {
    if (const Json* v = Member(key)) {
      if (v->is_number())
        out = v->get<float>();
      else
        Fault(key, "a number");
    }
  }
  void Bool(const char* key, bool& out) {
    if (const Json* v = Member(key)) {
      if (v->is_boolean())
        out = v->get<bool>();
      else
        Fault(key, "true or false");
    }
  }

 private:
  // Null means the key is absent. A key written with a JSON null is present, so it reaches the
  // type check and is reported as a fault.
  const Json* Member(const char* key) const {
    auto it = row_.find(key);
    return it == row_.end() ? nullptr : &*it;
  }
  void Fault(const char* key, const char* expected) {
    engine::LogError("catalogue {}: field \"{}\" must be {}; the row is inert", where_, key,
                     expected);
    ok_ = false;
  }

  const Json& row_;
  std::string where_;
  bool ok_ = true;
};

// Index 3 of allArm becomes "allArm row 3": rows are counted from 0, so the logged number is also
// the catalogue id.
std::string Where(const char* key, std::size_t index) {
  return fmt::format("{} row {}", key, index);
}

// Reads each row of one array with `readRow(row, fields, where)`, which runs the row's own checks
// and says whether it passed them. A row that is no object, or has a field of the wrong type, is
// added inert, so every row keeps its index.
template <typename Row, typename ReadRow>
void ReadRows(const Json* rows, const char* key, CatalogueTable<Row>& table, ReadRow readRow) {
  // Array has already logged why there are no rows, so the table is simply left without any.
  if (!rows) return;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const std::string where = Where(key, i);
    const Json& source = (*rows)[i];
    if (!source.is_object()) {
      engine::LogError("catalogue {}: not an object; the row is inert", where);
      table.Add(Row{}, false);
      continue;
    }
    Row row;
    RowFields fields(source, where);
    // readRow has to run before fields.ok() is asked, since the field faults are only found while
    // it reads. The row is usable when both its own checks and its field types passed.
    const bool usable = readRow(row, fields, where);
    table.Add(std::move(row), usable && fields.ok());
  }
}

const char* PlanArrayName(DataItemPlan::ItemType type) {
  switch (type) {
    case DataItemPlan::ItemType::Body:
      return "allBody";
    case DataItemPlan::ItemType::Arm:
      return "allArm";
    case DataItemPlan::ItemType::Leg:
      return "allLeg";
    case DataItemPlan::ItemType::Head:
      return "allHead";
    case DataItemPlan::ItemType::Back:
      return "allBack";
  }
  // Reached only by a value that matches no enumerator.
  return "?";
}

}  // namespace

// The DataBase is kept by reference and filled in place, so it must outlive the reader.
CatalogueReader::CatalogueReader(DataBase& into, DataBase::TemplateCheck templateExists)
    : db_(into), templateExists_(std::move(templateExists)) {}

// True says only that the document was an object. Missing arrays and inert rows are logged but do
// not change the result, and the tables are appended to, so the caller clears them first.
bool CatalogueReader::Read(const Json& document) {
  if (!document.is_object()) {
    engine::LogError("catalogue: the document is not a JSON object; the catalogue is empty");
    return false;
  }
  // Card templates first, then parts: a template named twice keeps its first row.
  ReadCards(document, "allAIIfParts", db_.allAIIfParts);
  ReadCards(document, "allAIThenParts", db_.allAIThenParts);
  ReadParts(document, "allArm", db_.allArm, true);
  ReadParts(document, "allBody", db_.allBody, true);
  ReadParts(document, "allLeg", db_.allLeg, true);
  // Heads are read without a score, in line with DataBase::RobotScore, which adds nothing for a
  // head.
  ReadParts(document, "allHead", db_.allHead, false);
  ReadParts(document, "allBack", db_.allBack, true);
  ReadPlans(document);  // after the parts, whose ids the plans name
  ReadBuffs(document);
  ReadKeys(document, "tutorialText", db_.tutorialText);
  ReadKeys(document, "tutorialTitle", db_.tutorialTitle);
  ReadKeys(document, "hintText", db_.hintText);
  ReadKeys(document, "hintTitle", db_.hintTitle);
  ReadKeys(document, "bonusText", db_.bonusText);
  return true;
}

// An absent array is a warning and a wrong type an error, but both give null, so callers treat
// them alike. The result points into the document and is valid only as long as that is.
const Json* CatalogueReader::Array(const Json& document, const char* key) const {
  auto it = document.find(key);
  if (it == document.end()) {
    engine::LogWarning("catalogue: no \"{}\"; that table is empty", key);
    return nullptr;
  }
  if (!it->is_array()) {
    engine::LogError("catalogue: \"{}\" must be an array; that table is empty", key);
    return nullptr;
  }
  return &*it;
}

// The empty name is refused first so that it is not recorded; otherwise a second row without a
// template would be reported as a duplicate.
bool CatalogueReader::CheckTemplate(const std::string& where, const std::string& name) {
  if (name.empty()) {
    engine::LogError("catalogue {}: no template; the row is inert", where);
    return false;
  }
  if (std::find(seenTemplates_.begin(), seenTemplates_.end(), name) != seenTemplates_.end()) {
    engine::LogError(
        "catalogue {}: template \"{}\" is already used by another row; the row is inert", where,
        name);
    return false;
  }
  // The name is claimed before the existence check and stays claimed if the row fails for another
  // reason. When two rows name the same absent template, the first logs that it does not exist and
  // the second that it is already used.
  seenTemplates_.push_back(name);
  // With no check supplied, a template counts as missing and its row turns inert.
  if (!templateExists_ || !templateExists_(name)) {
    engine::LogError("catalogue {}: template \"{}\" does not exist; the row is inert", where, name);
    return false;
  }
  return true;
}

template <typename Row>
void CatalogueReader::ReadParts(const Json& document, const char* key, CatalogueTable<Row>& table,
                                bool hasScore) {
  // Capturing by reference is enough because ReadRows runs the lambda before this method returns.
  const auto readRow = [&](Row& row, RowFields& fields, const std::string& where) {
    fields.Text("name", row.name);
    fields.Text("attachment", row.attachment);
    fields.Text("iconAtlas", row.iconAtlas);
    fields.Text("iconName", row.iconName);
    fields.Int("star", row.star);
    // In a table without scores a score key is not looked at, so even a mistyped one does not
    // spoil the row.
    if (hasScore) fields.Int("score", row.score);
    fields.Int("price", row.price);
    const bool usable = CheckTemplate(where, row.attachment);
    // A star outside the range is only a warning; the row stays usable with the value as written.
    if (row.star < 1 || row.star > 4) {
      engine::LogWarning("catalogue {}: star {} is outside 1 to 4", where, row.star);
    }
    return usable;
  };
  ReadRows(Array(document, key), key, table, readRow);
}

template <typename Row>
void CatalogueReader::ReadCards(const Json& document, const char* key, CatalogueTable<Row>& table) {
  const auto readRow = [&](Row& row, RowFields& fields, const std::string& where) {
    fields.Text("name", row.name);
    fields.Int("price", row.price);
    fields.Text("des", row.des);
    fields.Text("des2", row.des2);
    fields.Text("attachment", row.attachment);
    fields.Text("hintAtlas", row.hintAtlas);
    fields.Text("hintName", row.hintName);
    fields.Int("para", row.para);
    fields.Int("paraMax", row.paraMax);
    fields.Int("paraVar", row.paraVar);
    fields.Bool("hasHint", row.hasHint);
    fields.Text("hint", row.hint);
    bool usable = CheckTemplate(where, row.attachment);
    // A paraMax below para leaves no values to pick, so paraVar is not checked then. Otherwise the
    // picker offers (paraMax - para) / paraVar + 1 values: para 10, paraMax 50 and paraVar 20 give
    // 40 / 20 + 1 = 3, namely 10, 30 and 50.
    if (row.paraMax >= row.para) {
      // A step of 0 or less would never reach paraMax: the picker would not end.
      if (row.paraVar <= 0) {
        engine::LogError(
            "catalogue {}: paraVar {} must be positive when paraMax is not below "
            "para; the row is inert",
            where, row.paraVar);
        usable = false;
      } else if ((static_cast<long long>(row.paraMax) - row.para) / row.paraVar + 1 >
                 DataBase::kMaxParameterChoices) {
        // The count is worked out in 64 bits because paraMax - para can leave the int range, as
        // with 2000000000 and -2000000000, and an overflowed difference could slip under the
        // limit.
        engine::LogError(
            "catalogue {}: the picker would offer more than {} values; the row is inert", where,
            DataBase::kMaxParameterChoices);
        usable = false;
      }
    }
    return usable;
  };
  ReadRows(Array(document, key), key, table, readRow);
}

// FindPart gives null for a negative id, an id past the end and an inert row alike, so a part that
// failed its own check takes the plans naming it down with it.
bool CatalogueReader::CheckPlanPart(const std::string& where, const char* field,
                                    DataItemPlan::ItemType type, int id) const {
  if (db_.FindPart(type, id)) return true;
  engine::LogError("catalogue {}: {} {} names no usable row of {}; the row is inert", where, field,
                   id, PlanArrayName(type));
  return false;
}

void CatalogueReader::ReadPlans(const Json& document) {
  const auto readRow = [&](DataItemPlan& row, RowFields& fields, const std::string& where) {
    fields.Text("name", row.name);
    fields.Text("iconAtlas", row.iconAtlas);
    fields.Text("iconName", row.iconName);
    fields.Int("price", row.price);
    bool usable = true;
    struct Slot {
      const char* typeKey;
      const char* idKey;
      DataItemPlan::ItemType* type;
      int* id;
    };
    // The slots point into the row being read, so they are rebuilt for each row. The result and
    // the three materials then share one set of checks.
    const Slot slots[] = {
        {"resultType", "resultID", &row.resultType, &row.resultID},
        {"materialType_1", "materialID_1", &row.materialType_1, &row.materialID_1},
        {"materialType_2", "materialID_2", &row.materialType_2, &row.materialID_2},
        {"materialType_3", "materialID_3", &row.materialType_3, &row.materialID_3},
    };
    for (const Slot& slot : slots) {
      // An absent type key leaves 0 here, which is converted just like a written 0; an absent id
      // key leaves the row's default id to be checked.
      int rawType = 0;
      fields.Int(slot.typeKey, rawType);
      fields.Int(slot.idKey, *slot.id);
      const auto type = PlanItemTypeFromInt(rawType);
      if (!type) {
        engine::LogError("catalogue {}: {} {} is no part kind; the row is inert", where,
                         slot.typeKey, rawType);
        usable = false;
        // Without a part kind there is no table to look the id up in, but the remaining slots are
        // still checked and logged.
        continue;
      }
      *slot.type = *type;
      // The call stands left of && on purpose: the other way round, a slot after a failed one
      // would be skipped and its fault not logged.
      usable = CheckPlanPart(where, slot.idKey, *type, *slot.id) && usable;
    }
    return usable;
  };
  ReadRows(Array(document, "allPlan"), "allPlan", db_.allPlan, readRow);
}

void CatalogueReader::ReadBuffs(const Json& document) {
  // Lives across all rows of this table, since the lambda captures it by reference. Buff names are
  // compared with each other, not with card or part templates.
  std::vector<std::string> names;
  const auto readRow = [&](Buff& buff, RowFields& fields, const std::string& where) {
    int type = 0;
    fields.Text("_name", buff._name);
    fields.Int("_type", type);
    fields.Float("_value", buff._value);
    fields.Bool("_isWork", buff._isWork);
    fields.Float("_lifeTime", buff._lifeTime);
    fields.Float("_currentTime", buff._currentTime);
    fields.Bool("_canOverlay", buff._canOverlay);
    fields.Int("_maxLayer", buff._maxLayer);
    fields.Int("_currentLayer", buff._currentLayer);
    fields.Text("_iconAtlas", buff._iconAtlas);
    fields.Text("_iconName", buff._iconName);
    fields.Text("_effect", buff._effect);
    fields.Bool("_hitRemove", buff._hitRemove);
    fields.Text("_hintText", buff._hintText);
    // The number is stored even when it is unknown; the check below only warns, and the row stays
    // usable.
    buff._type = static_cast<Buff::BuffTypeEnum>(type);
    bool usable = true;
    // The accepted range ends at hot, so an enumerator added after it would be reported as unknown
    // until this bound is moved.
    if (type < 0 || type > static_cast<int>(Buff::BuffTypeEnum::hot)) {
      engine::LogWarning("catalogue {}: buff type {} is unknown; the buff will do nothing", where,
                         type);
    }
    // Buffs are the same buff when their names match, so a name may serve one template only.
    if (buff._name.empty()) {
      engine::LogError("catalogue {}: a buff needs a name; the row is inert", where);
      usable = false;
    } else if (std::find(names.begin(), names.end(), buff._name) != names.end()) {
      engine::LogError("catalogue {}: buff name \"{}\" is already used; the row is inert", where,
                       buff._name);
      usable = false;
    } else {
      // The name is taken before the effect is checked, so a buff that turns inert over its effect
      // still blocks a later buff of the same name.
      names.push_back(buff._name);
    }
    // An effect is optional, and several buffs may share one, which is why this does not go
    // through CheckTemplate and its record of used names.
    if (!buff._effect.empty() && (!templateExists_ || !templateExists_(buff._effect))) {
      engine::LogError("catalogue {}: effect template \"{}\" does not exist; the row is inert",
                       where, buff._effect);
      usable = false;
    }
    return usable;
  };
  ReadRows(Array(document, "allBuff"), "allBuff", db_.allBuff, readRow);
}

// Entry i belongs to stage i + 1, as DataBase::StageHint reads it. Entries are appended, so the
// list must be empty beforehand.
void CatalogueReader::ReadKeys(const Json& document, const char* key,
                               std::vector<std::string>& into) {
  const Json* rows = Array(document, key);
  if (!rows) return;
  for (std::size_t i = 0; i < rows->size(); ++i) {
    const Json& entry = (*rows)[i];
    if (entry.is_string()) {
      into.push_back(entry.get<std::string>());
    } else {
      // Kept as an empty key so later stages keep their index.
      engine::LogError("catalogue {}: not a localization key; that stage shows no text",
                       Where(key, i));
      into.emplace_back();
    }
  }
}

}  // namespace kestrom
