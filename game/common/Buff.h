#pragma once

#include <string>

namespace kestrom {

// One buff: a catalogue template (`DataBase::allBuff`, indexed by buff id) or the active copy a
// robot's buff list holds. A plain value: adding a buff copies every field of its template.
struct Buff {
  enum class BuffTypeEnum : int {
    heal = 0,
    speed = 1,
    slow = 2,
    dot = 3,
    mpadd = 4,
    slowByMass = 5,
    hot = 6,
  };

  std::string _name;  // two buffs with the same name are the same buff
  BuffTypeEnum _type = BuffTypeEnum::heal;
  float _value = 0.0f;
  bool _isWork = false;
  float _lifeTime = 0.0f;  // seconds; mass-seconds for slowByMass
  float _currentTime = 0.0f;
  bool _canOverlay = false;
  int _maxLayer = 0;
  int _currentLayer = 0;
  std::string _iconAtlas;
  std::string _iconName;
  std::string _effect;  // template name of the visual effect, empty for none
  bool _hitRemove = false;
  std::string _hintText;  // localization key of the text shown with the icon

  friend bool operator==(const Buff&, const Buff&) = default;
};

// The types whose clock runs; the others last until they are removed.
constexpr bool IsTimedBuffType(Buff::BuffTypeEnum type) {
  return type == Buff::BuffTypeEnum::heal || type == Buff::BuffTypeEnum::speed ||
         type == Buff::BuffTypeEnum::dot || type == Buff::BuffTypeEnum::slowByMass;
}

}  // namespace kestrom
