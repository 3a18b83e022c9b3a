#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "game/records/Challenge.h"

namespace kestrom {

// The challenge screen: the player's standing on the ladder, the ladder itself and the
// countdown to the next refresh.
class UIChallengeManager : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<UIChallengeManager>& d);

  void InitUI();
  void InitList();
  void SetRefreshTime();
  void OpenHintPanel();
  void CloseHintPanel();

  Challenge challenge;
  engine::ObjectHandle fightButton;
  engine::ObjectHandle doneLabel;
  engine::ObjectHandle playerManager;
  std::vector<Challenge> list;
  std::string listItem = "UIItemChallengeList";
  engine::ObjectHandle listPanel;
  int padding = 15;
  int height = 102;
  engine::ObjectHandle hintPanel;
  engine::ObjectHandle refreshTime;
  engine::ObjectHandle mmManager;
  engine::ObjectHandle labelTimes;
};

}  // namespace kestrom
