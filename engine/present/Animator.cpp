#include "engine/present/Animator.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {
namespace {
// Frame times are sums of float deltas; this keeps an event at 0.5 s from slipping a frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

KESTROM_REGISTER_COMPONENT(Animator);

void Animator::Describe(ComponentDescriptor<Animator>& d) {
  d.Field("events", &Animator::events)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::SetTrigger(std::string trigger) {
  if (!IsTriggerSet(trigger)) setTriggers_.push_back(std::move(trigger));
}

void Animator::ResetTrigger(std::string trigger) {
  std::erase(setTriggers_, trigger);
}

bool Animator::IsTriggerSet(std::string_view trigger) const {
  return std::find(setTriggers_.begin(), setTriggers_.end(), trigger) != setTriggers_.end();
}

int Animator::timesStarted(std::string_view trigger) const {
  return static_cast<int>(std::count(history_.begin(), history_.end(), trigger));
}

void Animator::Begin(const std::string& trigger) {
  current_ = trigger;
  startedAt_ = time().now();
  history_.push_back(trigger);
  pending_.clear();
  for (const AnimationEvent& e : events) {
    if (e.trigger == trigger) pending_.push_back(e);
  }
  std::stable_sort(
      pending_.begin(), pending_.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
}

void Animator::Update() {
  // Triggers set in the same frame start one after the other; the last one plays on.
  std::vector<std::string> taken;
  taken.swap(setTriggers_);
  for (const std::string& trigger : taken) Begin(trigger);

  const double elapsed = time().now() - startedAt_ + kTimeTolerance;
  std::size_t due = 0;
  while (due < pending_.size() && pending_[due].time <= elapsed) ++due;
  if (due == 0) return;
  const std::vector<AnimationEvent> firing(pending_.begin(), pending_.begin() + due);
  pending_.erase(pending_.begin(), pending_.begin() + due);
  for (const AnimationEvent& e : firing) world().Send(object(), e.message);
}

}  // namespace engine
