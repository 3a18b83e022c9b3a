// What the shell applies when it starts: the music setting, the platform, the advert back-ends
// and the display language, which a first run asks the player for.
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/present/AudioSource.h"
#include "engine/ui/Localization.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/shell/ShellObjects.h"
#include "game/shell/ShellStores.h"
#include "game/shell/UIManager.h"

namespace kestrom {

namespace {

constexpr int kChinese = 1;
constexpr int kEnglish = 2;

engine::store::SettingsStore* Settings(const engine::World& world) {
  const ShellStores* stores = ShellStores::Of(world);
  return stores ? stores->settings() : nullptr;
}

void Mute(const engine::ObjectHandle& music, bool mute) {
  if (auto* source = ComponentOn<engine::AudioSource>(music)) source->mute = mute;
}

}  // namespace

void UIManager::DescribeStartup(engine::ComponentDescriptor<UIManager>& d) {
  d.Field("UI_Language", &UIManager::UI_Language)
      .Field("language", &UIManager::language)
      .Operation("SetMusic", &UIManager::SetMusic)
      .Operation("CheckBuildType", &UIManager::CheckBuildType)
      .Operation("OpenLanguage", &UIManager::OpenLanguage)
      .Operation("SetLanguage", &UIManager::SetLanguage)
      .Operation("CloseLanguage", &UIManager::CloseLanguage);
}

void UIManager::ApplyStartSettings() {
  SetMusic();
  CheckBuildType();
  InitAD();
  StartLanguage();
}

void UIManager::SetMusic() {
  const auto* settings = Settings(world());
  const bool muted = settings && settings->GetInt("Music").value_or(0) == 1;
  Mute(musicBattle, muted);
  Mute(musicMM, muted);
}

void UIManager::CheckBuildType() {
  engine::Device* device = DeviceOf(world());
  if (device && device->isAndroid()) {
    buildType = BuildType::Android;
    device->SetRunInBackground(true);
  } else {
    buildType = BuildType::IOS;
  }
}

void UIManager::StartLanguage() {
  // A world that keeps no settings (a headless battle) has no choice to ask for or remember.
  const auto* settings = Settings(world());
  auto* localization = world().GetService<engine::ui::Localization>();
  if (!settings || !localization) return;
  language = settings->GetInt("Language").value_or(0);
  switch (language) {
    case kEnglish:
      localization->SetLanguage("English");
      SetLanguage();
      break;
    case kChinese:
      localization->SetLanguage("Chinese");
      SetLanguage();
      break;
    case 0:
      // Nothing is written until the chooser is confirmed, so a game quit before that asks again.
      localization->SetLanguage("Chinese");
      OpenLanguage();
      break;
    default:
      engine::LogWarning("UIManager: the stored language {} is none of ours; left as it is",
                         language);
      break;
  }
}

void UIManager::OpenLanguage() {
  Show(UI_Language, true);
}

void UIManager::SetLanguage() {
  const auto* localization = world().GetService<engine::ui::Localization>();
  if (!localization || localization->language().empty()) return;
  const std::string& name = localization->language();
  int chosen = 0;
  if (name == "Chinese") {
    chosen = kChinese;
  } else if (name == "English") {
    chosen = kEnglish;
  } else {
    return;
  }
  language = chosen;
  if (auto* settings = Settings(world())) settings->SetInt("Language", chosen);
}

void UIManager::CloseLanguage() {
  SetLanguage();
  Show(UI_Language, false);
}

}  // namespace kestrom
