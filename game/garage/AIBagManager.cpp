/*
 * Draws a robot's rule program as a board of condition and action places and carries the player's
 * edits into the records behind it. InitData binds the working pointers to robot slot 0 and the
 * inventory, and has to run before an edit can take effect. A selection then names one place, the
 * card methods change the robot record, the placement and the owned cards' equipped marks
 * together, and InitSlot rebuilds the board from those records. Edits do not patch single widgets,
 * so the records alone decide which cards are drawn. Leaving through Exit or ExitToAIDelete stores
 * the robot back in its slot.
 */
#include "game/garage/AIBagManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIScrollView.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/garage/CardLookups.h"
#include "game/garage/UIIfAndOrButton.h"
#include "game/garage/UIIfSlotButton.h"
#include "game/garage/UIThenSlotButton.h"
#include "game/garage/UIitemIfEqu.h"
#include "game/garage/UIitemThenEqu.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/records/TemplateRef.h"
#include "game/records/User.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

constexpr int kTutorialSecondRuleEnemies = 10;
constexpr int kColumnStep = 271;  // between columns of action slots, whatever the layout fields
constexpr int kSlotStep = 96;
constexpr int kLastRuleWithMoreSlots = 4;
// Compared before a slot is added: a rule holding 4 action slots still gains a fifth, and a rule
// holding 5 is refused.
constexpr std::size_t kMostSlotsToAddTo = 4;

// Rules count from 1, and 0 in the selection fields means that nothing is selected. The check
// therefore turns away an idle selection as well as a number past the end, and its callers index
// the per-rule arrays with rule - 1 only after it has passed.
bool IsRule(int rule) {
  return rule >= 1 && rule <= kRulesPerProgram;
}

// Returns null both when no row could be made and when the row carries no T. Only the second case
// is logged here, and the object then stays on the board under its new name.
template <typename T>
T* Make(engine::World& world, std::string_view name, const engine::ObjectHandle& parent, float x,
        float y, std::string objectName) {
  engine::Object* made = MakeRow(world, name, parent, x, y);
  if (made) made->SetName(std::move(objectName));
  T* widget = made ? made->GetComponent<T>() : nullptr;
  if (made && !widget) engine::LogError("template \"{}\" carries no board widget", name);
  return widget;
}

}  // namespace

