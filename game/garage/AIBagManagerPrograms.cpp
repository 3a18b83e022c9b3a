/*
 * Saves, loads and renames the AI programs held in the bag's aiBuild list, working on the slot
 * number that SelectAIBuild puts in aiBuildCurrent. CurrentBuild turns that number into a record,
 * and save, load and rename answer a missing record with a message panel instead of acting. A load
 * runs in a fixed order: the store takes the build over, the placement in dataPlayerBag is turned
 * into card templates on the player's rules, and then InitData runs on the store and on the
 * screen.
 */
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/Utf8.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/garage/AIBagManager.h"
#include "game/garage/CardLookups.h"
#include "game/records/BagManager.h"
#include "game/records/TemplateRef.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

namespace {

constexpr std::size_t kLongestName = 5;  // code points

}  // namespace

// Slots count from 1, so slot 3 makes buttons[2] unusable and the others in the loop usable. The
// loop runs to kBuildSlots, which must not exceed the five handles listed here.
void AIBagManager::SelectAIBuild(int slot) {
  aiBuildCurrent = slot;
  const engine::ObjectHandle* buttons[] = {&buttonAI1, &buttonAI2, &buttonAI3, &buttonAI4,
                                           &buttonAI5};
  for (int n = 1; n <= BagManager::kBuildSlots; ++n) SetButtonUsable(*buttons[n - 1], n != slot);
  Show(aiHint, true);
}

// Slot 1 is element 0; slot 0 (nothing chosen) and a slot past the end of aiBuild give null. The
// pointer leads into the store's vector, so it must not be kept across a change of that vector's
// size.
DataAIBuild* AIBagManager::CurrentBuild() {
  BagManager* bag = Bag();
  if (!bag || aiBuildCurrent < 1 ||
      static_cast<std::size_t>(aiBuildCurrent) > bag->aiBuild.size()) {
    return nullptr;
  }
  return &bag->aiBuild[static_cast<std::size_t>(aiBuildCurrent - 1)];
}

void AIBagManager::ShowBuildMessage(std::string_view key) {
  SetLabelText(aiBuildHintLabel, LocalText(world(), key));
  OpenAIBuildHintPanel();
}

void AIBagManager::AISave() {
  ShowBuildMessage("UI_AI_SaveAI");
}
void AIBagManager::AINoSelect() {
  ShowBuildMessage("UI_AI_NoSolution");
}
void AIBagManager::AILoadNoData() {
  ShowBuildMessage("UI_AI_NoSolutionData");
}
void AIBagManager::OpenAIBuildHintPanel() {
  Show(aiBuildHintPanel, true);
}
void AIBagManager::CloseAIBuildHintPanel() {
  Show(aiBuildHintPanel, false);
}

void AIBagManager::SaveAIBuild() {
  BagManager* bag = Bag();
  // CurrentBuild serves here as the range check that makes aiBuildCurrent - 1 a valid index. A
  // record whose ID is 0 is accepted, unlike in load and rename, so a first save can fill it.
  if (aiBuildCurrent == 0 || !bag || !CurrentBuild()) {
    AINoSelect();
    return;
  }
  bag->DataToAIBuild(aiBuildCurrent - 1);
  AISave();
}

void AIBagManager::LoadAIBuild() {
  DataAIBuild* build = CurrentBuild();
  BagManager* bag = Bag();
  if (aiBuildCurrent == 0 || !build || !bag) {
    AINoSelect();
    return;
  }
  // An ID of 0 counts as a slot with no saved program, and the short circuit keeps such a record
  // from reaching AIbuildToData.
  if (build->ID == 0 || !bag->AIbuildToData(*build)) {
    AILoadNoData();
    return;
  }
  // The build is not passed on: this call reads the placement in dataPlayerBag, so it has to
  // follow AIbuildToData.
  UpdateDataPlayerByAIbuid();
  bag->InitData();
  InitData();
}

