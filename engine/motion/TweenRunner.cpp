/*
 * Keeps every tween in one flat list. Start records the value, time and frame it begins from, and
 * AdvanceTweens turns elapsed time into a value for the setter. Replacing, cancelling or finishing
 * a tween only clears its live flag; the sweep ending AdvanceTweens erases the entry, so a setter
 * may cancel or start tweens while the list is being walked.
 */
#include "engine/motion/TweenRunner.h"

#include <algorithm>
#include <exception>
#include <unordered_set>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

namespace engine {

TweenRunner& TweenRunner::Of(World& world) {
  if (auto* existing = world.GetService<TweenRunner>()) return *existing;
  return world.AddService<TweenRunner>();
}

TweenRunner::Tween* TweenRunner::Find(const Component& owner, std::string_view property) {
  for (Tween& t : tweens_) {
    // Retired entries stay in the list until the sweep, so they must be skipped here.
    if (t.live && t.ownerKey == &owner && t.property == property) return &t;
  }
  return nullptr;
}

const TweenRunner::Tween* TweenRunner::Find(const Component& owner,
                                            std::string_view property) const {
  return const_cast<TweenRunner*>(this)->Find(owner, property);
}

void TweenRunner::Start(Component& owner, std::string property, const Getter& get, Setter set,
                        float target, float seconds, Ease ease) {
  if (Tween* running = Find(owner, property)) running->live = false;
  const GameTime& time = owner.world().time();
  // The getter supplies the start value, so replacing a 0 to 10 field tween that has reached 4
  // continues from 4.
  tweens_.push_back(Tween{ComponentRef<Component>(owner.handle(), &owner), &owner,
                          std::move(property), std::move(set), get(), target, seconds, ease,
                          time.now(), time.frameCount()});
}

void TweenRunner::Cancel(const Component& owner, std::string_view property) {
  if (Tween* running = Find(owner, property)) running->live = false;
}

bool TweenRunner::IsRunning(const Component& owner, std::string_view property) const {
  return Find(owner, property) != nullptr;
}

std::size_t TweenRunner::runningCount() const {
  return static_cast<std::size_t>(
      std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return t.live; }));
}

void TweenRunner::AdvanceTweens(World& world) {
  const double now = world.time().now();
  const long long frame = world.time().frameCount();
  // By index: a setter may start tweens, which wait for the next frame anyway.
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (!tweens_[i].live || tweens_[i].startFrame >= frame) continue;
    if (!tweens_[i].owner.valid()) {
      tweens_[i].live = false;
      continue;
    }
    const Tween& t = tweens_[i];
    // A zero or negative duration counts as finished and lands on the target at its first advance.
    const float progress =
        t.seconds > 0.0f ? static_cast<float>((now - t.startedAt) / t.seconds) : 1.0f;
    const bool done = progress >= 1.0f;
    const float value = done ? t.to : t.from + (t.to - t.from) * ApplyEase(t.ease, progress);
    // Cleared before the setter runs, so a setter that restarts this property adds a fresh tween.
    if (done) tweens_[i].live = false;
    Setter set = t.set;  // the entry may move if the setter starts another tween
    try {
      set(value);
    } catch (const std::exception& e) {
      // The entry is indexed again because the setter may have reallocated the list under t. A
      // throwing setter does not stop an unfinished tween.
      LogError("tween of \"{}\" failed: {}", tweens_[i].property, e.what());
    } catch (...) {
      LogError("tween of \"{}\" failed", tweens_[i].property);
    }
  }
  std::erase_if(tweens_, [](const Tween& t) { return !t.live; });
}

void TweenRunner::BeforeDestroy(World&, std::span<Object* const> dying) {
  const std::unordered_set<const Object*> gone(dying.begin(), dying.end());
  // Owners that no longer resolve are dropped too.
  std::erase_if(tweens_, [&](const Tween& t) {
    const Component* owner = t.owner.get();
    return !owner || gone.count(&owner->object());
  });
}

}  // namespace engine
