/*
 * Runs the robot build screen: tabs of owned parts, a preview robot, its statistics and the saved
 * builds. Equipping a part goes through Change, which keeps four things in step: the template in
 * dataPlayer, the position in dataPlayerBag, the isEquipped flags and the slot's score. The
 * preview is then assembled again from dataPlayer, and the statistics are read from its core after
 * a delay. InitData must find a signed-in robot first, since a null dataPlayer makes the tabs
 * empty and the edits do nothing.
 */
#include "game/garage/UIBagManager.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UIInput.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/Utf8.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/InitializePlayer.h"
#include "game/battle/PlayerManager.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/garage/OwnedPartLookup.h"
#include "game/garage/UIItemWeapon.h"
#include "game/garage/UIItemWeaponCanUnequip.h"
#include "game/garage/UIWeaponIntro.h"
#include "game/records/BagManager.h"
#include "game/records/DataBase.h"
#include "game/records/DataGearBuild.h"
#include "game/records/DataPlayerBag.h"
#include "game/records/TemplateRef.h"
#include "game/shell/DelayToInvoke.h"
#include "game/shell/ListRows.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

// These are keys that LocalText looks up, not text to show.
constexpr std::string_view kSaved = "UI_WEAPON_SaveBuild";
constexpr std::string_view kNoSelection = "UI_WEAPON_NoSolution";
constexpr std::string_view kNoBuild = "UI_WEAPON_NoSolutionData";
constexpr std::string_view kInfo = "UI_WEAPON_INFO";

}  // namespace

// One tab: what it draws, with which tile, which panel describes it and how the preview turns.
struct UIBagManager::Tab {
  // TabOf searches by this value, so a tab type has one row in kTabs.
  BagType type;
  // Kept apart from type because both arm tabs show the same kind of part.
  InventoryTypeCode kind;
  // Picks both the tile template and the widget class that DrawTab looks for on it.
  bool canUnequip;
  // Not called for a tab with canUnequip set, whose tiles are another class with its own InitBack.
  void (UIItemWeapon::*init)(const DataItemPartRow&, int, int);
  engine::ObjectHandle UIBagManager::*button;
  engine::ObjectHandle UIBagManager::*intro;
  // Names a text in the preview's core, which DrawTab reads only after a delay.
  std::string CoreSystem::*description;
  float angle;
};

// One slot a tile equips: where its template, position and score live and which tab shows it.
struct UIBagManager::Slot {
  BagType tab;
  InventoryTypeCode kind;
  // A member pointer, so Change can write any of the six slots with the same code.
  std::optional<TemplateRef> DataPlayer::*part;
  // A position in the bag list of kind; -1 stands for nothing worn where mayBeEmpty is true.
  int DataPlayerBag::*position;
  int UIBagManager::*score;  // null for the head, which scores nothing
  bool mayBeEmpty;           // head and back
  bool refreshesStatistics;  // a head changes no statistics
  // Opens the log lines about this slot.
  const char* place;
};

