#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "game/battle/CoreSystem.h"
#include "game/common/MessageNames.h"
#include "game/weapons/WeaponModule.h"

namespace kestrom::module_fields {

// One contract field of WeaponModule registered on class T under its shared name.
template <typename T, typename M>
void Shared(engine::ComponentDescriptor<T>& d, std::string_view name, M WeaponModule::*member) {
  d.Field(std::string(name), member);
}

// Registers the contract fields a class has, in the order its list gives (each class declares
// its fields in its own order). "sound" is the array of sources; "loopSound" is the one looping
// source, registered under the name "sound" too.
template <typename T>
void Describe(engine::ComponentDescriptor<T>& d, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name == "bullet")
      Shared(d, name, &WeaponModule::bullet);
    else if (name == "fireEffect")
      Shared(d, name, &WeaponModule::fireEffect);
    else if (name == "firePosition")
      Shared(d, name, &WeaponModule::firePosition);
    else if (name == "isOnFire")
      Shared(d, name, &WeaponModule::isOnFire);
    else if (name == "attackRate")
      Shared(d, name, &WeaponModule::attackRate);
    else if (name == "timer")
      Shared(d, name, &WeaponModule::timer);
    else if (name == "enemy")
      Shared(d, name, &WeaponModule::enemy);
    else if (name == "bulletNum")
      Shared(d, name, &WeaponModule::bulletNum);
    else if (name == "bulletNumMax")
      Shared(d, name, &WeaponModule::bulletNumMax);
    else if (name == "damage")
      Shared(d, name, &WeaponModule::damage);
    else if (name == "mpCost")
      Shared(d, name, &WeaponModule::mpCost);
    else if (name == "intro")
      Shared(d, name, &WeaponModule::intro);
    else if (name == "mass")
      Shared(d, name, &WeaponModule::mass);
    else if (name == "sound")
      Shared(d, name, &WeaponModule::sound);
    else if (name == "loopSound")
      Shared(d, "sound", &WeaponModule::loopSound);
    else if (name == "isAddBuff")
      Shared(d, name, &WeaponModule::isAddBuff);
    else if (name == "core")
      Shared(d, name, &WeaponModule::core);
    else if (name == "me")
      Shared(d, name, &WeaponModule::me);
    else
      engine::LogError("weapon module fields: no shared field \"{}\"", name);
  }
}

// Registers the shared message handlers a class answers.
template <typename T>
void Messages(engine::ComponentDescriptor<T>& d, std::initializer_list<std::string_view> names) {
  for (std::string_view name : names) {
    if (name == msg::SetCore)
      d.Operation(msg::SetCore, static_cast<void (T::*)(engine::ObjectHandle)>(&T::SetCore));
    else if (name == msg::OnFire)
      d.Operation(msg::OnFire, static_cast<void (T::*)()>(&T::OnFire));
    else if (name == msg::OffFire)
      d.Operation(msg::OffFire, static_cast<void (T::*)()>(&T::OffFire));
    else if (name == msg::Reload)
      d.Operation(msg::Reload, static_cast<void (T::*)()>(&T::Reload));
    else
      engine::LogError("weapon module messages: no shared handler \"{}\"", name);
  }
}

}  // namespace kestrom::module_fields
