#include "game/shell/UICountDownTime.h"

#include <algorithm>
#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/UILabel.h"
#include "game/battle/BattleRules.h"
#include "game/battle/PlayerManager.h"
#include "game/common/SideTags.h"

namespace kestrom {

void UICountDownTime::Describe(engine::ComponentDescriptor<UICountDownTime>& d) {
  d.Field("CountDownTime", &UICountDownTime::CountDownTime)
      .Field("label_time", &UICountDownTime::label_time)
      .Field("playerManager", &UICountDownTime::playerManager)
      .Field("isBegin", &UICountDownTime::isBegin)
      .Operation("ResetTime", &UICountDownTime::ResetTime)
      .Operation("StartTime", &UICountDownTime::StartTime);
}

KESTROM_REGISTER_COMPONENT(UICountDownTime);

void UICountDownTime::ResetTime() {
  CountDownTime = kBattleSeconds;
  countDown_.Reset(kBattleSeconds);
  isBegin = false;
}

void UICountDownTime::Update() {
  if (!isBegin) return;
  ShowElapsed();
  // A write to the field (a test, a template) restarts the countdown from the written value.
  // It runs on below zero while no verdict comes.
  if (CountDownTime != Left()) countDown_.Reset(CountDownTime);
  countDown_.Advance(time().frameDelta());
  if (!countDown_.Reached()) {
    CountDownTime = Left();
    return;
  }
  CountDownTime = std::min(Left(), 0.0f);  // up within the clock's tolerance reads as 0
  engine::Object* holder = playerManager.get();
  PlayerManager* flow = holder ? holder->GetComponent<PlayerManager>() : nullptr;
  if (!flow) {
    engine::LogError("battle clock \"{}\": no PlayerManager to judge the time-out",
                     object().Path());
    return;
  }
  Verdict(*flow);
}

float UICountDownTime::Left() const {
  return static_cast<float>(countDown_.interval() - countDown_.elapsed());
}

void UICountDownTime::ShowElapsed() {
  engine::Object* holder = label_time.get();
  auto* label = holder ? holder->GetComponent<engine::ui::UILabel>() : nullptr;
  if (!label) return;
  // Whole seconds left are truncated first: "0" on the first frame, "60" in the last second.
  const int elapsed = static_cast<int>(kBattleSeconds) - static_cast<int>(CountDownTime);
  label->SetText(std::to_string(elapsed));
}

void UICountDownTime::Verdict(PlayerManager& flow) {
  const BattleRuleReading reading = ReadBattleRule(flow);
  if (!reading.knownMode) return;  // a mode outside the six gives no verdict
  if (reading.repaired) {
    engine::LogWarning("battle clock: the opponent's battle rule {} is unknown; health decides",
                       reading.rawCode);
  }
  switch (reading.rule) {
    case 1:
      flow.GameOver(kPlayer2Tag);
      break;
    case 2:
      flow.GameOver(kPlayer1Tag);
      break;
    default:
      flow.TimeoutJudge();
      break;
  }
}

}  // namespace kestrom
