/*
 * Holds the catalogue in memory and answers lookups by id, template name and stage. OnCreate
 * locates the file, LoadFile reads it, and Load clears the tables and lets a CatalogueReader fill
 * them, while problem_ keeps the reason when the catalogue is not fit for play. Lookups pass over
 * inert rows, so callers get null or an empty result for them just as for an unknown id. Server
 * prices are written into the loaded rows themselves, so another Load discards them.
 */
#include "game/records/DataBase.h"

#include <fmt/format.h>

#include <fstream>
#include <limits>

#include "engine/assets/DataFile.h"
#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/ItemIcons.h"
#include "game/records/CatalogueReader.h"
#include "game/records/DataFolder.h"
#include "game/records/ItemIconRows.h"

namespace kestrom {

void DataBase::Describe(engine::ComponentDescriptor<DataBase>& d) {
  d.Field("catalogue", &DataBase::catalogue);
}

void DataBase::OnCreate() {
  // With no catalogue named, the tables stay empty and no problem is recorded.
  if (catalogue.empty()) return;
  engine::Resources* resources = world().GetService<engine::Resources>();
  const auto file = DataFile(world(), catalogue);
  if (!resources || !file) {
    engine::LogError("DataBase: no data folder to read catalogue \"{}\" from", catalogue);
    problem_ = fmt::format("no data folder to read the catalogue \"{}\" from", catalogue);
    return;
  }
  // The lambda keeps a bare pointer to the resources, which is enough because the check is used
  // only while the file is being loaded.
  LoadFile(*file, [resources](const std::string& name) { return resources->IsTemplate(name); });
  // The window draws catalogue icons from their templates; it learns which names they are here.
  RegisterItemIcons(*this, engine::ui::ItemIcons::Of(world()));
}

// The old rows go before the new document is judged, so a failed load leaves empty tables and not
// a mix of two catalogues.
bool DataBase::Load(const nlohmann::json& document, const TemplateCheck& templateExists) {
  // A component cannot be reassigned; clear the rows one table at a time.
  allAIIfParts = {};
  allAIThenParts = {};
  allArm = {};
  allBody = {};
  allLeg = {};
  allHead = {};
  allBack = {};
  allPlan = {};
  allBuff = {};
  tutorialText.clear();
  tutorialTitle.clear();
  hintText.clear();
  hintTitle.clear();
  bonusText.clear();
  // Kept apart from the return value: an empty JSON object makes Read return true, while problem_
  // says that a needed table is missing.
  problem_ = DocumentProblem(document);
  CatalogueReader reader(*this, templateExists);
  return reader.Read(document);
}

// Gives the first problem found, or an empty string when there is none. It looks at the shape of
// the tables only; single rows are judged by CatalogueReader.
std::string DataBase::DocumentProblem(const nlohmann::json& document) {
  if (!document.is_object()) return "the document is not a JSON object";
  // The tables no robot can be built or programmed without.
  for (const char* table :
       {"allAIIfParts", "allAIThenParts", "allArm", "allBody", "allLeg", "allHead", "allBack"}) {
    const auto it = document.find(table);
    if (it == document.end()) return fmt::format("it has no \"{}\"", table);
    if (!it->is_array()) return fmt::format("its \"{}\" is not a list", table);
    if (it->empty()) return fmt::format("its \"{}\" is empty", table);
  }
  return {};
}

bool DataBase::LoadFile(const std::filesystem::path& file, const TemplateCheck& templateExists) {
  const engine::JsonRead read = engine::ReadDataFile(file);
  if (!read.ok()) {
    engine::LogError("catalogue file {}: {}; the catalogue is empty", file.string(), read.error);
    // Loading an empty object is how the old rows are cleared. It also sets problem_ to a
    // complaint about a missing table, so the real read error has to be written after it.
    Load(nlohmann::json::object(), templateExists);
    problem_ = fmt::format("the catalogue {}: {}", file.string(), read.error);
    return false;
  }
  const bool loaded = Load(read.value, templateExists);
  if (!problem_.empty()) problem_ = fmt::format("the catalogue {}: {}", file.string(), problem_);
  return loaded;
}

const DataItemPartRow* DataBase::FindPart(DataItemPlan::ItemType kind, long long id) const {
  return FindPart(WireCodeOf(kind), id);
}

// Cards and plans have row types of their own, so their kinds fall to the default and give null,
// as an unknown id does.
const DataItemPartRow* DataBase::FindPart(InventoryTypeCode kind, long long id) const {
  switch (kind) {
    case InventoryTypeCode::Body:
      return allBody.Find(id);
    case InventoryTypeCode::Arm:
      return allArm.Find(id);
    case InventoryTypeCode::Leg:
      return allLeg.Find(id);
    case InventoryTypeCode::Head:
      return allHead.Find(id);
    case InventoryTypeCode::Back:
      return allBack.Find(id);
    default:
      return nullptr;
  }
}

// Casting const away is legal here because the row belongs to this object, which is not const in
// this method.
DataItemPartRow* DataBase::FindPartMutable(InventoryTypeCode kind, long long id) {
  return const_cast<DataItemPartRow*>(static_cast<const DataBase&>(*this).FindPart(kind, id));
}

namespace {

// A linear scan whose result is the row's position, which is its catalogue id. Inert rows are
// skipped, so a duplicate that was refused at load cannot be found by its template.
template <typename Row>
std::optional<int> IdOfTemplate(const CatalogueTable<Row>& table, std::string_view name) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (!table.IsInert(i) && table.rows()[i].attachment == name) return static_cast<int>(i);
  }
  return std::nullopt;
}

}  // namespace

