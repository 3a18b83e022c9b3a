/*
 * Runs the panels around a battle: the rules, the count to the start, the hints and the player's
 * review of a robot. RulesPanelAppear switches the count on, and Appear3, Appear2, Appear1,
 * AppearStart and GameStart are its steps. Each of the middle steps hides what the one before it
 * showed, so they have to come in that order, and none of them calls the next. GameStart hands
 * over to PlayerManager and starts the clock; Reset prepares the digits for another count.
 */
#include "game/shell/UIBattleManager.h"

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIAlphaTween.h"
#include "engine/ui/UIScaleTween.h"
#include "game/battle/BattleRules.h"
#include "game/battle/PlayerManager.h"
#include "game/net/WinRequest.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/UICountDownTime.h"
#include "game/shell/UIManager.h"

namespace kestrom {

// The steps of the count can be reached by the names bound here, so changing a string cuts off
// whatever calls it by that name.
void UIBattleManager::Describe(engine::ComponentDescriptor<UIBattleManager>& d) {
  d.Field("num3", &UIBattleManager::num3)
      .Field("num2", &UIBattleManager::num2)
      .Field("num1", &UIBattleManager::num1)
      .Field("LabelStart", &UIBattleManager::LabelStart)
      .Field("startCountDown", &UIBattleManager::startCountDown)
      .Field("playerManager", &UIBattleManager::playerManager)
      .Field("rulesPanel", &UIBattleManager::rulesPanel)
      .Field("rules0Label", &UIBattleManager::rules0Label)
      .Field("rules1Label", &UIBattleManager::rules1Label)
      .Field("rules2Label", &UIBattleManager::rules2Label)
      .Field("noEffectHint", &UIBattleManager::noEffectHint)
      .Field("panelGameOver", &UIBattleManager::panelGameOver)
      .Field("timer", &UIBattleManager::timer)
      .Field("timeScaleButton", &UIBattleManager::timeScaleButton)
      .Field("uiManager", &UIBattleManager::uiManager)
      .Field("LabelEnvir", &UIBattleManager::LabelEnvir)
      .Field("panelRobotReview", &UIBattleManager::panelRobotReview)
      .Field("winRequest", &UIBattleManager::winRequest)
      .Operation("RulesPanelAppear", &UIBattleManager::RulesPanelAppear)
      .Operation("SetTimeScaleButton", &UIBattleManager::SetTimeScaleButton)
      .Operation("Appear3", &UIBattleManager::Appear3)
      .Operation("Appear2", &UIBattleManager::Appear2)
      .Operation("Appear1", &UIBattleManager::Appear1)
      .Operation("AppearStart", &UIBattleManager::AppearStart)
      .Operation("GameStart", &UIBattleManager::GameStart)
      .Operation("Reset", &UIBattleManager::Reset)
      .Operation("SetLabelEnvir", &UIBattleManager::SetLabelEnvir)
      .Operation("NoEffectHint", &UIBattleManager::NoEffectHint)
      .Operation("DisableHint", &UIBattleManager::DisableHint)
      .Operation("InitPanel", &UIBattleManager::InitPanel)
      .Operation("SetRobotReviewGood", &UIBattleManager::SetRobotReviewGood)
      .Operation("SetRobotReviewNormal", &UIBattleManager::SetRobotReviewNormal)
      .Operation("SetRobotReviewBad", &UIBattleManager::SetRobotReviewBad);
}

KESTROM_REGISTER_COMPONENT(UIBattleManager);

// The linked object is tried first, then the whole world. The result can be null, and callers
// check for it.
PlayerManager* UIBattleManager::Players() const {
  if (auto* found = ComponentOn<PlayerManager>(playerManager)) return found;
  return world().FindComponent<PlayerManager>();
}

// Sets all three labels, so the rule of an earlier battle cannot stay beside the new one. A number
// outside 0 to 2 hides them all.
void UIBattleManager::ShowOnlyRule(int rule) {
  Show(rules0Label, rule == 0);
  Show(rules1Label, rule == 1);
  Show(rules2Label, rule == 2);
}

void UIBattleManager::RulesPanelAppear() {
  // The speed is set before the count begins. Without a linked UIManager the world's clock is set
  // directly, so a missing link does not keep the scale of the last battle.
  if (auto* shell = ComponentOn<UIManager>(uiManager)) {
    shell->SetTimeScale(1);
  } else {
    world().time().SetTimeScale(1.0f);
  }
  SetTimeScaleButton();
  // Hidden first, so the count starts over even if a previous count was cut short.
  Show(startCountDown, false);
  Show(startCountDown, true);
  Show(rulesPanel, true);
  const PlayerManager* players = Players();
  if (!players) return;
  // Normal adds the environment label and then goes on to read its rule. Test shows rule 0 and
  // returns before the reading. The other modes go straight to it.
  switch (players->gameType) {
    case PlayerManager::GameType::Normal:
      Show(LabelEnvir, true);
      break;
    case PlayerManager::GameType::Test:
      ShowOnlyRule(0);
      return;
    default:
      break;
  }
  const BattleRuleReading reading = ReadBattleRule(*players);
  // For a mode the reading does not know, the rule labels stay as they were.
  if (!reading.knownMode) return;
  ShowOnlyRule(reading.rule);
}

void UIBattleManager::SetTimeScaleButton() {
  Show(timeScaleButton, true);
}

// The first step of the count: the rules panel makes way for the digit.
void UIBattleManager::Appear3() {
  Show(rulesPanel, false);
  Show(num3, true);
}

void UIBattleManager::Appear2() {
  Show(num3, false);
  Show(num2, true);
}

void UIBattleManager::Appear1() {
  Show(num2, false);
  Show(num1, true);
}

// LabelStart gets no hiding step of its own later in the count; Reset switches it off.
void UIBattleManager::AppearStart() {
  Show(num1, false);
  Show(LabelStart, true);
}

// Ends the count by hiding its parent object, then begins the battle before the timer is allowed
// to run.
void UIBattleManager::GameStart() {
  Show(startCountDown, false);
  if (PlayerManager* players = Players()) {
    players->BattleBegin();
  } else {
    engine::LogError("UIBattleManager: no PlayerManager; the battle cannot begin");
  }
  // The clock runs from the next frame.
  if (auto* clock = ComponentOn<UICountDownTime>(timer)) clock->isBegin = true;
}

// Has to run between two counts: each tween is rewound and enabled while its object is put away,
// so the next count plays it from the start.
void UIBattleManager::Reset() {
  Show(LabelEnvir, false);
  for (const engine::ObjectHandle* digit : {&num1, &num2, &num3, &LabelStart}) {
    if (auto* tween = ComponentOn<engine::ui::UIScaleTween>(*digit)) {
      tween->ResetToBeginning();
      tween->SetEnabled(true);
    }
    Show(*digit, false);
  }
}

// Writes the text only; RulesPanelAppear decides whether the label shows. IDs 0 to 5 are accepted
// and others leave the old text. ID 3 looks up "UI_Battle_Environment_3", and without a
// localization service that key itself is shown.
void UIBattleManager::SetLabelEnvir(int id) {
  if (id < 0 || id > 5) return;
  const std::string key = "UI_Battle_Environment_" + std::to_string(id);
  const auto* localization = world().GetService<engine::ui::Localization>();
  SetLabelText(LabelEnvir, localization ? localization->Format(key, {}) : key);
}

// The object is shown before its fade is played; DisableHint undoes both.
void UIBattleManager::NoEffectHint() {
  Show(noEffectHint, true);
  if (auto* tween = ComponentOn<engine::ui::UIAlphaTween>(noEffectHint)) tween->PlayForward();
}

// Rewinds the fade so that the next NoEffectHint plays it from the beginning instead of from where
// it ended.
void UIBattleManager::DisableHint() {
  if (auto* tween = ComponentOn<engine::ui::UIAlphaTween>(noEffectHint)) tween->ResetToBeginning();
  Show(noEffectHint, false);
}

void UIBattleManager::InitPanel() {
  Show(rulesPanel, false);
  Show(panelGameOver, false);
}

// Sets only the review value on the shared WinRequest and sends it at once; whatever else the
// request holds goes as it stands. Calling this twice sends twice.
void UIBattleManager::Review(int value) {
  auto* request = ComponentOn<WinRequest>(winRequest);
  if (!request) {
    engine::LogError("UIBattleManager: no WinRequest; the review is not sent");
    return;
  }
  request->robotDBReview = value;
  request->DefaultRequest();
}

// The three answers are sent as 1 for good, 0 for normal and -1 for bad.
void UIBattleManager::SetRobotReviewGood() {
  Review(1);
}
void UIBattleManager::SetRobotReviewNormal() {
  Review(0);
}
void UIBattleManager::SetRobotReviewBad() {
  Review(-1);
}

}  // namespace kestrom