// Resolves each placed position in two steps, from bag position to catalogue row and from the
// row's attachment to a template. A card that fails either step leaves its own place empty and the
// rest still load.
void AIBagManager::UpdateDataPlayerByAIbuid() {
  BagManager* bag = Bag();
  if (!bag) return;
  dataPlayer = Players() ? Players()->Slot(0) : nullptr;
  if (!dataPlayer) return;
  const DataPlayerBag& placement = bag->dataPlayerBag;
  const DataBase* catalogue = Catalogue();
  TemplateLookup lookup(world().GetService<engine::Resources>(), catalogue);
  auto ifCard = [&](int position) -> std::optional<TemplateRef> {
    // -1 marks an empty place; returning early keeps it from being logged as a bad position.
    if (position == -1) return std::nullopt;
    const DataItemAIIf* row = IfRowAt(catalogue, bag->BagIf, position, "a loaded program");
    return row ? lookup.Load(row->attachment) : std::nullopt;
  };
  auto thenCard = [&](int position) -> std::optional<TemplateRef> {
    if (position == -1) return std::nullopt;
    const DataItemAIThen* row = ThenRowAt(catalogue, bag->BagThen, position, "a loaded program");
    return row ? lookup.Load(row->attachment) : std::nullopt;
  };
  for (int n = 0; n < kRulesPerProgram; ++n) {
    DataPlayerRule& rule = dataPlayer->rules[n];
    rule.AI_If_slot_id = ifCard(placement.AI_If_bag_id[n]);
    rule.AI_If_slot1_id = ifCard(placement.AI_If1_bag_id[n]);
    rule.AI_If_slot_type = placement.AI_If_bag_type[n];
    // A record made in the scene may hold fewer than six action slots: grow it before writing.
    auto& ids = rule.AI_then_slot_id;
    if (!ids) ids.emplace();
    if (ids->size() < kActionsPerRule) ids->resize(kActionsPerRule);
    auto& params = rule.AI_then_slot_para;
    if (!params) params.emplace();
    // Missing parameters start at 0, while those already present keep their values.
    if (params->size() < kActionsPerRule) params->resize(kActionsPerRule, 0);
    for (int d = 0; d < kActionsPerRule; ++d) {
      (*ids)[static_cast<std::size_t>(d)] =
          thenCard(ActionPosition(placement.AI_then_bag_id[n], d));
    }
  }
}

void AIBagManager::RenameAIBuild() {
  DataAIBuild* build = CurrentBuild();
  if (aiBuildCurrent == 0 || !build) {
    AINoSelect();
    return;
  }
  if (build->ID == 0) {
    AILoadNoData();
    return;
  }
  OpenRenamePanel();
}

void AIBagManager::OpenRenamePanel() {
  Show(PanelChangeName, true);
  // An error left from an earlier attempt is hidden before the player types again.
  Show(renameErrorInfo, false);
}

void AIBagManager::CloseRenamePanel() {
  Show(PanelChangeName, false);
}

void AIBagManager::ChangeAIBuildName() {
  auto* input = ComponentOn<engine::ui::UIInput>(renameIF);
  DataAIBuild* build = CurrentBuild();
  if (!input || !build) return;
  const std::string name = input->value();
  const std::size_t length = engine::ui::utf8::CodePointCount(name);
  // The limit counts code points, not bytes: five three-byte characters (15 bytes) pass, six ASCII
  // letters do not. On refusal the panel stays open and the stored name is unchanged.
  if (length == 0 || length > kLongestName) {
    Show(renameErrorInfo, true);
    return;
  }
  build->Name = name;
  CloseRenamePanel();
  UpdateAIbuildName();
}

void AIBagManager::UpdateAIbuildName() {
  BagManager* bag = Bag();
  if (!bag) return;
  for (std::size_t i = 0; i < AibuildNames.size() && i < bag->aiBuild.size(); ++i) {
    engine::Object* holder = AibuildNames[i].get();
    if (!holder) continue;
    auto* label = holder->GetComponent<engine::ui::UILabel>();
    auto* localize = holder->GetComponent<engine::ui::UILocalize>();
    const std::optional<std::string>& name = bag->aiBuild[i].Name;
    if (name && !name->empty()) {
      // The localiser is switched off so that it does not replace the player's name with its own
      // text.
      if (localize) localize->SetEnabled(false);
      if (label) {
        label->SetMarkup(false);  // a player's name is shown as typed
        label->SetText(*name);
      }
    } else if (localize) {
      localize->SetEnabled(true);
      localize->OnLocalize();
    }
  }
}

void AIBagManager::CloseBuildButton() {
  const bool shown = !InTutorial();
  for (const engine::ObjectHandle& control : buildButtons) Show(control, shown);
}

}  // namespace kestrom
