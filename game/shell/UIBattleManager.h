#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

class PlayerManager;

// The battle screen: the rules panel that tells the opponent's battle rule, the environment
// label, the 3-2-1-start count whose last step begins the fight and starts the clock, the
// speed button, the no-effect hint and the review buttons after a won story battle.
class UIBattleManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIBattleManager>& d);

  void RulesPanelAppear();
  void SetTimeScaleButton();
  // The count's steps, sent in this order by the count animation on `startCountDown`.
  void Appear3();
  void Appear2();
  void Appear1();
  void AppearStart();
  void GameStart();
  void Reset();
  void SetLabelEnvir(int id);
  void NoEffectHint();
  void DisableHint();
  void InitPanel();
  void SetRobotReviewGood();
  void SetRobotReviewNormal();
  void SetRobotReviewBad();

  engine::ObjectHandle num3;
  engine::ObjectHandle num2;
  engine::ObjectHandle num1;
  engine::ObjectHandle LabelStart;
  engine::ObjectHandle startCountDown;
  engine::ObjectHandle playerManager;
  engine::ObjectHandle rulesPanel;
  engine::ObjectHandle rules0Label;
  engine::ObjectHandle rules1Label;
  engine::ObjectHandle rules2Label;
  engine::ObjectHandle noEffectHint;
  engine::ObjectHandle panelGameOver;
  engine::ObjectHandle timer;  // the clock object, carrying the UICountDownTime
  engine::ObjectHandle timeScaleButton;
  engine::ObjectHandle uiManager;
  engine::ObjectHandle LabelEnvir;
  engine::ObjectHandle panelRobotReview;
  engine::ObjectHandle winRequest;

 private:
  PlayerManager* Players() const;
  void ShowOnlyRule(int rule);
  void Review(int value);
};

}  // namespace kestrom