// Scene references, template names and layout numbers are described here. The record pointers and
// the selected slots are not, because InitData and the select methods fill them at run time.
void AIBagManager::Describe(engine::ComponentDescriptor<AIBagManager>& d) {
  d.Field("UIRoot", &AIBagManager::UIRoot)
      .Field("bagData", &AIBagManager::bagData)
      .Field("itemDatabase", &AIBagManager::itemDatabase)
      .Field("playManager", &AIBagManager::playManager)
      .Field("IfItemTemplate", &AIBagManager::IfItemTemplate)
      .Field("ThenItemTemplate", &AIBagManager::ThenItemTemplate)
      .Field("IfSlotTemplate", &AIBagManager::IfSlotTemplate)
      .Field("ThenSlotTemplate", &AIBagManager::ThenSlotTemplate)
      .Field("IfItemEquippedTem", &AIBagManager::IfItemEquippedTem)
      .Field("ThenItemEquippedTem", &AIBagManager::ThenItemEquippedTem)
      .Field("IfAndOrTemplate", &AIBagManager::IfAndOrTemplate)
      .Field("frameAI", &AIBagManager::frameAI)
      .Field("AISlot", &AIBagManager::AISlot)
      .Field("frameAIBag", &AIBagManager::frameAIBag)
      .Field("scrollbarAIbagBack", &AIBagManager::scrollbarAIbagBack)
      .Field("scrollbarAIbagThumb", &AIBagManager::scrollbarAIbagThumb)
      .Field("panelAIBag", &AIBagManager::panelAIBag)
      .Field("AIBag", &AIBagManager::AIBag)
      .Field("AIBagView", &AIBagManager::AIBagView)
      .Field("scrollView", &AIBagManager::scrollView)
      .Field("AIHintPanel", &AIBagManager::AIHintPanel)
      .Field("buttonAI1", &AIBagManager::buttonAI1)
      .Field("buttonAI2", &AIBagManager::buttonAI2)
      .Field("buttonAI3", &AIBagManager::buttonAI3)
      .Field("buttonAI4", &AIBagManager::buttonAI4)
      .Field("buttonAI5", &AIBagManager::buttonAI5)
      .Field("aiBuildHintPanel", &AIBagManager::aiBuildHintPanel)
      .Field("aiBuildHintLabel", &AIBagManager::aiBuildHintLabel)
      .Field("aiHint", &AIBagManager::aiHint)
      .Field("PanelChangeName", &AIBagManager::PanelChangeName)
      .Field("renameIF", &AIBagManager::renameIF)
      .Field("renameErrorInfo", &AIBagManager::renameErrorInfo)
      .Field("AibuildNames", &AIBagManager::AibuildNames)
      .Field("buildButtons", &AIBagManager::buildButtons)
      .Field("buttonDelete", &AIBagManager::buttonDelete)
      .Field("AIParaBag", &AIBagManager::AIParaBag)
      .Field("panelAIParaBag", &AIBagManager::panelAIParaBag)
      .Field("IfParaTemplate", &AIBagManager::IfParaTemplate)
      .Field("ThenParaTemplate", &AIBagManager::ThenParaTemplate)
      .Field("frameAIParaBag", &AIBagManager::frameAIParaBag)
      .Field("scrollbarAIParabagBack", &AIBagManager::scrollbarAIParabagBack)
      .Field("scrollbarAIParabagThumb", &AIBagManager::scrollbarAIParabagThumb)
      .Field("AIParaBagView", &AIBagManager::AIParaBagView)
      .Field("maxColumns", &AIBagManager::maxColumns)
      .Field("padding", &AIBagManager::padding)
      .Field("width", &AIBagManager::width)
      .Field("frameWidth", &AIBagManager::frameWidth)
      .Field("height", &AIBagManager::height)
      .Field("maxRows", &AIBagManager::maxRows)
      .Operation("InitData", &AIBagManager::InitData)
      .Operation("InitSlot", &AIBagManager::InitSlot)
      .Operation("ChangeIf", &AIBagManager::ChangeIf)
      .Operation("ChangeThen", &AIBagManager::ChangeThen)
      .Operation("ChangeIfAndOr", &AIBagManager::ChangeIfAndOr)
      .Operation("AddThenSlot", &AIBagManager::AddThenSlot)
      .Operation("Exit", &AIBagManager::Exit)
      .Operation("ExitToAIDelete", &AIBagManager::ExitToAIDelete)
      .Operation("InitPanel", &AIBagManager::InitPanel)
      .Operation("InitBagIf", &AIBagManager::InitBagIf)
      .Operation("InitBagThen", &AIBagManager::InitBagThen)
      .Operation("CloseAIBag", &AIBagManager::CloseAIBag)
      .Operation("HintThen", &AIBagManager::HintThen)
      .Operation("ChangePara", &AIBagManager::ChangePara)
      .Operation("CloseAIParaBag", &AIBagManager::CloseAIParaBag)
      .Operation("AIBuild1Select", &AIBagManager::AIBuild1Select)
      .Operation("AIBuild2Select", &AIBagManager::AIBuild2Select)
      .Operation("AIBuild3Select", &AIBagManager::AIBuild3Select)
      .Operation("AIBuild4Select", &AIBagManager::AIBuild4Select)
      .Operation("AIBuild5Select", &AIBagManager::AIBuild5Select)
      .Operation("SaveAIBuild", &AIBagManager::SaveAIBuild)
      .Operation("LoadAIBuild", &AIBagManager::LoadAIBuild)
      .Operation("RenameAIBuild", &AIBagManager::RenameAIBuild)
      .Operation("ChangeAIBuildName", &AIBagManager::ChangeAIBuildName)
      .Operation("OpenRenamePanel", &AIBagManager::OpenRenamePanel)
      .Operation("CloseRenamePanel", &AIBagManager::CloseRenamePanel)
      .Operation("OpenAIBuildHintPanel", &AIBagManager::OpenAIBuildHintPanel)
      .Operation("CloseAIBuildHintPanel", &AIBagManager::CloseAIBuildHintPanel);
}

KESTROM_REGISTER_COMPONENT(AIBagManager);

void AIBagManager::Start() {
  InitData();
}

void AIBagManager::Update() {
  GreyOutOfView();
}

