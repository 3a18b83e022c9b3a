/*
 * Mounts one catalogue part on a preview robot and reads back the text that the part leaves in the
 * robot's core. ShowOnPreview empties the core's descriptions before it assembles, so a
 * PreviewDescription call made after the new part has written its text does not pick up that of
 * the part shown before.
 */
#include "game/shell/PreviewRobot.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/battle/InitializePlayer.h"
#include "game/records/DataItemPart.h"
#include "game/records/DataPlayer.h"
#include "game/records/TemplateRef.h"

namespace kestrom {

void ShowOnPreview(engine::World& world, const engine::ObjectHandle& robot, InventoryTypeCode kind,
                   const DataItemPartRow& row) {
  engine::Object* preview = robot.get();
  if (!preview) return;
  // Hidden while no screen uses it; shown, its fresh parts start and write into its core.
  preview->SetActive(true);
  if (auto* core = preview->GetComponent<CoreSystem>()) {
    for (std::string* intro : {&core->bodyIntro, &core->legIntro, &core->headIntro,
                               &core->backIntro, &core->leftArmIntro, &core->rightArmIntro}) {
      intro->clear();
    }
  }
  auto* assembly = preview->GetComponent<InitializePlayer>();
  auto* resources = world.GetService<engine::Resources>();
  if (!assembly || !resources) return;
  const auto part = TemplateLookup(resources).Load(row.attachment);
  if (!part) return;
  // A new record for each call: the slots that the switch does not touch keep their defaults, and
  // a kind without a case returns before the assembly is asked for anything.
  DataPlayer record;
  switch (kind) {
    case InventoryTypeCode::Body:
      record.body_slot_id = part;
      break;
    case InventoryTypeCode::Arm:
      record.left_slot_id = part;
      break;
    case InventoryTypeCode::Leg:
      record.leg_slot_id = part;
      break;
    case InventoryTypeCode::Head:
      record.head_slot_id = part;
      break;
    case InventoryTypeCode::Back:
      record.back_slot_id = part;
      break;
    default:
      return;
  }
  // A result that tests true is the failure case here, so the warning stands in the taken branch.
  if (assembly->Initialize(record)) {
    engine::LogWarning("preview robot: {} cannot be shown", row.attachment);
  }
}

std::string PreviewDescription(const engine::ObjectHandle& robot) {
  const engine::Object* preview = robot.get();
  const CoreSystem* core = preview ? preview->GetComponent<CoreSystem>() : nullptr;
  std::string picked;
  if (!core) return picked;
  for (const std::string* intro : {&core->leftArmIntro, &core->legIntro, &core->bodyIntro,
                                   &core->headIntro, &core->backIntro}) {
    // There is no break: with leg and head texts both set, the head's replaces the leg's.
    if (!intro->empty()) picked = *intro;
  }
  return picked;
}

}  // namespace kestrom
