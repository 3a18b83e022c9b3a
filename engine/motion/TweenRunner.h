#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"
#include "engine/motion/Ease.h"

namespace engine {

class Component;
class Object;
class World;

// Float tweens in game time. A tween belongs to a component and a property name: a new tween
// on the same pair replaces the running one. A tween is first advanced in the frame after it
// starts, lands exactly on its target and is dropped with its owner.
class TweenRunner : public Service {
 public:
  using Getter = std::function<float()>;
  using Setter = std::function<void(float)>;

  // The world's tween runner, added on first use.
  static TweenRunner& Of(World& world);

  // Tweens from the getter's current value to `target` over `seconds`.
  void Start(Component& owner, std::string property, const Getter& get, Setter set, float target,
             float seconds, Ease ease = Ease::QuadOut);
  // The same through a float field of the owner.
  template <typename T>
  void StartField(T& owner, std::string property, float T::*field, float target, float seconds,
                  Ease ease = Ease::QuadOut) {
    Start(
        owner, std::move(property), [&owner, field] { return owner.*field; },
        [&owner, field](float v) { owner.*field = v; }, target, seconds, ease);
  }

  void Cancel(const Component& owner, std::string_view property);
  bool IsRunning(const Component& owner, std::string_view property) const;
  std::size_t runningCount() const;

  void AdvanceTweens(World& world) override;
  void BeforeDestroy(World& world, std::span<Object* const> dying) override;

 private:
  struct Tween {
    ComponentRef<Component> owner;
    const Component* ownerKey;
    std::string property;
    Setter set;
    float from;
    float to;
    float seconds;
    Ease ease;
    double startedAt;
    long long startFrame;
    bool live = true;
  };

  Tween* Find(const Component& owner, std::string_view property);
  const Tween* Find(const Component& owner, std::string_view property) const;

  std::vector<Tween> tweens_;  // in start order
};

}  // namespace engine