namespace {

using BT = UIBagManager::BagType;
using IT = InventoryTypeCode;

// clang-format off
const UIBagManager::Tab kTabs[] = {
    {BT::Body, IT::Body, false, &UIItemWeapon::InitBody, &UIBagManager::buttonBody,
     &UIBagManager::introBody, &CoreSystem::bodyIntro, 141.0f},
    {BT::Left, IT::Arm, false, &UIItemWeapon::InitArmLeft, &UIBagManager::buttonArmLeft,
     &UIBagManager::introLeft, &CoreSystem::leftArmIntro, -167.0f},
    {BT::Right, IT::Arm, false, &UIItemWeapon::InitArmRight, &UIBagManager::buttonArmRight,
     &UIBagManager::introRight, &CoreSystem::rightArmIntro, 80.0f},
    {BT::Leg, IT::Leg, false, &UIItemWeapon::InitLeg, &UIBagManager::buttonLeg,
     &UIBagManager::introLeg, &CoreSystem::legIntro, 141.0f},
    {BT::Head, IT::Head, false, &UIItemWeapon::InitHead, &UIBagManager::buttonHead,
     &UIBagManager::introHead, &CoreSystem::headIntro, 141.0f},
    {BT::Back, IT::Back, true, &UIItemWeapon::InitBack, &UIBagManager::buttonBack,
     &UIBagManager::introBack, &CoreSystem::backIntro, -10.0f},
};

const UIBagManager::Slot kBodySlot{BT::Body, IT::Body, &DataPlayer::body_slot_id,
    &DataPlayerBag::body_bag_id, &UIBagManager::ScoreBody, false, true, "build screen body"};
// Left and right differ in tab, template, position and score but share the kind, so both positions
// index the one arm list.
const UIBagManager::Slot kLeftSlot{BT::Left, IT::Arm, &DataPlayer::left_slot_id,
    &DataPlayerBag::left_bag_id, &UIBagManager::ScoreArmLeft, false, true, "build screen left arm"};
const UIBagManager::Slot kRightSlot{BT::Right, IT::Arm, &DataPlayer::right_slot_id,
    &DataPlayerBag::right_bag_id, &UIBagManager::ScoreArmRight, false, true,
    "build screen right arm"};
const UIBagManager::Slot kLegSlot{BT::Leg, IT::Leg, &DataPlayer::leg_slot_id,
    &DataPlayerBag::leg_bag_id, &UIBagManager::ScoreLeg, false, true, "build screen leg"};
const UIBagManager::Slot kHeadSlot{BT::Head, IT::Head, &DataPlayer::head_slot_id,
    &DataPlayerBag::head_bag_id, nullptr, true, false, "build screen head"};
const UIBagManager::Slot kBackSlot{BT::Back, IT::Back, &DataPlayer::back_slot_id,
    &DataPlayerBag::back_bag_id, &UIBagManager::ScoreBack, true, true, "build screen back"};
// clang-format on

const UIBagManager::Tab* TabOf(BT type) {
  // The callers dereference the result without a test, so a tab type passed to DrawTab this way
  // needs a row in kTabs.
  for (const auto& tab : kTabs) {
    if (tab.type == type) return &tab;
  }
  return nullptr;
}

}  // namespace

void UIBagManager::Describe(engine::ComponentDescriptor<UIBagManager>& d) {
  d.Field("UIRoot", &UIBagManager::UIRoot)
      .Field("bagData", &UIBagManager::bagData)
      .Field("itemDatabase", &UIBagManager::itemDatabase)
      .Field("itemTemplate", &UIBagManager::itemTemplate)
      .Field("itemTemplateCanUnequip", &UIBagManager::itemTemplateCanUnequip)
      .Field("playManager", &UIBagManager::playManager)
      .Field("playerPreview", &UIBagManager::playerPreview)
      .Field("buttonBody", &UIBagManager::buttonBody)
      .Field("buttonArmLeft", &UIBagManager::buttonArmLeft)
      .Field("buttonArmRight", &UIBagManager::buttonArmRight)
      .Field("buttonLeg", &UIBagManager::buttonLeg)
      .Field("buttonHead", &UIBagManager::buttonHead)
      .Field("buttonBack", &UIBagManager::buttonBack)
      .Field("introBody", &UIBagManager::introBody)
      .Field("introLeg", &UIBagManager::introLeg)
      .Field("introLeft", &UIBagManager::introLeft)
      .Field("introRight", &UIBagManager::introRight)
      .Field("introHead", &UIBagManager::introHead)
      .Field("introBack", &UIBagManager::introBack)
      .Field("LabelOverload", &UIBagManager::LabelOverload)
      .Field("gearBuildHintPanel", &UIBagManager::gearBuildHintPanel)
      .Field("gearBuildHintLabel", &UIBagManager::gearBuildHintLabel)
      .Field("gearButton", &UIBagManager::gearButton)
      .Field("PanelGearBuildRename", &UIBagManager::PanelGearBuildRename)
      .Field("renameIF", &UIBagManager::renameIF)
      .Field("renameErrorInfo", &UIBagManager::renameErrorInfo)
      .Field("gearBuildNames", &UIBagManager::gearBuildNames)
      .Field("robotInfo", &UIBagManager::robotInfo)
      .Field("buildButtons", &UIBagManager::buildButtons)
      .Field("maxColumns", &UIBagManager::maxColumns)
      .Field("padding", &UIBagManager::padding)
      .Field("width", &UIBagManager::width)
      .Field("height", &UIBagManager::height)
      .Operation("InitData", &UIBagManager::InitData)
      .Operation("InitScore", &UIBagManager::InitScore)
      .Operation("InitBagBody", &UIBagManager::InitBagBody)
      .Operation("InitBagArmLeft", &UIBagManager::InitBagArmLeft)
      .Operation("InitBagArmRight", &UIBagManager::InitBagArmRight)
      .Operation("InitBagLeg", &UIBagManager::InitBagLeg)
      .Operation("InitBagHead", &UIBagManager::InitBagHead)
      .Operation("InitBagBack", &UIBagManager::InitBagBack)
      .Operation("ResetButton", &UIBagManager::ResetButton)
      .Operation("ChangeBody", &UIBagManager::ChangeBody)
      .Operation("ChangeLeft", &UIBagManager::ChangeLeft)
      .Operation("ChangeRight", &UIBagManager::ChangeRight)
      .Operation("ChangeLeg", &UIBagManager::ChangeLeg)
      .Operation("ChangeHead", &UIBagManager::ChangeHead)
      .Operation("ChangeBack", &UIBagManager::ChangeBack)
      .Operation("UnequipBack", &UIBagManager::UnequipBack)
      .Operation("CheckIfOverLoad", &UIBagManager::CheckIfOverLoad)
      .Operation("UpdateGearbuildName", &UIBagManager::UpdateGearbuildName)
      .Operation("CloseBuildButton", &UIBagManager::CloseBuildButton)
      .Operation("GearBuildSelect1", &UIBagManager::GearBuildSelect1)
      .Operation("GearBuildSelect2", &UIBagManager::GearBuildSelect2)
      .Operation("GearBuildSelect3", &UIBagManager::GearBuildSelect3)
      .Operation("GearBuildSelect4", &UIBagManager::GearBuildSelect4)
      .Operation("GearBuildSelect5", &UIBagManager::GearBuildSelect5)
      .Operation("SaveGearBuild", &UIBagManager::SaveGearBuild)
      .Operation("LoadGearBuild", &UIBagManager::LoadGearBuild)
      .Operation("RenameGearBuild", &UIBagManager::RenameGearBuild)
      .Operation("ChangeGearByBuild", &UIBagManager::ChangeGearByBuild)
      .Operation("OpenGearBuildPanel", &UIBagManager::OpenGearBuildPanel)
      .Operation("CloseGearBuildPanel", &UIBagManager::CloseGearBuildPanel)
      .Operation("OpenBuildRenamePanel", &UIBagManager::OpenBuildRenamePanel)
      .Operation("CLoseBuildRenamePanel", &UIBagManager::CLoseBuildRenamePanel)
      .Operation("ChangeGearBuildName", &UIBagManager::ChangeGearBuildName)
      .Operation("Exit", &UIBagManager::Exit);
}