// Disables the buttons of board pieces that lie outside the scroll view and restores them when
// they come back. outOfView_ lists the buttons this method disabled itself, so a button that was
// disabled for another reason is neither recorded nor switched on again.
void AIBagManager::GreyOutOfView() {
  engine::Object* board = AISlot.get();
  if (!board || !board->GetComponent<engine::ui::UIScrollView>()) return;
  std::vector<engine::ui::UIButton*> buttons;
  for (engine::Object* piece : board->children()) {
    const glm::vec3 at = piece->position();
    // The position of the whole piece decides, so all the buttons beneath one piece go grey or
    // return together.
    const bool inView = engine::ui::UIScrollView::Visible(*piece, {at.x, at.y});
    buttons.clear();
    piece->GetComponentsInChildren(buttons);
    for (engine::ui::UIButton* button : buttons) {
      const engine::ObjectHandle held = button->object().handle();
      const auto parked = std::find(outOfView_.begin(), outOfView_.end(), held);
      // The isEnabled test keeps buttons that are already disabled off the list; without it they
      // would be set to Normal on entering the view.
      if (!inView && parked == outOfView_.end() && button->isEnabled()) {
        button->SetState(engine::ui::ButtonState::Disabled);
        outOfView_.push_back(held);
      } else if (inView && parked != outOfView_.end()) {
        button->SetState(engine::ui::ButtonState::Normal);
        outOfView_.erase(parked);
      }
    }
  }
  // Each InitSlot replaces the pieces on the board, so handles that no longer resolve are dropped
  // here. Otherwise the list would grow with every redraw.
  std::erase_if(outOfView_, [](const engine::ObjectHandle& h) { return !h.get(); });
}

// The object wired in the scene wins, and a search of the world is the fallback. Null is still
// possible, and InitData copes with it. Players and Catalogue look things up in the same way.
BagManager* AIBagManager::Bag() const {
  if (auto* found = ComponentOn<BagManager>(bagData)) return found;
  return world().FindComponent<BagManager>();
}

PlayerManager* AIBagManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playManager)) return found;
  return world().FindComponent<PlayerManager>();
}

const DataBase* AIBagManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

// Points into the PlayerManager's own user record, so use it at once and do not store it. Null
// means there is no manager or no user.
const User* AIBagManager::SignedInUser() const {
  const PlayerManager* players = Players();
  return players && players->user ? &*players->user : nullptr;
}

// Without a user the answer is false, so the full board is drawn.
bool AIBagManager::InTutorial() const {
  const User* user = SignedInUser();
  return user && user->IsInTutorial;
}

// Binds the editor to the live records. The bag pointers aim at members of the BagManager and own
// nothing, so they hold only as long as that component does. If a record is not found the pointers
// stay null, an error is logged, and the later steps still run because InitSlot and the edit
// methods test for null.
void AIBagManager::InitData() {
  SetButtonDelete();
  PlayerManager* players = Players();
  BagManager* bag = Bag();
  dataPlayer = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  playerbag = bag ? &bag->dataPlayerBag : nullptr;
  bagIf = bag ? &bag->BagIf : nullptr;
  bagThen = bag ? &bag->BagThen : nullptr;
  if (!dataPlayer || !bag) engine::LogError("AIBagManager: no robot slot 0 or inventory to edit");
  InitSlot();
  Show(aiHint, false);
  UpdateAIbuildName();
  CloseBuildButton();
}

void AIBagManager::SetButtonDelete() {
  Show(buttonDelete, !InTutorial());
}

// Rebuilds the whole board from the records. It clears first, so with any of the four pointers
// null the result is an empty board rather than a stale one.
void AIBagManager::InitSlot() {
  ClearRows(world(), AISlot);
  if (!dataPlayer || !playerbag || !bagIf || !bagThen) return;
  if (!InTutorial()) {
    for (int rule = 1; rule <= kRulesPerProgram; ++rule) DrawRule(rule, false);
  } else {
    DrawRule(1, true);
    const User* user = SignedInUser();
    // The second tutorial rule needs exactly 10 in EnemyTodayNum; at 9 or 11 only the first is
    // drawn.
    if (user && user->EnemyTodayNum == kTutorialSecondRuleEnemies) DrawRule(2, true);
  }
  // The pieces are new and their buttons start out ungreyed, so they are checked now instead of
  // waiting for the next Update.
  GreyOutOfView();
}

