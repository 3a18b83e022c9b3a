/*
 * Walks the catalogue's part tables, then its plans, and adds their icons to the icon set; a plan
 * borrows the attachment of the part it makes.
 */
#include "game/records/ItemIconRows.h"

#include "engine/ui/ItemIcons.h"
#include "game/records/DataBase.h"

namespace kestrom {

void RegisterItemIcons(const DataBase& catalogue, engine::ui::ItemIcons& icons) {
  // One generic loop serves the five part tables; it relies on rows having iconAtlas, iconName and
  // attachment.
  const auto parts = [&icons](const auto& table) {
    for (const auto& row : table.rows())
      icons.Add(row.iconAtlas, row.iconName, {row.attachment, engine::ui::IconLook::Item});
  };
  parts(catalogue.allArm);
  parts(catalogue.allBody);
  parts(catalogue.allLeg);
  parts(catalogue.allHead);
  parts(catalogue.allBack);
  for (const DataItemPlan& plan : catalogue.allPlan.rows()) {
    const DataItemPartRow* result = catalogue.FindPart(plan.resultType, plan.resultID);
    if (!result) continue;  // the catalogue's check reports a plan that makes nothing
    icons.Add(plan.iconAtlas, plan.iconName, {result->attachment, engine::ui::IconLook::Plan});
  }
}

}  // namespace kestrom
