/*
 * Shows one reward at a time by switching between four faces: part, card, gems and gold.
 * `InitItem` looks the item up in the catalogue and picks the part or card face, while the two
 * amount methods share `ShowAmount`. All of them set the headings first and then let `ShowOnly`
 * hide the other faces, so a panel can be reused without a reset in between.
 */
#include "game/shell/UIGetRewardManager.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UILocalize.h"
#include "engine/ui/UISprite.h"
#include "game/records/DataBase.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIGetRewardManager::Describe(engine::ComponentDescriptor<UIGetRewardManager>& d) {
  d.Field("itemGetPart", &UIGetRewardManager::itemGetPart)
      .Field("itemGetAI", &UIGetRewardManager::itemGetAI)
      .Field("gem", &UIGetRewardManager::gem)
      .Field("gold", &UIGetRewardManager::gold)
      .Field("partName", &UIGetRewardManager::partName)
      .Field("partIcon", &UIGetRewardManager::partIcon)
      .Field("AIName", &UIGetRewardManager::AIName)
      .Field("data", &UIGetRewardManager::data)
      .Field("gemNum", &UIGetRewardManager::gemNum)
      .Field("goldNum", &UIGetRewardManager::goldNum)
      .Field("labelGet", &UIGetRewardManager::labelGet)
      .Field("labelNoGet", &UIGetRewardManager::labelNoGet)
      .Field("labelArenaNeedUpdate", &UIGetRewardManager::labelArenaNeedUpdate)
      .Operation("InitGem", &UIGetRewardManager::InitGem)
      .Operation("InitGold", &UIGetRewardManager::InitGold)
      .Operation("FxPlay", &UIGetRewardManager::FxPlay)
      .Operation("Effect", &UIGetRewardManager::Effect)
      .Operation("InitPanel", &UIGetRewardManager::InitPanel)
      .Operation("ArenaNeedUpdate", &UIGetRewardManager::ArenaNeedUpdate);
}

// Compares handles, so exactly the face passed in stays visible. A default handle equals none of
// the assigned faces and therefore hides them all, which is how `InitPanel` clears the panel.
void UIGetRewardManager::ShowOnly(const engine::ObjectHandle& face) {
  for (const engine::ObjectHandle* each : {&itemGetPart, &itemGetAI, &gem, &gold}) {
    Show(*each, *each == face);
  }
}

void UIGetRewardManager::SetLocalizedText(const engine::ObjectHandle& label,
                                          const std::string& key) {
  engine::Object* object = world().Get(label);
  if (!object) return;
  // A label with a localize component follows later language switches too.
  if (auto* localize = object->GetComponent<engine::ui::UILocalize>()) {
    // The key is stored rather than its translation, and the return keeps the code below from
    // writing the label a second time.
    localize->SetKey(key);
    return;
  }
  if (auto* text = object->GetComponent<engine::ui::UILabel>()) {
    const auto* localization = world().GetService<engine::ui::Localization>();
    // A plain label gets the text translated once, in the current language; without a localization
    // service the raw key is shown.
    text->SetText(localization ? localization->Get(key) : key);
  }
}

// The headings change before any check. Each early return below leaves the faces as the previous
// call set them, so call `InitPanel` first if an old reward must not remain visible.
void UIGetRewardManager::InitItem(const InventoryItemDB& item) {
  Show(labelNoGet, false);
  Show(labelGet, true);

  const auto kind = InventoryTypeFromWire(item.InventoryType);
  // An unknown wire code gives an empty optional, which has to be tested before `*kind` is read.
  if (!kind || *kind == InventoryTypeCode::Plan) return;  // no face for it
  const DataBase* catalogue = ComponentOn<DataBase>(data);
  if (!catalogue) {
    engine::LogError("UIGetRewardManager: no item catalogue; the reward is not shown");
    return;
  }

  if (*kind == InventoryTypeCode::IfCard || *kind == InventoryTypeCode::ThenCard) {
    // The cast gives both branches of the conditional the common card row type; if-cards and
    // then-cards are looked up in separate tables.
    const DataItemCardRow* card =
        *kind == InventoryTypeCode::IfCard
            ? static_cast<const DataItemCardRow*>(catalogue->FindIf(item.InventoryID))
            : catalogue->FindThen(item.InventoryID);
    if (!card) {
      engine::LogError("UIGetRewardManager: no card row {} of kind {}; the reward is not shown",
                       item.InventoryID, item.InventoryType);
      return;
    }
    ShowOnly(itemGetAI);
    SetLocalizedText(AIName, card->name);
    return;
  }

  // Every kind left at this point is a part kind, so `FindPart` gets the kind together with the
  // id.
  const DataItemPartRow* part = catalogue->FindPart(*kind, item.InventoryID);
  if (!part) {
    engine::LogError("UIGetRewardManager: no part row {} of kind {}; the reward is not shown",
                     item.InventoryID, item.InventoryType);
    return;
  }
  ShowOnly(itemGetPart);
  SetLocalizedText(partName, part->name);
  if (auto* icon = ComponentOn<engine::ui::UISprite>(partIcon)) {
    // The sprite name is looked up within an atlas, so the atlas belonging to the part is set
    // along with it.
    icon->SetAtlas(part->iconAtlas);
    icon->SetSpriteName(part->iconName);
  }
}

void UIGetRewardManager::ShowAmount(const engine::ObjectHandle& face,
                                    const engine::ObjectHandle& number, int num) {
  Show(labelNoGet, false);
  Show(labelGet, true);
  ShowOnly(face);
  SetLabelText(number, fmt::format("{}", num));
}

void UIGetRewardManager::InitGem(int num) {
  ShowAmount(gem, gemNum, num);
}

void UIGetRewardManager::InitGold(int num) {
  ShowAmount(gold, goldNum, num);
}

void UIGetRewardManager::FxPlay() {
  // The name must match the operation registered in `Describe`.
  CallLater("Effect", 1.0);
}

void UIGetRewardManager::Effect() {
  ++effectsPlayed;
}

// Hides the faces and the arena notice but leaves `labelGet` and `labelNoGet` alone; the next
// reward sets those itself.
void UIGetRewardManager::InitPanel() {
  ShowOnly({});
  Show(labelArenaNeedUpdate, false);
}

void UIGetRewardManager::ArenaNeedUpdate() {
  Show(labelArenaNeedUpdate, true);
}

KESTROM_REGISTER_COMPONENT(UIGetRewardManager);

}  // namespace kestrom