// Lays out one rule: its frame, the condition places, the and/or button, then the action slots
// with their cards. Each rule sits frameWidth further right than the one before. With padding 10
// and frameWidth 550, the first condition of rule 1 is at x = 10 - 409 = -399 and that of rule 2
// at 151. A reduced rule leaves out the second condition place and the and/or button. dataPlayer
// must not be null.
void AIBagManager::DrawRule(int rule, bool reduced) {
  const DataPlayerRule& record = dataPlayer->rules[rule - 1];
  const int c = rule - 1;
  const float p = static_cast<float>(padding);
  const float across = static_cast<float>(frameWidth) * static_cast<float>(c);
  const float conditionY = 158.0f - p;
  const float conditionA = p - 409.0f + across;
  const float conditionB = p - 131.0f + across;
  if (engine::Object* frame = MakeRow(world(), frameAI, AISlot, p + across - 316.0f, -p)) {
    frame->SetName(fmt::format("Frame_{}", rule));
  }
  if (auto* place = Make<UIIfSlotButton>(world(), IfSlotTemplate, AISlot, conditionA, conditionY,
                                         fmt::format("If_{}_0", rule))) {
    place->SetID(rule, 0);
  }
  if (!reduced) {
    if (auto* place = Make<UIIfSlotButton>(world(), IfSlotTemplate, AISlot, conditionB, conditionY,
                                           fmt::format("If_{}_1", rule))) {
      place->SetID(rule, 1);
    }
    if (auto* andOr = Make<UIIfAndOrButton>(world(), IfAndOrTemplate, AISlot, p - 271.0f + across,
                                            conditionY, fmt::format("AndOr_{}", rule))) {
      andOr->SetID(rule, record.AI_If_slot_type ? 1 : 0);
    }
  }
  // A card goes to the same coordinates as its place. These tests also guard PlaceIfWidget, which
  // dereferences the template without checking it again.
  if (record.AI_If_slot_id) PlaceIfWidget(rule, 0, conditionA, conditionY);
  if (record.AI_If_slot1_id) PlaceIfWidget(rule, 1, conditionB, conditionY);
  if (!record.AI_then_slot_id) return;
  // maxRows is a scene field and the divisor below, so zero or a negative value falls back to one
  // row per column.
  const int rows = maxRows > 0 ? maxRows : 1;
  for (std::size_t d = 0; d < record.AI_then_slot_id->size(); ++d) {
    const int slot = static_cast<int>(d);
    // Slots fill a column downwards before starting the next. With maxRows 4 and padding 10, slot
    // 3 gives q = 0 and y = 42 - 10 - 288 = -256, while slot 4 gives q = 1, moves 271 to the right
    // and returns to y = 32.
    const int q = slot / rows;
    const float x = p - 409.0f + across + static_cast<float>(kColumnStep * q);
    const float y = 42.0f - p - static_cast<float>(kSlotStep * (slot - rows * q));
    if (auto* place = Make<UIThenSlotButton>(world(), ThenSlotTemplate, AISlot, x, y,
                                             fmt::format("Then_{}_{}", rule, slot))) {
      place->SetID(rule, slot);
    }
    // An entry may be empty: the slot exists but holds no card, so only its place is drawn.
    if ((*record.AI_then_slot_id)[d]) PlaceThenWidget(rule, slot, x, y);
  }
}

namespace {

// Creates the live card under its widget and lets it tell the widget whether it has a parameter;
// both messages land before the widget is initialised.
engine::Object* CardUnder(engine::World& world, engine::Object& widget, const TemplateRef& card,
                          int parameter) {
  auto* resources = world.GetService<engine::Resources>();
  engine::Object* made =
      resources ? resources->Instantiate(card.name(), widget.position(), widget.rotation(), &widget)
                : nullptr;
  if (!made) {
    engine::LogError("the board cannot make card \"{}\"", card.name());
    return nullptr;
  }
  // The parameter goes first, so the card already has its value when it is asked to report to the
  // widget.
  world.Send(*made, msg::Para, parameter, engine::Required::Yes);
  world.Send(*made, msg::ViewButtonPara, {}, engine::Required::Yes);
  return made;
}

}  // namespace

