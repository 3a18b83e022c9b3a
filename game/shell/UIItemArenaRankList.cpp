/*
 * Writes an arena's user id and success count into two labels as plain decimal numbers; the row
 * keeps neither value, so a changed record shows only after another InitAranaRankList call.
 */
#include "game/shell/UIItemArenaRankList.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "game/records/Arena.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemArenaRankList::Describe(engine::ComponentDescriptor<UIItemArenaRankList>& d) {
  d.Field("userID", &UIItemArenaRankList::userID)
      .Field("successTime", &UIItemArenaRankList::successTime);
}

KESTROM_REGISTER_COMPONENT(UIItemArenaRankList);

void UIItemArenaRankList::InitAranaRankList(const Arena& arena) {
  SetLabelText(userID, fmt::format("{}", arena.UserID));
  SetLabelText(successTime, fmt::format("{}", arena.SuccessTime));
}

}  // namespace kestrom