KESTROM_REGISTER_COMPONENT(UIBagManager);

void UIBagManager::Start() {
  InitData();
}

// The linked object comes first and a search of the world second. Nothing is cached, so each call
// finds the component that exists at that moment.
BagManager* UIBagManager::Bag() const {
  if (auto* found = ComponentOn<BagManager>(bagData)) return found;
  return world().FindComponent<BagManager>();
}

DataBase* UIBagManager::Catalogue() const {
  if (auto* found = ComponentOn<DataBase>(itemDatabase)) return found;
  return world().FindComponent<DataBase>();
}

PlayerManager* UIBagManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playManager)) return found;
  return world().FindComponent<PlayerManager>();
}

CoreSystem* UIBagManager::PreviewCore() const {
  // Has no search of the world as a fallback, so the figures shown cannot come from some other
  // robot's core.
  return ComponentOn<CoreSystem>(playerPreview);
}

DataPlayerBag* UIBagManager::playerbag() const {
  BagManager* bag = Bag();
  return bag ? &bag->dataPlayerBag : nullptr;
}

std::vector<BagItem>* UIBagManager::ListOf(BagType type) const {
  BagManager* bag = Bag();
  if (!bag) return nullptr;
  switch (type) {
    case BagType::Body:
      return &bag->BagBody;
    case BagType::Left:
    case BagType::Right:
      return &bag->BagArm;  // both arm tabs draw the one arm list
    case BagType::Leg:
      return &bag->BagLeg;
    case BagType::Head:
      return &bag->BagHead;
    case BagType::Back:
      return &bag->BagBack;
  }
  return nullptr;
}

// Both halves of an edit must exist: the robot's record and the store that holds the placement and
// flags.
bool UIBagManager::Ready() const {
  return dataPlayer && Bag();
}

const DataItemPartRow* UIBagManager::RowAt(InventoryTypeCode kind, int position,
                                           std::string_view place) const {
  BagManager* bag = Bag();
  // A missing store is passed on as a null list, which OwnedPartRow logs and answers with null.
  return OwnedPartRow(Catalogue(), bag ? bag->ListOf(kind) : nullptr, kind, position, place);
}

