/*
 * Looks up the shop, plan and handbook screens in a world and collects a line for each checked
 * column count that is not positive. GridColumnProblems finds the screens and CheckColumns does
 * the test and the wording, appending to one shared list in a fixed order.
 */
#include "game/shell/GridColumnsCheck.h"

#include <fmt/format.h>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/shell/UIHandbookManager.h"
#include "game/shell/UIPlanManager.h"
#include "game/shell/UIShopManager.h"

namespace kestrom {

namespace {

void CheckColumns(std::vector<std::string>& problems, const engine::Component* screen,
                  const char* field, int columns) {
  // A count of 1 passes, while 0 and -2 are reported.
  if (!screen || columns > 0) return;
  problems.push_back(fmt::format("\"{}\" has {} {} (a grid needs at least one column)",
                                 screen->object().name(), field, columns));
}

}  // namespace

// A screen that is not in the scene is skipped without a line, so an empty result speaks only for
// the screens that were found.
std::vector<std::string> GridColumnProblems(const engine::World& world) {
  std::vector<std::string> problems;
  if (const auto* shop = world.FindComponent<UIShopManager>()) {
    CheckColumns(problems, shop, "maxColumns", shop->maxColumns);
    CheckColumns(problems, shop, "maxColumnsAI", shop->maxColumnsAI);
    CheckColumns(problems, shop, "maxColumnsPlan", shop->maxColumnsPlan);
  }
  if (const auto* making = world.FindComponent<UIPlanManager>()) {
    CheckColumns(problems, making, "maxColumns", making->maxColumns);
  }
  if (const auto* handbook = world.FindComponent<UIHandbookManager>()) {
    CheckColumns(problems, handbook, "maxColumns", handbook->maxColumns);
  }
  return problems;
}

}  // namespace kestrom
