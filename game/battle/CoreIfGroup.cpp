/*
 * Lists one robot's capability flags and hint handles as named fields and offers two operations on
 * them: clearing the flags and showing the hint that belongs to a rule number. Other components
 * read the flags directly; CoreSystem, for one, shows distances only while checkDistance is set.
 */
#include "game/battle/CoreIfGroup.h"

#include <array>

#include "engine/core/ComponentDescriptor.h"
#include "game/common/ComponentOn.h"
#include "game/shell/UIHeadHint.h"

namespace kestrom {

KESTROM_REGISTER_COMPONENT(CoreIfGroup);

void CoreIfGroup::Describe(engine::ComponentDescriptor<CoreIfGroup>& d) {
  d.Field("checkDistance", &CoreIfGroup::checkDistance)
      .Field("checkEnergy", &CoreIfGroup::checkEnergy)
      .Field("checkTime", &CoreIfGroup::checkTime)
      .Field("checkCD", &CoreIfGroup::checkCD)
      .Field("hint1", &CoreIfGroup::hint1)
      .Field("hint2", &CoreIfGroup::hint2)
      .Field("hint3", &CoreIfGroup::hint3)
      .Field("hint4", &CoreIfGroup::hint4)
      .Field("hint5", &CoreIfGroup::hint5)
      .Field("hint6", &CoreIfGroup::hint6)
      .Operation("InitData", &CoreIfGroup::InitData)
      .Operation("ViewCantCheckHint", &CoreIfGroup::ViewCantCheckHint);
}

// Clears the flags but leaves the hint handles, which are still needed in the next battle.
void CoreIfGroup::InitData() {
  checkDistance = false;
  checkEnergy = false;
  checkTime = false;
  checkCD = false;
}

void CoreIfGroup::ViewCantCheckHint(int rule) {
  const std::array<const engine::ObjectHandle*, kHintCount> hints{&hint1, &hint2, &hint3,
                                                                  &hint4, &hint5, &hint6};
  // Must come before the lookup, which subtracts one: rule 6 reads hints[5], the last entry.
  if (rule < 1 || rule > kHintCount) return;
  if (UIHeadHint* hint = ComponentOn<UIHeadHint>(*hints[rule - 1])) hint->ViewHint();
}

}  // namespace kestrom