int UIBagManager::ScoreAt(InventoryTypeCode kind, int position, std::string_view place) const {
  const DataItemPartRow* row = RowAt(kind, position, place);
  // A part that cannot be read adds nothing to the robot's score.
  return row ? row->score : 0;
}

std::optional<TemplateRef> UIBagManager::TemplateOf(const DataItemPartRow& row) const {
  auto* resources = world().GetService<engine::Resources>();
  return TemplateLookup(resources).Load(row.attachment);
}

// Dresses the preview in copies of the six part templates, so dataPlayer must be up to date before
// the call. A failure is logged and leaves the record as it is.
void UIBagManager::AssemblePreview() {
  engine::Object* preview = playerPreview.get();
  auto* assembly = preview ? preview->GetComponent<InitializePlayer>() : nullptr;
  if (!assembly || !dataPlayer) return;
  // The preview wears the parts only; the program stays with the record.
  DataPlayer parts;
  parts.body_slot_id = dataPlayer->body_slot_id;
  parts.left_slot_id = dataPlayer->left_slot_id;
  parts.right_slot_id = dataPlayer->right_slot_id;
  parts.leg_slot_id = dataPlayer->leg_slot_id;
  parts.head_slot_id = dataPlayer->head_slot_id;
  parts.back_slot_id = dataPlayer->back_slot_id;
  // The fresh parts start on an active robot and write their values into its core.
  preview->SetActive(true);
  if (auto error = assembly->Initialize(parts)) {
    engine::LogWarning("build screen: the preview cannot show the robot: {}", error->message);
  }
}

// Sets the whole screen up from the current records, and can run again after a sign-in or a change
// of record.
void UIBagManager::InitData() {
  PlayerManager* players = Players();
  dataPlayer = players ? players->Slot(PlayerManager::kPlayerSlot) : nullptr;
  // Cleared before the checks, so that a screen without a robot does not keep the scores of the
  // last one.
  ScoreBody = ScoreArmLeft = ScoreArmRight = ScoreLeg = ScoreBack = 0;
  if (!players || !players->user || !dataPlayer || !Bag()) {
    // Before a login the screen has nothing to show: empty tabs, nothing indexed.
    if (!noRecordLogged_) {
      engine::LogInfo("build screen: no signed-in robot or bag yet; the tabs stay empty");
      // InitData may run several times before a login; the flag limits the message to one line.
      noRecordLogged_ = true;
    }
    // A slot may exist without a signed-in user, so the pointer is cleared: DrawTab and Ready take
    // null to mean that no robot is being edited.
    dataPlayer = nullptr;
    InitBagBody();
    UpdateGearbuildName();
    CloseBuildButton();
    return;
  }
  // Cleared before the parts are assembled, so the mass of an earlier back part is not still
  // counted when the robot now has none.
  if (CoreSystem* core = PreviewCore()) core->massBack = 0.0f;
  AssemblePreview();
  InitScore();
  InitBagBody();
  UpdateGearbuildName();
  CloseBuildButton();
  // The delay gives the fresh parts time to write their values into the core before they are read.
  CallLater("CheckIfOverLoad", kStatisticsDelay);
}

void UIBagManager::InitScore() {
  const DataPlayerBag* placement = playerbag();
  if (!placement || !dataPlayer) return;
  ScoreBody = ScoreAt(IT::Body, placement->body_bag_id, kBodySlot.place);
  ScoreArmLeft = ScoreAt(IT::Arm, placement->left_bag_id, kLeftSlot.place);
  ScoreArmRight = ScoreAt(IT::Arm, placement->right_bag_id, kRightSlot.place);
  ScoreLeg = ScoreAt(IT::Leg, placement->leg_bag_id, kLegSlot.place);
  // -1 is a normal state for the back, so it scores 0 without a lookup that would log a warning.
  // The head has no line here because it scores nothing.
  ScoreBack =
      placement->back_bag_id == -1 ? 0 : ScoreAt(IT::Back, placement->back_bag_id, kBackSlot.place);
}

void UIBagManager::InitBagBody() {
  DrawTab(*TabOf(BagType::Body));
}
void UIBagManager::InitBagArmLeft() {
  DrawTab(*TabOf(BagType::Left));
}
void UIBagManager::InitBagArmRight() {
  DrawTab(*TabOf(BagType::Right));
}
void UIBagManager::InitBagLeg() {
  DrawTab(*TabOf(BagType::Leg));
}
void UIBagManager::InitBagHead() {
  DrawTab(*TabOf(BagType::Head));
}
void UIBagManager::InitBagBack() {
  DrawTab(*TabOf(BagType::Back));
}

