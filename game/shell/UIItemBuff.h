#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

struct Buff;

// One icon of a robot's active-buff row; a tap shows the buff's description for a second.
class UIItemBuff : public engine::Component {
 public:
  static constexpr double kHintSeconds = 1.0;
  static constexpr float kIconWidth = 54.0f;
  static constexpr float kIconHeight = 58.0f;

  static void Describe(engine::ComponentDescriptor<UIItemBuff>& d);

  void InitBuff(const Buff& buff);
  void Click();
  void DisableHint();

  engine::ObjectHandle desLabel;  // label
  engine::ObjectHandle buffHint;  // with an alpha tween
  engine::ObjectHandle buffIcon;  // sprite

 private:
  void ShowHintText();

  std::string hintText;  // the buff's hint: a localization key, or plain text
};

}  // namespace kestrom
