/*
 * Keeps the mute flag, the two audio sources, the button's label and the stored "Music" setting in
 * step. Start takes the flag from the setting and ChangeMusic flips it; both then call SetButton,
 * which applies it everywhere.
 */
#include "game/shell/ButtonMusic.h"

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/present/AudioSource.h"
#include "game/common/ComponentOn.h"
#include "game/common/LocalText.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/ShellStores.h"

namespace kestrom {

void ButtonMusic::Describe(engine::ComponentDescriptor<ButtonMusic>& d) {
  d.Field("muteMusic", &ButtonMusic::muteMusic)
      .Field("musicBattle", &ButtonMusic::musicBattle)
      .Field("musicMM", &ButtonMusic::musicMM)
      .Field("label", &ButtonMusic::label)
      .Operation("SetButton", &ButtonMusic::SetButton)
      .Operation("ChangeMusic", &ButtonMusic::ChangeMusic);
}

KESTROM_REGISTER_COMPONENT(ButtonMusic);

namespace {
// Null without ShellStores or without a settings store; callers have to test for it.
engine::store::SettingsStore* Settings(const engine::World& world) {
  const ShellStores* stores = ShellStores::Of(world);
  return stores ? stores->settings() : nullptr;
}
}  // namespace

void ButtonMusic::Start() {
  const auto* settings = Settings(world());
  // Only a stored 1 means muted; a missing store, a missing setting or another number leaves the
  // music on.
  muteMusic = settings && settings->GetInt("Music").value_or(0) == 1;
  SetButton();
}

void ButtonMusic::SetButton() {
  for (const engine::ObjectHandle* music : {&musicBattle, &musicMM}) {
    if (auto* source = ComponentOn<engine::AudioSource>(*music)) source->mute = muteMusic;
  }
  // The label names what a press does: with the music off it turns it on.
  SetLabelText(label, LocalText(world(), muteMusic ? "UI_MusicON" : "UI_MusicOFF", {}));
  // Start comes through here too, so a setting that was absent is stored as 0.
  if (auto* settings = Settings(world())) settings->SetInt("Music", muteMusic ? 1 : 0);
}

void ButtonMusic::ChangeMusic() {
  muteMusic = !muteMusic;
  SetButton();
}

}  // namespace kestrom