// Rebuilds the tiles under this object from the tab's list, then brings the tab buttons, the
// description panel, the scroll position and the preview's angle in line with the tab.
void UIBagManager::DrawTab(const Tab& tab) {
  ClearRows(world(), handle());
  // Without a signed-in robot the tab stays empty: nothing is read from the lists.
  std::vector<BagItem>* list = dataPlayer ? ListOf(tab.type) : nullptr;
  const DataBase* catalogue = Catalogue();
  const std::string& rowTemplate = tab.canUnequip ? itemTemplateCanUnequip : itemTemplate;
  const std::size_t count = list ? list->size() : 0;
  for (std::size_t n = 0; n < count; ++n) {
    const int i = static_cast<int>(n);
    // The cell comes from the bag position, so a tile that cannot be made leaves a gap and the
    // later ones do not move up.
    const GridCell at = GridPlace(i, maxColumns, padding, width, height);
    engine::Object* tile = MakeRow(world(), rowTemplate, handle(), at.x, at.y);
    if (!tile) continue;
    tile->SetName("Item" + std::to_string(i));  // tiles are told apart by their position
    const DataItemPartRow* row = OwnedPartRow(catalogue, list, tab.kind, i, "build screen tile");
    const int equipped = (*list)[n].isEquipped ? 1 : 0;
    if (tab.canUnequip) {
      if (auto* item = tile->GetComponent<UIItemWeaponCanUnequip>()) {
        // A part without a catalogue row still gets a blank tile, which keeps tile and bag
        // positions the same.
        row ? item->InitBack(*row, equipped, i) : item->ShowBlank();
      }
    } else if (auto* item = tile->GetComponent<UIItemWeapon>()) {
      row ? (item->*tab.init)(*row, equipped, i) : item->ShowBlank();
    }
  }
  // Frees all the tab buttons first, then blocks the one of the open tab, so exactly that one is
  // unusable.
  ResetButton();
  SetButtonUsable(this->*tab.button, false);

  const DataPlayerBag* placement = playerbag();
  // All the panels are hidden first because the tab open before is not looked up here.
  for (const Tab& other : kTabs) Show(this->*other.intro, false);
  bool showIntro = true;
  // The head panel shows once at least one head is owned, worn or not; the back panel below needs
  // a back part in place. The other tabs show theirs without a condition.
  if (tab.type == BagType::Head)
    showIntro = dataPlayer && ListOf(BagType::Head) && !ListOf(BagType::Head)->empty();
  if (tab.type == BagType::Back) showIntro = placement && placement->back_bag_id != -1;
  Show(this->*tab.intro, showIntro);

  // The handle and the member pointer are copied so that the delayed call does not depend on the
  // tab reference.
  engine::ObjectHandle panel = this->*tab.intro;
  std::string CoreSystem::*description = tab.description;
  Run(DelayToInvoke::DelayToInvokeDo(
      [this, panel, description] {
        auto* intro = ComponentOn<UIWeaponIntro>(panel);
        // The core is looked up when the delay ends, so the text is the one the newly assembled
        // parts have left there.
        const CoreSystem* core = PreviewCore();
        if (intro && core) intro->SetLabel(core->*description);
      },
      kDescriptionDelay));

  // Redrawing the same tab, as after equipping a part from it, keeps the player's scroll position.
  // The comparison has to come before currentBagType is overwritten.
  if (currentBagType != tab.type) {
    if (auto* scroll = object().GetComponent<engine::ui::UIScrollView>()) scroll->ResetPosition();
  }
  currentBagType = tab.type;
  if (engine::Object* preview = playerPreview.get()) {
    // Each tab turns the robot about its y axis by its own angle from kTabs.
    preview->SetLocalEulerAngles({0.0f, tab.angle, 0.0f});
  }
}

void UIBagManager::ResetButton() {
  for (const Tab& tab : kTabs) SetButtonUsable(this->*tab.button, true);
}

