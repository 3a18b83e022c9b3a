#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "game/common/Buff.h"
#include "game/records/CatalogueTable.h"
#include "game/records/DataItemCard.h"
#include "game/records/DataItemPart.h"
#include "game/records/DataItemPlan.h"
#include "game/records/InventoryItemDB.h"

namespace kestrom {

// Catalogue ids of a robot's parts, for the robot score.
struct RobotPartIds {
  int body = -1;
  int leftArm = -1;
  int rightArm = -1;
  int leg = -1;
  std::optional<int> head;
  std::optional<int> back;
};

// The localization keys of one stage's hint; `bonus` follows the text outside the tutorial.
struct StageHintKeys {
  std::string title;
  std::string text;
  std::optional<std::string> bonus;
};

// Where a template sits in the catalogue.
struct CatalogueEntry {
  InventoryTypeCode kind = InventoryTypeCode::Body;
  int id = 0;
};

// The item catalogue: every row kind by catalogue id, the buff templates by buff id and the
// stage hint keys by stage. One component of the main scene; every reader shares its rows.
class DataBase : public engine::Component {
 public:
  // Answers whether a template of that name exists; the catalogue's rows must name real ones.
  using TemplateCheck = std::function<bool(const std::string& name)>;

  static void Describe(engine::ComponentDescriptor<DataBase>& d);

  // Reads the catalogue file named by `catalogue` (a file of the data folder) when the world
  // has a resource store.
  void OnCreate() override;

  // Replaces the rows with those of a catalogue document. Bad rows are reported and kept inert;
  // false when the document is not a catalogue at all (the catalogue is then empty).
  bool Load(const nlohmann::json& document, const TemplateCheck& templateExists);
  bool LoadFile(const std::filesystem::path& file, const TemplateCheck& templateExists);
  // Why the catalogue last read cannot serve the game: the file unreadable, the document no
  // catalogue, or a table of parts or cards missing, of the wrong kind or empty. Empty when it
  // can.
  const std::string& problem() const { return problem_; }

  // Lookups; each answers null for an id outside its array or an inert row.
  const DataItemAIIf* FindIf(long long id) const { return allAIIfParts.Find(id); }
  const DataItemAIThen* FindThen(long long id) const { return allAIThenParts.Find(id); }
  const DataItemPlan* FindPlan(long long id) const { return allPlan.Find(id); }
  const Buff* FindBuff(long long id) const { return allBuff.Find(id); }
  const DataItemPartRow* FindPart(DataItemPlan::ItemType kind, long long id) const;
  // Parts by inventory code; null for card and plan codes too.
  const DataItemPartRow* FindPart(InventoryTypeCode kind, long long id) const;
  // The usable row whose template has that name.
  std::optional<CatalogueEntry> FindByTemplate(std::string_view templateName) const;

  // The sum of the scores of body, both arms, leg and back; the head never counts, a missing
  // back or an id without a row adds 0.
  int RobotScore(const RobotPartIds& parts) const;
  // The values the parameter picker offers for a card: para, para + paraVar, ... up to paraMax.
  static std::vector<int> ParameterChoices(const DataItemCardRow& card);
  // The hint keys of stage `stage` (the account's count of today's enemies); none for stages
  // below 1, from 12 on outside the tutorial, and past the end of a table.
  std::optional<StageHintKeys> StageHint(int stage, bool inTutorial) const;
  // The shop's price for a row; false when the offer names no row.
  bool ApplyServerPrice(InventoryTypeCode kind, long long id, int price);
  bool ApplyServerPlanPrice(long long id, int price);

  // The most values a picker may offer; a row asking for more is refused at load.
  static constexpr int kMaxParameterChoices = 1000;
  // Stages past this one have no hint outside the tutorial.
  static constexpr int kLastHintStage = 11;

  std::string catalogue = "catalogue.json";

  CatalogueTable<DataItemAIIf> allAIIfParts;
  CatalogueTable<DataItemAIThen> allAIThenParts;
  CatalogueTable<DataItemArm> allArm;
  CatalogueTable<DataItemBody> allBody;
  CatalogueTable<DataItemLeg> allLeg;
  CatalogueTable<DataItemHead> allHead;
  CatalogueTable<DataItemBack> allBack;
  CatalogueTable<DataItemPlan> allPlan;
  CatalogueTable<Buff> allBuff;
  std::vector<std::string> tutorialText;
  std::vector<std::string> tutorialTitle;
  std::vector<std::string> hintText;
  std::vector<std::string> hintTitle;
  std::vector<std::string> bonusText;

 private:
  DataItemPartRow* FindPartMutable(InventoryTypeCode kind, long long id);
  static std::string DocumentProblem(const nlohmann::json& document);

  std::string problem_;
};

}  // namespace kestrom
