#include "engine/ui/UITimeline.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::ui {

void UITimeline::Describe(ComponentDescriptor<UITimeline>& d) {
  d.Field("times", &UITimeline::times_)
      .Field("messages", &UITimeline::messages_)
      .Field("target", &UITimeline::target_);
}

void UITimeline::OnCreate() {
  if (times_.size() != messages_.size()) {
    LogError("UITimeline on \"{}\": {} times for {} messages; the unmatched ones are dropped",
             object().Path(), times_.size(), messages_.size());
  }
  const std::size_t count = std::min(times_.size(), messages_.size());
  for (std::size_t i = 0; i < count; ++i) AddEvent(times_[i], messages_[i]);
}

void UITimeline::AddEvent(float seconds, std::string_view message) {
  if (!std::isfinite(seconds) || seconds < 0.0f || message.empty()) {
    LogError("UITimeline on \"{}\": event \"{}\" at {} s is not usable; dropped", object().Path(),
             message, seconds);
    return;
  }
  events_.push_back({seconds, std::string(message)});
  SortEvents();
}

void UITimeline::SortEvents() {
  std::stable_sort(events_.begin(), events_.end(),
                   [](const Event& a, const Event& b) { return a.seconds < b.seconds; });
}

void UITimeline::Restart() {
  elapsed_ = 0.0;
  next_ = 0;
  running_ = true;
}

void UITimeline::Update() {
  if (!running_) return;
  elapsed_ += time().frameDelta();
  // The same tolerance as delayed calls: sums of 0.02 s frames must reach 0.5 s on time.
  constexpr double kTolerance = 1e-6;
  while (running_ && next_ < events_.size() && events_[next_].seconds <= elapsed_ + kTolerance) {
    // A copy: a receiver may add events and so move the list.
    const std::string message = events_[next_++].message;
    Object* target = target_.world() ? target_.get() : &object();
    if (!target) {
      LogError("UITimeline on \"{}\": the target of \"{}\" is gone", object().Path(), message);
      continue;
    }
    world().Send(*target, message, {}, Required::Yes);
    // An event may hide the timeline's own object; the rest wait for it to show again.
    if (!object().activeInHierarchy()) running_ = false;
  }
  if (next_ >= events_.size()) running_ = false;
}

KESTROM_REGISTER_COMPONENT(UITimeline);

}  // namespace engine::ui