// Equips the owned part at bagPosition in one slot. Every lookup is done before the first write,
// so a bad position, a missing row or a template that fails to load leaves the record, flags and
// placement as they were.
void UIBagManager::Change(const Slot& slot, int bagPosition) {
  DataPlayerBag* placement = playerbag();
  if (!Ready() || !placement) {
    engine::LogWarning("{}: no robot is being edited", slot.place);
    return;
  }
  const DataItemPartRow* row = RowAt(slot.kind, bagPosition, slot.place);
  std::optional<TemplateRef> part = row ? TemplateOf(*row) : std::nullopt;
  if (!part) {
    engine::LogWarning("{}: position {} cannot be equipped", slot.place, bagPosition);
    return;
  }
  (*dataPlayer).*slot.part = std::move(part);
  // row is not null here, because part can only have come from a row.
  if (slot.score) this->*slot.score = row->score;
  CoreSystem* core = PreviewCore();
  // Has to precede AssemblePreview, after which the core may already hold the new back part's
  // mass.
  if (core && slot.refreshesStatistics) core->massBack = 0.0f;
  AssemblePreview();
  std::vector<BagItem>* list = Bag()->ListOf(slot.kind);
  // Read before the placement is overwritten below, since it is the only note of which part was
  // worn.
  const int old = placement->*slot.position;
  // For head and back, -1 means nothing was worn, so there is no flag to clear.
  if (!slot.mayBeEmpty || old != -1) {
    if (BagItem* before = OwnedItem(list, old)) before->isEquipped = false;
  }
  // Setting comes after clearing: if position 2 is chosen while 2 is already worn, its flag goes
  // off and on again and ends up true. The other order would leave it false.
  if (BagItem* now = OwnedItem(list, bagPosition)) now->isEquipped = true;
  placement->*slot.position = bagPosition;
  // Drawn after the flags have changed, as each tile reads isEquipped from the list.
  DrawTab(*TabOf(slot.tab));
  if (slot.refreshesStatistics) CallLater("CheckIfOverLoad", kStatisticsDelay);
}

void UIBagManager::ChangeBody(int bagPosition) {
  Change(kBodySlot, bagPosition);
}
void UIBagManager::ChangeLeft(int bagPosition) {
  Change(kLeftSlot, bagPosition);
}
void UIBagManager::ChangeRight(int bagPosition) {
  Change(kRightSlot, bagPosition);
}
void UIBagManager::ChangeLeg(int bagPosition) {
  Change(kLegSlot, bagPosition);
}
void UIBagManager::ChangeHead(int bagPosition) {
  Change(kHeadSlot, bagPosition);
}
void UIBagManager::ChangeBack(int bagPosition) {
  Change(kBackSlot, bagPosition);
}

// Takes the back part off, the one slot with an unequip action. bagPosition must be that of the
// worn part: its flag is the one cleared, while the placement becomes -1 whatever was passed.
void UIBagManager::UnequipBack(int bagPosition) {
  DataPlayerBag* placement = playerbag();
  if (!Ready() || !placement) return;
  dataPlayer->back_slot_id.reset();
  // With the template already reset, the preview is assembled without a back part.
  AssemblePreview();
  if (BagItem* item = OwnedItem(ListOf(BagType::Back), bagPosition)) item->isEquipped = false;
  placement->back_bag_id = -1;
  ScoreBack = 0;
  InitBagBack();
  if (CoreSystem* core = PreviewCore()) {
    // No new back part will replace this value, so it is cleared by hand and the total mass is
    // worked out at once, ahead of the delayed statistics.
    core->massBack = 0.0f;
    core->UpdateMass();
  }
  CallLater("CheckIfOverLoad", kStatisticsDelay);
}

// Reads the statistics from the preview's core, which is why callers that have just assembled it
// go through CallLater.
void UIBagManager::CheckIfOverLoad() {
  CoreSystem* core = PreviewCore();
  if (!core) return;
  // Runs before the core's values are compared and printed below.
  core->InitParaWeapon();
  // The comparison is strict: a mass of 100 against an overload of 100 does not show the label.
  Show(LabelOverload, core->mass > core->overload);
  // A robot without mass has no speed to show; the square root of 2 Ek / 0 is not one.
  const float speed = core->mass > 0.0f && std::isfinite(core->speed) ? core->speed : 0.0f;
  // The values fill the text in this order, so it must match the localised string. Speed is
  // printed with one decimal, 12.34 as "12.3".
  SetLabelText(robotInfo, LocalText(world(), kInfo,
                                    {core->mass, core->overload, core->mpAdd,
                                     fmt::format("{:.1f}", speed), core->hp}));
}

