/*
 * Loads the scene named in Global while a percentage climbs, or ends the run with a failure
 * status. Start requests the load with activation held; Update raises the shown number by at most
 * one per frame and releases the activation after 100 has been shown. Both hand failures to Fail,
 * which stops Update through failed_ and schedules the quit.
 */
#include "game/shell/Loading.h"

#include <fmt/format.h>

#include "engine/assets/SceneManager.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/UIProgressBar.h"
#include "game/common/ComponentOn.h"
#include "game/common/DeviceOf.h"
#include "game/common/LocalText.h"
#include "game/shell/Global.h"
#include "game/shell/ShellObjects.h"

namespace kestrom {

void Loading::Describe(engine::ComponentDescriptor<Loading>& d) {
  d.Field("m_Slider", &Loading::m_Slider)
      .Field("m_Text", &Loading::m_Text)
      .Field("failureSeconds", &Loading::failureSeconds);
  // Fail passes this name to CallLater as text, so the two have to stay the same.
  d.Operation("QuitAfterFailure", &Loading::QuitAfterFailure);
}

KESTROM_REGISTER_COMPONENT(Loading);

void Loading::Start() {
  displayProgress = 0;
  toProgress = 0;
  auto* scenes = world().GetService<engine::SceneManager>();
  if (!scenes) {
    Fail();
    return;
  }
  load_ = scenes->LoadSceneAsync(Global::GetInstance().loadName);
  // Without the hold the new scene could replace this one before the bar has reached 100.
  load_->allowActivation = false;
  if (load_->failed()) Fail();
}

void Loading::Update() {
  // Covers a Start that found no SceneManager, and keeps Fail from running again on each later
  // frame.
  if (!load_ || failed_) return;
  if (load_->failed()) {
    Fail();
    return;
  }
  const float progress = load_->progress();
  if (progress < 0.9f) {
    toProgress = static_cast<int>(progress * 100.0f);
    // At a progress of 0.5 the target is 50, so a bar showing 30 needs 20 more frames to reach it.
    if (displayProgress < toProgress) SetLoadingPercentage(++displayProgress);
    return;
  }
  toProgress = 100;
  if (displayProgress < toProgress) {
    SetLoadingPercentage(++displayProgress);
    return;
  }
  load_->allowActivation = true;
}

void Loading::SetLoadingPercentage(int percent) {
  if (auto* bar = ComponentOn<engine::ui::UIProgressBar>(m_Slider)) bar->SetValue(percent * 0.01f);
  SetLabelText(m_Text, fmt::format("{}%", percent));
}

void Loading::Fail() {
  failed_ = true;
  const std::string& name = Global::GetInstance().loadName;
  engine::LogError("Loading: the scene \"{}\" failed to load; the game cannot start", name);
  SetLabelText(m_Text, LocalText(world(), "UI_Loading_Failed", {name}));
  // The status is set at once, so a player who closes the window before the quit still gets it.
  if (engine::Device* device = DeviceOf(world())) device->SetExitStatus(kFailureExitStatus);
  CallLater("QuitAfterFailure", failureSeconds);
}

void Loading::QuitAfterFailure() {
  if (engine::Device* device = DeviceOf(world())) device->QuitWithStatus(kFailureExitStatus);
}

}  // namespace kestrom
