/*
 * Keeps a robot's buff list and turns it into changes on its CoreSystem. AddBuff copies a
 * catalogue entry into the list, and UpdateBuff then applies each entry every frame and removes
 * timed ones that have run out. Health effects are added bit by bit, whereas speed and mana
 * modifiers are added once, marked with _isWork, and taken back in RemoveAt. buffList and serials_
 * run in parallel and must change together. Adding or removing an entry also rebuilds the icon
 * row.
 */
#include "game/battle/BuffSystem.h"

#include <algorithm>

#include "engine/assets/Resources.h"
#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "game/battle/CoreSystem.h"
#include "game/common/ComponentOn.h"
#include "game/common/MessageNames.h"
#include "game/records/DataBase.h"
#include "game/shell/UIItemBuff.h"

namespace kestrom {

using Type = Buff::BuffTypeEnum;

KESTROM_REGISTER_COMPONENT(BuffSystem);

// The operation names are what messages and scene data use to reach these methods, so renaming a
// method must leave the registered name as it is.
void BuffSystem::Describe(engine::ComponentDescriptor<BuffSystem>& d) {
  d.Field("buffData", &BuffSystem::buffData)
      .Field("player", &BuffSystem::player)
      .Field("buffHintPanel", &BuffSystem::buffHintPanel)
      .Field("buffHintItem", &BuffSystem::buffHintItem)
      .Field("buffHintItemHeight", &BuffSystem::buffHintItemHeight)
      .Operation(msg::AddBuff, &BuffSystem::AddBuff)
      .Operation(msg::RemoveBuffByID, &BuffSystem::RemoveBuffByID)
      .Operation("RemoveBuff", &BuffSystem::RemoveBuff)
      .Operation("RemoveAllBuff", &BuffSystem::RemoveAllBuff)
      .Operation("HitRemoveBuff", &BuffSystem::HitRemoveBuff)
      .Operation("UpdateBuffHint", &BuffSystem::UpdateBuffHint);
}

CoreSystem* BuffSystem::Player() const {
  if (CoreSystem* found = ComponentOn<CoreSystem>(player)) return found;
  return object().GetComponent<CoreSystem>();
}

const DataBase* BuffSystem::Catalogue() const {
  if (const DataBase* found = ComponentOn<DataBase>(buffData)) return found;
  return world().FindComponent<DataBase>();
}

void BuffSystem::AddBuff(int _buffID) {
  const DataBase* catalogue = Catalogue();
  const Buff* buffTemplate = catalogue ? catalogue->FindBuff(_buffID) : nullptr;
  // Buff ids come from weapons, puddles and messages; one the catalogue lacks is refused.
  if (!buffTemplate) {
    engine::LogWarning("BuffSystem on \"{}\": no buff template {}; nothing added", object().Path(),
                       _buffID);
    return;
  }
  // Uniqueness goes by name, not id. Adding a buff that is already active changes nothing: its
  // running time is not restarted and its value is not stacked.
  const bool active = std::any_of(buffList.begin(), buffList.end(),
                                  [&](const Buff& b) { return b._name == buffTemplate->_name; });
  if (active) return;
  Append(*buffTemplate);
  engine::LogDebug("AddBuff {}", buffTemplate->_name);
  UpdateBuffHint();
}

// The list gets its own copy, so time and _isWork advance per robot and leave the catalogue entry
// untouched.
void BuffSystem::Append(const Buff& buff) {
  buffList.push_back(buff);
  // The counter goes up and is not reset when the list is cleared. A serial held by a running pass
  // therefore cannot match a buff added later.
  serials_.push_back(++nextSerial_);
}

std::optional<std::size_t> BuffSystem::PositionOf(Serial serial) const {
  const auto it = std::find(serials_.begin(), serials_.end(), serial);
  if (it == serials_.end()) return std::nullopt;
  return static_cast<std::size_t>(it - serials_.begin());
}

void BuffSystem::RemoveBuff(int _buffIDinList) {
  if (_buffIDinList < 0 || static_cast<std::size_t>(_buffIDinList) >= buffList.size()) {
    engine::LogWarning("BuffSystem on \"{}\": no buff at list position {}", object().Path(),
                       _buffIDinList);
    return;
  }
  RemoveAt(static_cast<std::size_t>(_buffIDinList));
}

// `position` must be in range. Without a core the entry still goes, but there is nothing to undo.
void BuffSystem::RemoveAt(std::size_t position) {
  Buff& buff = buffList[position];
  CoreSystem* core = Player();
  // _isWork tells whether the modifier was really added. An mpadd buff removed before battle began
  // has added nothing, so nothing may be subtracted for it.
  if (buff._isWork && core) {
    switch (buff._type) {
      case Type::speed:
        core->speedBuffFix = std::max(core->speedBuffFix - buff._value, 0.0f);
        break;
      case Type::slow:
      case Type::slowByMass:
        core->speedBuffFix += buff._value;
        break;
      case Type::mpadd:
        core->mpAddFix -= buff._value;
        break;
      default:
        break;
    }
  }
  buff._isWork = false;
  // `buff` refers into the list, so its name has to be logged before the erase below.
  engine::LogDebug("removeBuff {}", buff._name);
  buffList.erase(buffList.begin() + static_cast<std::ptrdiff_t>(position));
  // The same position is erased from both lists; skipping one would give every later buff its
  // neighbour's identity.
  serials_.erase(serials_.begin() + static_cast<std::ptrdiff_t>(position));
  UpdateBuffHint();
}

void BuffSystem::RemoveBuffByID(int _id) {
  const DataBase* catalogue = Catalogue();
  const Buff* buffTemplate = catalogue ? catalogue->FindBuff(_id) : nullptr;
  if (!buffTemplate) {
    engine::LogWarning("BuffSystem on \"{}\": no buff template {}; nothing removed",
                       object().Path(), _id);
    return;
  }
  // The id is turned into a name first, so an active buff added under another id with the same
  // name is removed too. The lambda captures nothing because RemoveWhere takes a plain function
  // pointer.
  RemoveWhere([](const Buff& b, const std::string& name) { return b._name == name; },
              buffTemplate->_name);
}

void BuffSystem::HitRemoveBuff() {
  RemoveWhere([](const Buff& b, const std::string&) { return b._hitRemove; }, {});
}

// The index counts down from the size, giving 2, 1, 0 for three buffs and no step for an empty
// list. An erase shifts just the entries already visited.
void BuffSystem::RemoveWhere(bool (*matches)(const Buff&, const std::string&),
                             const std::string& name) {
  // Removal rebuilds the icon row, which touches no buff, so walking back to front is enough.
  for (std::size_t i = buffList.size(); i-- > 0;) {
    if (i < buffList.size() && matches(buffList[i], name)) RemoveAt(i);
  }
}

void BuffSystem::RemoveAllBuff() {
  for (const Buff& buff : buffList) engine::LogDebug("removeBuff {}", buff._name);
  buffList.clear();
  serials_.clear();
  UpdateBuffHint();
}

// A buff added during the pass is missing from the copied serials and waits for the next frame.
// Without a core no effect is applied and no buff time passes.
void BuffSystem::UpdateBuff() {
  CoreSystem* core = Player();
  if (!core) return;
  const float frameTime = time().delta();
  // Every buff present now is visited once, by identity: a buff an earlier one removed (a dot
  // hit clearing hit-removable buffs, a death clearing the list) is skipped, not mistaken for
  // its successor in the shifted list.
  const std::vector<Serial> present = serials_;
  for (const Serial serial : present) {
    if (!PositionOf(serial)) continue;
    Apply(serial, *core, frameTime);
    // The position is looked up again because Apply may have removed this entry or shifted it by
    // removing an earlier one.
    const std::optional<std::size_t> position = PositionOf(serial);
    if (!position) continue;
    const Buff& buff = buffList[*position];
    if (IsTimedBuffType(buff._type) && buff._currentTime >= buff._lifeTime) RemoveAt(*position);
  }
}

// The serial must still be in the list, since the lookup result is dereferenced unchecked;
// UpdateBuff tests this just before the call.
void BuffSystem::Apply(Serial serial, CoreSystem& core, float frameTime) {
  Buff& buff = buffList[*PositionOf(serial)];
  switch (buff._type) {
    case Type::heal:
      buff._currentTime += frameTime;
      // _value is a rate: 10 over a frame of 0.02 adds 0.2 hp, and the sum is capped at hpMax.
      core.hp = std::min(core.hp + buff._value * frameTime, core.hpMax);
      break;
    case Type::speed:
      buff._currentTime += frameTime;
      if (!buff._isWork) {
        core.speedBuffFix += buff._value;
        buff._isWork = true;
      }
      break;
    case Type::slow:
      // Unlike speed, this type does not advance _currentTime, so its slowdown lasts until the
      // buff is removed by other means.
      if (!buff._isWork) {
        core.speedBuffFix -= buff._value;
        buff._isWork = true;
      }
      break;
    case Type::dot: {
      // Time is counted before the hit, while the entry is certain to exist. It also runs on when
      // hp is 0 and no damage is dealt.
      buff._currentTime += frameTime;
      const float damage = buff._value * frameTime;
      // The hit may remove this very buff or others; `buff` must not be touched after it.
      if (core.hp > 0.0f) core.TakeDamage(damage);
      break;
    }
    case Type::mpadd:
      // Outside battle the bonus is held back and tried again each frame, so a buff received early
      // takes effect once the status leaves NoBattle.
      if (!buff._isWork && core.coreStatus != CoreSystem::CoreStatus::NoBattle) {
        core.mpAddFix += buff._value;
        buff._isWork = true;
      }
      break;
    case Type::slowByMass:
      // Mass speeds up the clock: at mass 2, a _currentTime of 4 is reached after 2 units of frame
      // time.
      buff._currentTime += frameTime * core.mass;
      if (!buff._isWork) {
        core.speedBuffFix -= buff._value;
        buff._isWork = true;
      }
      break;
    case Type::hot:
      if (core.hp >= core.hpMax) {
        core.hp = core.hpMax;
      } else {
        core.hp += buff._value * frameTime;
      }
      break;
    default:
      break;  // a type the catalogue should not hold does nothing
  }
}

// Throws the old icons away and builds one per list entry. With no template name set, the row is
// simply left empty.
void BuffSystem::UpdateBuffHint() {
  engine::Object* panel = buffHintPanel.get();
  if (!panel) return;
  for (engine::Object* item : panel->children()) world().Destroy(*item);
  if (buffHintItem.empty()) return;
  auto* resources = world().GetService<engine::Resources>();
  if (!resources) return;
  for (std::size_t i = 0; i < buffList.size(); ++i) {
    engine::Object* item =
        resources->Instantiate(buffHintItem, panel->position(), panel->rotation(), panel);
    // All icons share one template, so after one failure the rest are not attempted.
    if (!item) return;
    if (auto* icon = item->GetComponent<UIItemBuff>()) icon->InitBuff(buffList[i]);
    // Icons are spaced along x in list order: at the default 60 the third one sits at 120.
    item->SetLocalPosition(
        {static_cast<float>(i) * static_cast<float>(buffHintItemHeight), 0.0f, 0.0f});
  }
}

}  // namespace kestrom