void UIBagManager::UpdateGearbuildName() {
  const BagManager* bag = Bag();
  // Goes by the labels and not the builds, so a label with no build behind it still gets its
  // default text.
  for (std::size_t i = 0; i < gearBuildNames.size(); ++i) {
    engine::Object* holder = gearBuildNames[i].get();
    if (!holder) continue;
    auto* label = holder->GetComponent<engine::ui::UILabel>();
    auto* localize = holder->GetComponent<engine::ui::UILocalize>();
    const std::string* name = nullptr;
    // The index is tested before gearBuild[i] is read, and an empty name counts as no name.
    if (bag && i < bag->gearBuild.size() && bag->gearBuild[i].Name &&
        !bag->gearBuild[i].Name->empty()) {
      // Points at the store's own string, which is not changed during this call.
      name = &*bag->gearBuild[i].Name;
    }
    if (name) {
      // An enabled localiser could write its default text over the player's name.
      if (localize) localize->SetEnabled(false);
      // A player's typed name is shown as typed, never read as markup.
      if (label) {
        label->SetMarkup(false);
        label->SetText(*name);
      }
    } else {
      // Undoes the setting made for a typed name, since the label now shows localised text again.
      if (label) label->SetMarkup(true);
      if (localize) {
        localize->SetEnabled(true);
        localize->OnLocalize();
      }
    }
  }
}

void UIBagManager::CloseBuildButton() {
  const PlayerManager* players = Players();
  // Without a signed-in user this is false, so the build controls are shown.
  const bool inTutorial = players && players->user && players->user->IsInTutorial;
  for (const engine::ObjectHandle& control : buildButtons) Show(control, !inTutorial);
}

void UIBagManager::SelectGearBuild(int slot) {
  // Counts from 1, with values outside 1 to kGearBuildSlots treated as no selection by the methods
  // below.
  gearBuildCurrent = slot;
  for (std::size_t i = 0; i < gearButton.size(); ++i) {
    // Slot 2 makes the button at index 1 unusable and the others usable.
    SetButtonUsable(gearButton[i], static_cast<int>(i) != slot - 1);
  }
}

void UIBagManager::ShowGearMessage(std::string_view key) {
  SetLabelText(gearBuildHintLabel, LocalText(world(), key));
  OpenGearBuildPanel();
}

// Gives the chosen build only if it has been saved. When it returns null the player has already
// been told why, so callers simply stop. The two messages tell "no slot chosen" from "nothing
// saved in it".
DataGearBuild* UIBagManager::SelectedSavedBuild() {
  BagManager* bag = Bag();
  if (gearBuildCurrent < 1 || gearBuildCurrent > kGearBuildSlots || !bag) {
    ShowGearMessage(kNoSelection);
    return nullptr;
  }
  const auto slot = static_cast<std::size_t>(gearBuildCurrent - 1);
  // The size is tested first, so a list shorter than the slot number is treated like an unsaved
  // build.
  if (slot >= bag->gearBuild.size() || bag->gearBuild[slot].ID == 0) {
    ShowGearMessage(kNoBuild);
    return nullptr;
  }
  return &bag->gearBuild[slot];
}

void UIBagManager::SaveGearBuild() {
  BagManager* bag = Bag();
  // Does not use SelectedSavedBuild, because that refuses a slot with ID 0 and a first save must
  // be able to fill one.
  if (gearBuildCurrent < 1 || gearBuildCurrent > kGearBuildSlots || !bag) {
    ShowGearMessage(kNoSelection);
    return;
  }
  bag->DataToGearBuild(gearBuildCurrent - 1);
  ShowGearMessage(kSaved);
}

void UIBagManager::LoadGearBuild() {
  DataGearBuild* build = SelectedSavedBuild();
  if (!build) return;
  // Needs no null test: SelectedSavedBuild returns a build only when there is a store.
  BagManager* bag = Bag();
  // A build whose parts have left the bag is refused by the store, which then changes nothing.
  if (!bag->GearBuildToData(*build)) {
    ShowGearMessage(kNoBuild);
    return;
  }
  // The store is set up again first, because ChangeGearByBuild reads the placement and the bag
  // lists from it.
  bag->InitData();
  ChangeGearByBuild();
}

