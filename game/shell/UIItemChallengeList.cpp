/*
 * Shows a challenge record's user id and wins as decimal text; the successTime label takes
 * WinTimes, a count rather than a time of day, and the row keeps no copy of either.
 */
#include "game/shell/UIItemChallengeList.h"

#include <fmt/format.h>

#include "engine/core/ComponentDescriptor.h"
#include "game/records/Challenge.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void UIItemChallengeList::Describe(engine::ComponentDescriptor<UIItemChallengeList>& d) {
  d.Field("userID", &UIItemChallengeList::userID)
      .Field("successTime", &UIItemChallengeList::successTime);
}

KESTROM_REGISTER_COMPONENT(UIItemChallengeList);

void UIItemChallengeList::InitChallengeList(const Challenge& entry) {
  SetLabelText(userID, fmt::format("{}", entry.UserID));
  SetLabelText(successTime, fmt::format("{}", entry.WinTimes));
}

}  // namespace kestrom
