#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/IntervalClock.h"

namespace kestrom {

class PlayerManager;

// The 60-second battle clock of the battle screen. It shows the elapsed whole seconds and, when
// the time is up, hands the verdict to the battle flow by the opponent's battle rule.
class UICountDownTime : public engine::Component {
 public:
  static constexpr float kBattleSeconds = 60.0f;

  static void Describe(engine::ComponentDescriptor<UICountDownTime>& d);

  void Update() override;

  void ResetTime();
  void StartTime() { isBegin = true; }

  float CountDownTime = kBattleSeconds;
  engine::ObjectHandle label_time;     // carries the clock's UILabel
  engine::ObjectHandle playerManager;  // carries the PlayerManager
  bool isBegin = false;

 private:
  float Left() const;
  void ShowElapsed();
  void Verdict(PlayerManager& flow);

  engine::IntervalClock countDown_;  // `CountDownTime`, counted without float drift
};

}  // namespace kestrom
