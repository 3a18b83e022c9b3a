/*
 * Turns the numbers a robot reports into label texts and switches the hint objects around them.
 * ResetData, run from Start, puts the screen into its blank state, and the setters then reveal
 * each readout as its first value arrives. The two energy hints share ShowEnergyHint, which pairs
 * a flag with a delayed operation that hides the hint again. Both distances go through
 * ShowDistance, which keeps what it last wrote and skips the formatting when the text would come
 * out the same.
 */
#include "game/shell/UIRobotInfo.h"

#include <cmath>
#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/TextFormat.h"
#include "engine/ui/UIAlphaTween.h"
#include "engine/ui/UILabel.h"
#include "game/common/ComponentOn.h"
#include "game/common/DelayedNames.h"
#include "game/common/LocalText.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

namespace {

// Distances are shown with one decimal, rounded as the rest of the UI rounds.
std::string OneDecimal(float value) {
  return engine::ui::FormatArg(value).Fixed(1);
}

}  // namespace

KESTROM_REGISTER_COMPONENT(UIRobotInfo);

// The two Disable operations are registered under the same delayed:: constants that the View
// methods pass to CallLater, so the name asked for and the name registered stay in step.
void UIRobotInfo::Describe(engine::ComponentDescriptor<UIRobotInfo>& d) {
  d.Field("leftArmAmmo", &UIRobotInfo::leftArmAmmo)
      .Field("RightArmAmmo", &UIRobotInfo::RightArmAmmo)
      .Field("leftLackAmmoHint", &UIRobotInfo::leftLackAmmoHint)
      .Field("rightLackAmmoHint", &UIRobotInfo::rightLackAmmoHint)
      .Field("leftAmmoCaption", &UIRobotInfo::leftAmmoCaption)
      .Field("rightAmmoCaption", &UIRobotInfo::rightAmmoCaption)
      .Field("coreTimer", &UIRobotInfo::coreTimer)
      .Field("distanceInfo", &UIRobotInfo::distanceInfo)
      .Field("distanceWallInfo", &UIRobotInfo::distanceWallInfo)
      .Field("distance", &UIRobotInfo::distance)
      .Field("leftLackEnHint", &UIRobotInfo::leftLackEnHint)
      .Field("rightLackEnHint", &UIRobotInfo::rightLackEnHint)
      .Field("backLackEnHint", &UIRobotInfo::backLackEnHint)
      .Field("backLackAmmoHint", &UIRobotInfo::backLackAmmoHint)
      .Field("ifLeftLackEnHintIsOn", &UIRobotInfo::ifLeftLackEnHintIsOn)
      .Field("ifRightLackEnHintIsOn", &UIRobotInfo::ifRightLackEnHintIsOn)
      .Field("ifbutton", &UIRobotInfo::ifbutton)
      .Operation("ResetData", &UIRobotInfo::ResetData)
      .Operation("SetCoreTimre", &UIRobotInfo::SetCoreTimre)
      .Operation("SetLeftAmmo", &UIRobotInfo::SetLeftAmmo)
      .Operation("SetRightAmmo", &UIRobotInfo::SetRightAmmo)
      .Operation("ViewLeftEnLackHint", &UIRobotInfo::ViewLeftEnLackHint)
      .Operation("ViewRightEnLackHint", &UIRobotInfo::ViewRightEnLackHint)
      .Operation(delayed::DisableLeftEnHint, &UIRobotInfo::DisableLeftEnHint)
      .Operation(delayed::DisableRightEnHint, &UIRobotInfo::DisableRightEnHint)
      .Operation("DistanceInfo", &UIRobotInfo::DistanceInfo)
      .Operation("DistanceWallInfo", &UIRobotInfo::DistanceWallInfo);
}

// Hides the distance holder but leaves the distance texts and their cached state alone. That is
// consistent, since ShowDistance compares its cache with the text the label really holds.
void UIRobotInfo::ResetData() {
  Show(distance, false);
  SetLabelText(leftArmAmmo, "");
  SetLabelText(RightArmAmmo, "");
  Show(leftAmmoCaption, false);
  Show(rightAmmoCaption, false);
  Show(leftLackAmmoHint, false);
  Show(rightLackAmmoHint, false);
  Show(leftLackEnHint, false);
  Show(rightLackEnHint, false);
  SetLabelText(coreTimer, "");
  // The flags go down together with the hints: a flag left true would make ShowEnergyHint return
  // early while nothing is on screen.
  ifLeftLackEnHintIsOn = false;
  ifRightLackEnHintIsOn = false;
  // Unlike everything above, the rule indicators are switched on by a reset.
  for (const engine::ObjectHandle& indicator : ifbutton) Show(indicator, true);
}