// Brings dataPlayer and the scores in line with the placement, slot by slot, then assembles the
// preview once for all six. It takes no build: the positions must already be in dataPlayerBag.
void UIBagManager::ChangeGearByBuild() {
  const DataPlayerBag* placement = playerbag();
  if (!Ready() || !placement) return;
  struct Place {
    // A reference suffices because the slot descriptions are constants that outlive the loop.
    const Slot& slot;
    int position;
  };
  for (const Place& place :
       {Place{kBodySlot, placement->body_bag_id}, Place{kLeftSlot, placement->left_bag_id},
        Place{kRightSlot, placement->right_bag_id}, Place{kLegSlot, placement->leg_bag_id},
        Place{kHeadSlot, placement->head_bag_id}, Place{kBackSlot, placement->back_bag_id}}) {
    const Slot& slot = place.slot;
    // -1 skips the lookup only where a slot may be empty. For body, arms and leg it goes to RowAt,
    // which logs it as a bad position.
    const DataItemPartRow* row = slot.mayBeEmpty && place.position == -1
                                     ? nullptr
                                     : RowAt(slot.kind, place.position, slot.place);
    std::optional<TemplateRef> part = row ? TemplateOf(*row) : std::nullopt;
    // Body, arms and leg keep what they held when the build's entry cannot be read.
    if (part || slot.mayBeEmpty) (*dataPlayer).*slot.part = std::move(part);
    // Goes by the row, not the template: an empty back scores 0, and a body whose row is missing
    // keeps its former score.
    if (slot.score && (row || slot.mayBeEmpty)) this->*slot.score = row ? row->score : 0;
  }
  if (CoreSystem* core = PreviewCore()) core->massBack = 0.0f;
  AssemblePreview();
  // A load leaves the player on the body tab, whichever was open before.
  InitBagBody();
  CallLater("CheckIfOverLoad", kStatisticsDelay);
}

void UIBagManager::OpenGearBuildPanel() {
  Show(gearBuildHintPanel, true);
}

void UIBagManager::CloseGearBuildPanel() {
  Show(gearBuildHintPanel, false);
}

void UIBagManager::RenameGearBuild() {
  // The pointer is used only as a yes or no; ChangeGearBuildName finds the record again when the
  // name is confirmed.
  if (SelectedSavedBuild()) OpenBuildRenamePanel();
}

void UIBagManager::OpenBuildRenamePanel() {
  Show(PanelGearBuildRename, true);
  // Hides the error that a refused name in an earlier attempt may have left.
  Show(renameErrorInfo, false);
}

void UIBagManager::CLoseBuildRenamePanel() {
  Show(PanelGearBuildRename, false);
}

void UIBagManager::ChangeGearBuildName() {
  BagManager* bag = Bag();
  const auto* input = ComponentOn<engine::ui::UIInput>(renameIF);
  // Checked again here because the selection and the store are read anew, not carried over from
  // the moment the panel opened.
  if (!bag || !input || gearBuildCurrent < 1) return;
  const auto slot = static_cast<std::size_t>(gearBuildCurrent - 1);
  if (slot >= bag->gearBuild.size()) return;
  const std::string& name = input->value();
  // Counts characters as code points, so a three-byte character uses up one of the allowed
  // kNameMaxCodePoints.
  const std::size_t length = engine::ui::utf8::CodePointCount(name);
  if (length < 1 || length > static_cast<std::size_t>(kNameMaxCodePoints)) {
    // A refused name leaves the panel open and the stored name untouched, so the player can
    // correct it.
    Show(renameErrorInfo, true);
    return;
  }
  // Stored before the labels are refreshed, because UpdateGearbuildName reads the name back from
  // the build.
  bag->gearBuild[slot].Name = name;
  CLoseBuildRenamePanel();
  UpdateGearbuildName();
}

void UIBagManager::Exit() {
  PlayerManager* players = Players();
  if (dataPlayer) {
    // Change, UnequipBack and the loading of a build keep these five scores current, so the total
    // needs no new lookup. The head has no part in it.
    dataPlayer->robotScore = ScoreBody + ScoreArmLeft + ScoreArmRight + ScoreLeg + ScoreBack;
    // The record was edited in place; storing it again keeps slot 0 the edited robot.
    if (players) players->SetSlot(PlayerManager::kPlayerSlot, dataPlayer);
  }
  // The linked shell is asked first and one found in the world second; the request goes to one of
  // them, not both. The score is stored before this, so it is in the record when the request
  // starts.
  if (auto* shell = ComponentOn<UIManager>(UIRoot)) {
    shell->ExitUIWeaponRequest();
  } else if (auto* found = world().FindComponent<UIManager>()) {
    found->ExitUIWeaponRequest();
  } else {
    engine::LogError("build screen: no shell to leave through");
  }
}

}  // namespace kestrom
