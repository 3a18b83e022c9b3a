#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace engine {
class SceneLoad;
}

namespace kestrom {

// The loading scene's bar: loads the game scene in the background with its activation held, and
// lets the bar climb one percent a frame toward the load's progress; past 0.9 it runs to 100 and
// the game scene replaces this one.
class Loading : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Loading>& d);

  void Start() override;
  void Update() override;
  void SetLoadingPercentage(int percent);

  engine::ObjectHandle m_Slider;
  engine::ObjectHandle m_Text;

  int displayProgress = 0;
  int toProgress = 0;
  // How long the error line stays up before the game quits, in game seconds.
  float failureSeconds = 5.0f;
  // A scene that cannot load stops the bar, shows why and ends the run with this status.
  static constexpr int kFailureExitStatus = 2;
  bool failed() const { return failed_; }

 private:
  void Fail();
  void QuitAfterFailure();

  std::shared_ptr<engine::SceneLoad> load_;
  bool failed_ = false;
};

}  // namespace kestrom
