#pragma once

#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A robot's readouts on the battle screen: ammunition of both arms with their hints, the
// energy-short hints, the core timer, the distances and the rule indicators. Fed by the core.
class UIRobotInfo : public engine::Component {
 public:
  static constexpr double kEnergyHintSeconds = 0.5;

  static void Describe(engine::ComponentDescriptor<UIRobotInfo>& d);

  void Start() override { ResetData(); }

  void ResetData();
  void SetCoreTimre(int time);
  void SetLeftAmmo(int ammo);
  void SetRightAmmo(int ammo);
  void ViewLeftEnLackHint();
  void ViewRightEnLackHint();
  void DisableLeftEnHint();
  void DisableRightEnHint();
  void DistanceInfo(float dis);
  void DistanceWallInfo(float dis);

  engine::ObjectHandle leftArmAmmo;  // labels
  engine::ObjectHandle RightArmAmmo;
  engine::ObjectHandle leftLackAmmoHint;
  engine::ObjectHandle rightLackAmmoHint;
  engine::ObjectHandle coreTimer;     // label
  engine::ObjectHandle distanceInfo;  // labels
  engine::ObjectHandle distanceWallInfo;
  engine::ObjectHandle distance;        // the object holding the distance display
  engine::ObjectHandle leftLackEnHint;  // with an alpha tween
  engine::ObjectHandle rightLackEnHint;
  // The "Ammo" captions beside the ammunition labels: an arm without ammunition never reports
  // a count, so its caption stays hidden rather than standing over an empty reading.
  engine::ObjectHandle leftAmmoCaption;
  engine::ObjectHandle rightAmmoCaption;
  engine::ObjectHandle backLackEnHint;  // for the scene; nothing drives them
  engine::ObjectHandle backLackAmmoHint;
  bool ifLeftLackEnHintIsOn = false;
  bool ifRightLackEnHintIsOn = false;
  std::vector<engine::ObjectHandle> ifbutton;

 private:
  void ShowEnergyHint(engine::ObjectHandle& hint, bool& isOn, const char* disableOperation);

 private:
  // What a distance label was last given: the distances move a little every frame, but the
  // number shown seldom changes, so the line is localized and formatted again only when that
  // number or the language changes, or when something else wrote the label.
  struct ShownDistance {
    // The shown number in tenths, rounded as the text rounds it, and its sign: they tell whether
    // the text would change without formatting it (every frame, while the robots move).
    double tenths = std::numeric_limits<double>::quiet_NaN();
    bool negative = false;
    std::string language;
    std::string text;
  };
  void ShowDistance(const engine::ObjectHandle& label, std::string_view key, float dis,
                    ShownDistance& shown);

  ShownDistance shownDistance_;
  ShownDistance shownWallDistance_;
};

}  // namespace kestrom