// Puts the equipped condition card on the board. The robot record supplies the template and the
// parameter, while the placement says which owned card it is, and that card leads to the catalogue
// row. DrawRule has already checked that the template for this place is set.
void AIBagManager::PlaceIfWidget(int rule, int place, float x, float y) {
  auto* widget = Make<UIitemIfEqu>(world(), IfItemEquippedTem, AISlot, x, y,
                                   fmt::format("IfCard_{}_{}", rule, place));
  if (!widget) return;
  const DataPlayerRule& record = dataPlayer->rules[rule - 1];
  const int parameter = place == 0 ? record.AI_If_slot_para : record.AI_If_slot1_para;
  const int position =
      place == 0 ? playerbag->AI_If_bag_id[rule - 1] : playerbag->AI_If1_bag_id[rule - 1];
  const DataItemAIIf* row = IfRowAt(Catalogue(), *bagIf, position, "the board's condition");
  if (!row) {
    // With no catalogue row the widget is still initialised with its rule, place and parameter,
    // but gets neither a row nor a live card.
    widget->InitIf(nullptr, rule, place, static_cast<float>(parameter));
    return;
  }
  const TemplateRef& card = place == 0 ? *record.AI_If_slot_id : *record.AI_If_slot1_id;
  if (engine::Object* made = CardUnder(world(), widget->object(), card, parameter)) {
    widget->attach = made->handle();
  }
  widget->InitIf(row, rule, place, static_cast<float>(parameter));
}

void AIBagManager::PlaceThenWidget(int rule, int slot, float x, float y) {
  auto* widget = Make<UIitemThenEqu>(world(), ThenItemEquippedTem, AISlot, x, y,
                                     fmt::format("ThenCard_{}_{}", rule, slot));
  if (!widget) return;
  const DataPlayerRule& record = dataPlayer->rules[rule - 1];
  const auto& params = record.AI_then_slot_para;
  const std::size_t d = static_cast<std::size_t>(slot);
  // The parameter array may be absent or shorter than the slot array, for which 0 stands in.
  const int parameter = params && d < params->size() ? (*params)[d] : 0;
  const int position = ActionPosition(playerbag->AI_then_bag_id[rule - 1], slot);
  const DataItemAIThen* row = ThenRowAt(Catalogue(), *bagThen, position, "the board's action");
  if (!row) {
    widget->InitThen(nullptr, rule, slot, static_cast<float>(parameter));
    return;
  }
  // Two dereferences, one for the array and one for the entry; both rest on the checks DrawRule
  // makes before calling.
  if (engine::Object* made =
          CardUnder(world(), widget->object(), *(*record.AI_then_slot_id)[d], parameter)) {
    widget->attach = made->handle();
  }
  widget->InitThen(row, rule, slot, static_cast<float>(parameter));
}

// Selecting a condition clears the action selection, so at most one of the two is active. The
// popup is then filled with condition cards and the board redrawn.
void AIBagManager::SelectIfSlot(int slotID, int id) {
  IfSlotSelected = slotID;
  IfSlotIDSelected = id;
  ThenSlotSelected = 0;
  ThenSlotIDSelected = 0;
  InitBagIf();
  InitSlot();
}

void AIBagManager::SelectThenSlot(int slotID, int value) {
  // Zero here is enough to stop ChangeIf, which checks the rule first, so the old IfSlotIDSelected
  // may stay.
  IfSlotSelected = 0;
  ThenSlotSelected = slotID;
  ThenSlotIDSelected = value;
  InitBagThen();
  InitSlot();
}

namespace {

// Empty when the name does not load. ChangeIf and ChangeThen take that as a reason to stop before
// they write anything.
std::optional<TemplateRef> CardTemplate(engine::World& world, const DataBase* catalogue,
                                        const std::string& name) {
  TemplateLookup lookup(world.GetService<engine::Resources>(), catalogue);
  std::optional<TemplateRef> found = lookup.Load(name);
  if (!found) engine::LogWarning("the board: card template \"{}\" does not load", name);
  return found;
}

}  // namespace

