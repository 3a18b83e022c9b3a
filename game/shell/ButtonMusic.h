#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// The menu's music toggle: mutes or unmutes both music sources and keeps the "Music" setting.
class ButtonMusic : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ButtonMusic>& d);

  void Start() override;
  void SetButton();
  // The button's click.
  void ChangeMusic();

  bool muteMusic = false;
  engine::ObjectHandle musicBattle;
  engine::ObjectHandle musicMM;
  engine::ObjectHandle label;
};

}  // namespace kestrom
