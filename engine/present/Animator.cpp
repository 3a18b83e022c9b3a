/*
 * Plays keyed rotations and timed messages for named triggers. SetTrigger only queues a name;
 * Update starts the queued names, poses the object and then sends the messages that have come due.
 * Begin copies the matching events and poses into working lists, which are consumed as time
 * passes, so a start replaces whatever was left of the previous animation.
 */
#include "engine/present/Animator.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/EulerAngles.h"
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
      .Field("poses", &Animator::poses)
      .Operation("SetTrigger", &Animator::SetTrigger)
      .Operation("ResetTrigger", &Animator::ResetTrigger);
}

void Animator::SetTrigger(std::string trigger) {
  // Setting a trigger twice before the next Update starts it once.
  if (!IsTriggerSet(trigger)) setTriggers_.push_back(std::move(trigger));
}

void Animator::ResetTrigger(std::string trigger) {
  // Withdraws a trigger that has not been taken yet; an animation already started plays on.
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
  // Update and ApplyPose scan from the front and stop at the first later time, so both lists must
  // be sorted. The stable sort keeps entries with equal times in their listed order.
  std::stable_sort(
      pending_.begin(), pending_.end(),
      [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  track_.clear();
  for (const AnimationPose& p : poses) {
    if (p.trigger == trigger) track_.push_back(p);
  }
  std::stable_sort(track_.begin(), track_.end(),
                   [](const AnimationPose& a, const AnimationPose& b) { return a.time < b.time; });
}

void Animator::ApplyPose(double elapsed) {
  if (track_.empty()) return;
  std::size_t next = 0;
  while (next < track_.size() && track_[next].time <= elapsed) ++next;
  glm::quat rotation;
  // Before the first key the object already takes that key's rotation.
  if (next == 0) {
    rotation = EulerDegreesToQuat(track_.front().rotation);
  } else if (next == track_.size()) {
    rotation = EulerDegreesToQuat(track_.back().rotation);
    // With the track empty, later updates no longer set the rotation, until another trigger
    // starts.
    track_.clear();  // the pose holds from here on
  } else {
    const AnimationPose& from = track_[next - 1];
    const AnimationPose& to = track_[next];
    const double span = static_cast<double>(to.time) - from.time;
    // Keys at 0.2 and 0.6 seconds with 0.3 elapsed give t = 0.1 / 0.4 = 0.25, a quarter of the
    // turn.
    const float t = span > 0.0 ? static_cast<float>((elapsed - from.time) / span) : 1.0f;
    rotation = glm::slerp(EulerDegreesToQuat(from.rotation), EulerDegreesToQuat(to.rotation), t);
  }
  object().SetLocalRotation(rotation);
}

void Animator::Update() {
  // Triggers set in the same frame start one after the other; the last one plays on.
  std::vector<std::string> taken;
  // A trigger set by a message sent below lands in the emptied list and starts at the next Update.
  taken.swap(setTriggers_);
  // Each Begin clears the pending events, so of two triggers taken together the first is counted
  // in the history but sends nothing, not even events at time 0.
  for (const std::string& trigger : taken) Begin(trigger);

  const double elapsed = time().now() - startedAt_ + kTimeTolerance;
  ApplyPose(elapsed);
  std::size_t due = 0;
  while (due < pending_.size() && pending_[due].time <= elapsed) ++due;
  if (due == 0) return;
  const std::vector<AnimationEvent> firing(pending_.begin(), pending_.begin() + due);
  // Due events leave the list before sending, so each is sent once per start.
  pending_.erase(pending_.begin(), pending_.begin() + due);
  for (const AnimationEvent& e : firing) world().Send(object(), e.message);
}

}  // namespace engine