std::optional<CatalogueEntry> DataBase::FindByTemplate(std::string_view name) const {
  if (name.empty()) return std::nullopt;
  const auto entry = [](InventoryTypeCode kind,
                        std::optional<int> id) -> std::optional<CatalogueEntry> {
    if (!id) return std::nullopt;
    return CatalogueEntry{kind, *id};
  };
  // The order of the tables does not decide the result: CatalogueReader lets a template serve one
  // row across cards and parts, so at most one table matches.
  if (auto e = entry(InventoryTypeCode::IfCard, IdOfTemplate(allAIIfParts, name))) return e;
  if (auto e = entry(InventoryTypeCode::ThenCard, IdOfTemplate(allAIThenParts, name))) return e;
  if (auto e = entry(InventoryTypeCode::Arm, IdOfTemplate(allArm, name))) return e;
  if (auto e = entry(InventoryTypeCode::Body, IdOfTemplate(allBody, name))) return e;
  if (auto e = entry(InventoryTypeCode::Leg, IdOfTemplate(allLeg, name))) return e;
  if (auto e = entry(InventoryTypeCode::Head, IdOfTemplate(allHead, name))) return e;
  return entry(InventoryTypeCode::Back, IdOfTemplate(allBack, name));
}

// An id without a usable row adds 0. Each arm is looked up on its own, so the same arm on both
// sides counts twice: body 100, arms 40 and 40, leg 50 and no back make 230.
int DataBase::RobotScore(const RobotPartIds& parts) const {
  const auto score = [](const DataItemPartRow* row) -> long long { return row ? row->score : 0; };
  long long total = score(allBody.Find(parts.body)) + score(allArm.Find(parts.leftArm)) +
                    score(allArm.Find(parts.rightArm)) + score(allLeg.Find(parts.leg));
  if (parts.back) total += score(allBack.Find(*parts.back));
  // Scores come from data; a sum past the int range must not wrap into a negative score.
  if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(total);
}

// The list starts at para and need not end on paraMax: para 5, paraMax 12 and paraVar 3 give 5, 8,
// 11, as 14 would be past the end.
std::vector<int> DataBase::ParameterChoices(const DataItemCardRow& card) {
  std::vector<int> choices;
  if (card.paraMax < card.para || card.paraVar <= 0) return choices;
  // 64-bit steps: a value near the int limit must end the list, not wrap around.
  for (long long value = card.para; value <= card.paraMax; value += card.paraVar) {
    // CatalogueReader already makes cards beyond this limit inert; the cap also bounds the list
    // for a row that did not come through it.
    if (static_cast<int>(choices.size()) >= kMaxParameterChoices) break;
    choices.push_back(static_cast<int>(value));
  }
  return choices;
}

// Stages count from 1 and the lists from 0, so stage 3 reads index 2. Tutorial hints come without
// a bonus text and are not bound by kLastHintStage.
std::optional<StageHintKeys> DataBase::StageHint(int stage, bool inTutorial) const {
  if (stage < 1) return std::nullopt;
  const auto index = static_cast<std::size_t>(stage - 1);
  if (inTutorial) {
    if (index >= tutorialTitle.size() || index >= tutorialText.size()) return std::nullopt;
    return StageHintKeys{tutorialTitle[index], tutorialText[index], std::nullopt};
  }
  // The three lists may differ in length; a stage gets its hint only if all of them reach it.
  if (stage > kLastHintStage || index >= hintTitle.size() || index >= hintText.size() ||
      index >= bonusText.size())
    return std::nullopt;
  return StageHintKeys{hintTitle[index], hintText[index], bonusText[index]};
}

// The comma in the returns stores the price first and then yields true. False means the id has no
// usable row, and nothing was changed.
bool DataBase::ApplyServerPrice(InventoryTypeCode kind, long long id, int price) {
  if (kind == InventoryTypeCode::IfCard) {
    if (auto* row = allAIIfParts.FindMutable(id)) return row->price = price, true;
    return false;
  }
  if (kind == InventoryTypeCode::ThenCard) {
    if (auto* row = allAIThenParts.FindMutable(id)) return row->price = price, true;
    return false;
  }
  // Plans must be split off before the part lookup, which answers null for their kind.
  if (kind == InventoryTypeCode::Plan) return ApplyServerPlanPrice(id, price);
  if (auto* row = FindPartMutable(kind, id)) return row->price = price, true;
  return false;
}

bool DataBase::ApplyServerPlanPrice(long long id, int price) {
  if (auto* row = allPlan.FindMutable(id)) return row->price = price, true;
  return false;
}

KESTROM_REGISTER_COMPONENT(DataBase);

}  // namespace kestrom