void UIRobotInfo::SetCoreTimre(int time) {
  SetLabelText(coreTimer, std::to_string(time));
}

// The first count reveals the caption that ResetData hid. The hint follows each count: 0 shows it,
// and a later 1 hides it again.
void UIRobotInfo::SetLeftAmmo(int ammo) {
  SetLabelText(leftArmAmmo, std::to_string(ammo));
  Show(leftAmmoCaption, true);
  Show(leftLackAmmoHint, ammo <= 0);
}

void UIRobotInfo::SetRightAmmo(int ammo) {
  SetLabelText(RightArmAmmo, std::to_string(ammo));
  Show(rightAmmoCaption, true);
  Show(rightLackAmmoHint, ammo <= 0);
}

// The flag lets one showing schedule one hide. With calls at 0, 0.2 and 0.4 seconds, the last two
// return at once and the hint goes at 0.5; a call at 0.6 shows it afresh. The operation named must
// clear the same flag, or later calls would keep returning early.
void UIRobotInfo::ShowEnergyHint(engine::ObjectHandle& hint, bool& isOn,
                                 const char* disableOperation) {
  // A hint already showing is neither restarted nor extended.
  if (isOn) return;
  isOn = true;
  Show(hint, true);
  // Rewinds the tween so that a repeated showing does not pick up where the previous fade stopped.
  if (auto* fade = ComponentOn<engine::ui::UIAlphaTween>(hint)) fade->ResetToBeginning();
  CallLater(disableOperation, kEnergyHintSeconds);
}

// Hint, flag and operation must belong to the same arm, as nothing in ShowEnergyHint checks that
// they match.
void UIRobotInfo::ViewLeftEnLackHint() {
  ShowEnergyHint(leftLackEnHint, ifLeftLackEnHintIsOn, delayed::DisableLeftEnHint);
}

void UIRobotInfo::ViewRightEnLackHint() {
  ShowEnergyHint(rightLackEnHint, ifRightLackEnHintIsOn, delayed::DisableRightEnHint);
}

// Runs through the delayed call; lowering the flag is what allows the next showing.
void UIRobotInfo::DisableLeftEnHint() {
  Show(leftLackEnHint, false);
  ifLeftLackEnHintIsOn = false;
}

void UIRobotInfo::DisableRightEnHint() {
  Show(rightLackEnHint, false);
  ifRightLackEnHintIsOn = false;
}

// Also reveals the holder that ResetData hid, which DistanceWallInfo does not do.
void UIRobotInfo::DistanceInfo(float dis) {
  Show(distance, true);
  ShowDistance(distanceInfo, "UI_Battle_Distance_Info", dis, shownDistance_);
}

void UIRobotInfo::DistanceWallInfo(float dis) {
  ShowDistance(distanceWallInfo, "UI_Battle_Wall_Distance_Info", dis, shownWallDistance_);
}

// Called with a new reading each time, but writes only on a visible change. After 12.34 (123
// tenths), a reading of 12.31 is again 123 and returns early, while 12.36 gives 124 and is
// written.
void UIRobotInfo::ShowDistance(const engine::ObjectHandle& label, std::string_view key, float dis,
                               ShownDistance& shown) {
  // A float times ten is exact in a double, and the text rounds to the nearest tenth with ties
  // away from zero, as std::round does: equal tenths and sign give equal text. Not a number never
  // equals itself, so such a reading is always written again.
  const double tenths = std::round(static_cast<double>(dis) * 10.0);
  // The sign is compared separately because 0.04 and -0.04 both round to zero tenths, and negative
  // zero equals zero, although the formatted text may carry a minus.
  const bool negative = std::signbit(dis);
  const auto* localization = world().GetService<engine::ui::Localization>();
  const std::string_view language = localization ? localization->language() : std::string_view();
  const engine::Object* holder = label.get();
  const auto* widget = holder ? holder->GetComponent<engine::ui::UILabel>() : nullptr;
  // The stored tenths start as not a number, so the first reading is written whatever it is.
  // Without a label widget the shortcut is never taken.
  if (widget && tenths == shown.tenths && negative == shown.negative &&
      language == shown.language && widget->text() == shown.text) {
    return;
  }
  // The same string goes into the cache and to the label, which is what the text comparison above
  // relies on at the next reading.
  shown.text = LocalText(world(), key, {OneDecimal(dis)});
  shown.tenths = tenths;
  shown.negative = negative;
  shown.language = std::string(language);
  SetLabelText(label, shown.text);
}

}  // namespace kestrom
