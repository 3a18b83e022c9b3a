#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/present/AnimationEvent.h"
#include "engine/present/AnimationPose.h"

namespace engine {

// Plays named animations when their trigger is set. A set trigger is taken up at the
// animator's next update, which starts that animation; its events then arrive as named
// messages to the object at the times the template gives. A new animation cuts the old one
// short, and the old one's remaining events are dropped. An animation with pose keys also
// turns the object through them (see AnimationPose).
class Animator : public Component {
 public:
  static void Describe(ComponentDescriptor<Animator>& d);

  void SetTrigger(std::string trigger);
  void ResetTrigger(std::string trigger);
  bool IsTriggerSet(std::string_view trigger) const;
  void Update() override;

  // Headless state.
  const std::string& currentAnimation() const { return current_; }
  int timesStarted(std::string_view trigger) const;

  std::vector<AnimationEvent> events;
  std::vector<AnimationPose> poses;

 private:
  void Begin(const std::string& trigger);
  void ApplyPose(double elapsed);

  std::vector<std::string> setTriggers_;  // in the order they were set
  std::string current_;
  double startedAt_ = 0.0;
  std::vector<AnimationEvent> pending_;  // of the current animation, by time
  std::vector<AnimationPose> track_;     // pose keys of the current animation, by time
  std::vector<std::string> history_;
};

}  // namespace engine