// Equips an owned condition card in the selected place. The card, its catalogue row and its
// template are all found before the first write, so a failed lookup leaves the record, the
// placement and the marks as they were.
void AIBagManager::ChangeIf(int bagID) {
  const int rule = IfSlotSelected;
  const int place = IfSlotIDSelected;
  if (!IsRule(rule) || (place != 0 && place != 1) || !dataPlayer || !playerbag || !bagIf) return;
  BagItem* card = CardAt(std::span<BagItem>(*bagIf), bagID, "ChangeIf");
  const DataItemAIIf* row = IfRowOf(Catalogue(), card, "ChangeIf");
  if (!row) return;
  std::optional<TemplateRef> cardTemplate = CardTemplate(world(), Catalogue(), row->attachment);
  if (!cardTemplate) return;
  DataPlayerRule& record = dataPlayer->rules[rule - 1];
  (place == 0 ? record.AI_If_slot_id : record.AI_If_slot1_id) = std::move(cardTemplate);
  int& position =
      place == 0 ? playerbag->AI_If_bag_id[rule - 1] : playerbag->AI_If1_bag_id[rule - 1];
  // The old card is unmarked before the new one is marked. If the player picks the card already in
  // place, say position 3 and bagID 3, both names mean one card, and the other order would leave
  // it unequipped.
  if (position != -1) {
    if (BagItem* old = CardAt(std::span<BagItem>(*bagIf), position, "ChangeIf's old card")) {
      old->isEquipped = false;
    }
  }
  card->isEquipped = true;
  // The placement now names the new card, and the parameter restarts from the catalogue's value,
  // since the old one belonged to the replaced card.
  position = bagID;
  (place == 0 ? record.AI_If_slot_para : record.AI_If_slot1_para) = row->para;
  InitSlot();
  InitBagIf();
}

// Equips an owned action card in the selected slot, with all lookups done before the first write,
// as in ChangeIf. The slot has to exist already; AddThenSlot is what creates one.
void AIBagManager::ChangeThen(int bagID) {
  const int rule = ThenSlotSelected;
  const int slot = ThenSlotIDSelected;
  if (!IsRule(rule) || !dataPlayer || !playerbag || !bagThen) return;
  DataPlayerRule& record = dataPlayer->rules[rule - 1];
  if (!record.AI_then_slot_id || slot < 0 ||
      static_cast<std::size_t>(slot) >= record.AI_then_slot_id->size()) {
    engine::LogWarning("ChangeThen: rule {} has no action slot {}", rule, slot);
    return;
  }
  BagItem* card = CardAt(std::span<BagItem>(*bagThen), bagID, "ChangeThen");
  const DataItemAIThen* row = ThenRowOf(Catalogue(), card, "ChangeThen");
  if (!row) return;
  std::optional<TemplateRef> cardTemplate = CardTemplate(world(), Catalogue(), row->attachment);
  if (!cardTemplate) return;
  const std::size_t d = static_cast<std::size_t>(slot);
  (*record.AI_then_slot_id)[d] = std::move(cardTemplate);
  // The arrays keep the template array's length, as every record the editor writes does.
  const std::size_t slots = record.AI_then_slot_id->size();
  auto& params = record.AI_then_slot_para;
  if (!params) params.emplace();
  // Short arrays are only ever lengthened. With 3 slots and a single parameter, two zeros are
  // appended and the first value is kept.
  if (params->size() < slots) params->resize(slots, 0);
  auto& positions = playerbag->AI_then_bag_id[rule - 1];
  if (!positions) positions.emplace();
  // The filler is -1, the mark for no card, because 0 could be taken for an owned card.
  if (positions->size() < slots) positions->resize(slots, -1);
  if ((*positions)[d] != -1) {
    if (BagItem* old = CardAt(std::span<BagItem>(*bagThen), (*positions)[d], "ChangeThen's old")) {
      old->isEquipped = false;
    }
  }
  card->isEquipped = true;
  (*positions)[d] = bagID;
  (*params)[d] = row->para;
  InitSlot();
  InitBagThen();
}

