#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace engine::ui {

// A fixed script of named events (the battle's 3-2-1 count): each time its object activates it
// starts over, and every event whose time has come is sent as a named message to `target`
// (its own object when unset), in time order. Hiding the object stops it; showing it restarts.
class UITimeline : public Component {
 public:
  static void Describe(ComponentDescriptor<UITimeline>& d);

  void AddEvent(float seconds, std::string_view message);
  bool running() const { return running_; }
  double elapsed() const { return elapsed_; }
  std::size_t eventsFired() const { return next_; }

  void OnCreate() override;
  void OnActivate() override { Restart(); }
  void OnDeactivate() override { running_ = false; }
  void Update() override;

 private:
  struct Event {
    float seconds;
    std::string message;
  };
  void Restart();
  void SortEvents();

  // Parallel lists in templates: times[i] is when messages[i] is sent.
  std::vector<float> times_;
  std::vector<std::string> messages_;
  ObjectHandle target_;
  std::vector<Event> events_;
  std::size_t next_ = 0;
  double elapsed_ = 0.0;
  bool running_ = false;
};

}  // namespace engine::ui