// Empties a condition place: the template is reset, the card loses its mark and the position
// becomes -1. The parameter keeps its value until ChangeIf overwrites it. The board is redrawn
// even when the arguments are refused.
void AIBagManager::UnequipIfSLot(int slotID, int id) {
  if (IsRule(slotID) && (id == 0 || id == 1) && dataPlayer && playerbag && bagIf) {
    DataPlayerRule& record = dataPlayer->rules[slotID - 1];
    (id == 0 ? record.AI_If_slot_id : record.AI_If_slot1_id).reset();
    int& position =
        id == 0 ? playerbag->AI_If_bag_id[slotID - 1] : playerbag->AI_If1_bag_id[slotID - 1];
    if (BagItem* card = CardAt(std::span<BagItem>(*bagIf), position, "UnequipIfSLot")) {
      card->isEquipped = false;
    }
    position = -1;
  }
  InitSlot();
}

// Empties an action slot but keeps the slot itself, so the slots after it retain their numbers and
// their match with the parameter and position arrays.
void AIBagManager::UnequipThenSlot(int slotID, int id) {
  if (IsRule(slotID) && dataPlayer && playerbag && bagThen) {
    DataPlayerRule& record = dataPlayer->rules[slotID - 1];
    // A negative id turns into a huge number here, which is why both uses below test id >= 0 as
    // well as the size.
    const std::size_t d = static_cast<std::size_t>(id);
    if (record.AI_then_slot_id && id >= 0 && d < record.AI_then_slot_id->size()) {
      (*record.AI_then_slot_id)[d].reset();
    }
    auto& positions = playerbag->AI_then_bag_id[slotID - 1];
    if (positions && id >= 0 && d < positions->size()) {
      if (BagItem* card =
              CardAt(std::span<BagItem>(*bagThen), (*positions)[d], "UnequipThenSlot")) {
        card->isEquipped = false;
      }
      (*positions)[d] = -1;
    }
  }
  InitSlot();
}

// Flips how the two conditions of a rule are joined; DrawRule passes the flag to the button as 1
// or 0.
void AIBagManager::ChangeIfAndOr(int slotID) {
  if (!IsRule(slotID) || !dataPlayer || !playerbag) return;
  bool& flag = dataPlayer->rules[slotID - 1].AI_If_slot_type;
  flag = !flag;
  // Copied rather than flipped separately, so the placement agrees with the robot record even if
  // the two differed before.
  playerbag->AI_If_bag_type[slotID - 1] = flag;
  InitSlot();
  InitBagIf();
}

// Appends one empty action slot to rules 1 to 4, growing the template, parameter and position
// arrays by one entry each. An array that is absent is created first, so a rule with no action
// slots can gain its first one here.
void AIBagManager::AddThenSlot(int slotID) {
  if (slotID < 1 || slotID > kLastRuleWithMoreSlots || !dataPlayer || !playerbag) return;
  DataPlayerRule& record = dataPlayer->rules[slotID - 1];
  if (record.AI_then_slot_id && record.AI_then_slot_id->size() > kMostSlotsToAddTo) {
    engine::LogInfo("out");
    return;
  }
  if (!record.AI_then_slot_id) record.AI_then_slot_id.emplace();
  // The new entry is an empty optional, so the slot is drawn without a card.
  record.AI_then_slot_id->emplace_back();
  if (!record.AI_then_slot_para) record.AI_then_slot_para.emplace();
  record.AI_then_slot_para->push_back(0);
  // Redrawing before the position is appended works because the new slot has no template, and
  // DrawRule therefore never asks for its position.
  InitSlot();
  auto& positions = playerbag->AI_then_bag_id[slotID - 1];
  if (!positions) positions.emplace();
  positions->push_back(-1);
}

// Only the robot needs storing, and nothing happens when there is no manager or no robot.
void AIBagManager::WriteBack() {
  if (PlayerManager* players = Players(); players && dataPlayer) {
    players->SetSlot(PlayerManager::kPlayerSlot, dataPlayer);
  }
  // `playerbag` is the store's own placement, changed in place.
}

void AIBagManager::Exit() {
  // The robot is stored before the shell is asked to change screens, so whatever follows the
  // request finds the edited program in the slot.
  WriteBack();
  if (auto* shell = ComponentOn<UIManager>(UIRoot)) shell->ExitUIAIRequest();
}

void AIBagManager::ExitToAIDelete() {
  WriteBack();
  if (auto* shell = ComponentOn<UIManager>(UIRoot)) shell->EnterUIAIDeleteRequest();
}

void AIBagManager::InitPanel() {
  Show(aiBuildHintPanel, false);
  Show(AIHintPanel, false);
}

}  // namespace kestrom
