#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/PathResolver.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

struct FieldInfo {
  std::string name;
  // Sets the field from JSON; returns an error text and leaves the field alone when it does not
  // fit.
  std::function<std::string(Component&, const nlohmann::json&, const PathResolver&)> read;
  std::function<nlohmann::json(const Component&)> write;
  bool holdsPath = false;  // written as object paths
};

// A binding: the operation named by one string field, sent to the object that another field
// names (the component's own object when that field is not given), as a button's click is.
struct BindingInfo {
  std::string targetField;
  std::string operationField;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  // Calls the operation; returns false (and does not call) when the argument cannot convert.
  std::function<bool(Component&, const Value&)> invoke;
};

// Which per-frame hooks a class overrides; the frame loop and the contact step skip the others.
enum ComponentHooks : unsigned {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
  kHookTrigger = 1u << 3,  // any of the trigger callbacks
};

struct ComponentInfo {
  std::string name;
  unsigned hooks = 0;  // ComponentHooks
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, OperationInfo, std::less<>> operations;
  std::vector<BindingInfo> bindings;
  // Fills `fields`, `operations` and `bindings` from the class's Describe; the registry runs it
  // once, when the class is first looked up, and clears it.
  void (*describe)(ComponentInfo&) = nullptr;

  const FieldInfo* Field(std::string_view fieldName) const;
  const OperationInfo* Operation(std::string_view operationName) const;
};

// Defined in engine/core/ComponentDescriptor.h, which only the sources that register a class
// include: the field codecs there need the whole JSON library, component headers do not.
template <typename T>
class ComponentDescriptor;

// Which per-frame hooks class T overrides.
template <typename T>
constexpr unsigned HooksOf() {
  // `&T::Update` names Component's own hook unless T (or a base between) declares one.
  using Hook = void (Component::*)();
  unsigned hooks = 0;
  if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::Update), Hook>) hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) hooks |= kHookLateUpdate;
  using TriggerHook = void (Component::*)(const Contact&);
  if (!std::is_same_v<decltype(&T::OnTriggerEnter), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerStay), TriggerHook> ||
      !std::is_same_v<decltype(&T::OnTriggerExit), TriggerHook>)
    hooks |= kHookTrigger;
  return hooks;
}

// A class's registration as constant data, which KESTROM_REGISTER_COMPONENT lists in the
// program's section "kestrom_components". Registering thus runs no code at start-up, and a class
// is described (its fields and operations) only when something first looks it up: a program
// pays, in time and in pages of code touched, only for the classes it uses.
struct ComponentRecord {
  const char* name;
  const std::type_info* type;
  unsigned hooks;
  std::unique_ptr<Component> (*create)();
  void (*describe)(ComponentInfo&);

  template <typename T>
  static constexpr ComponentRecord Of(const char* name) {
    return {name, &typeid(T), HooksOf<T>(),
            []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
            [](ComponentInfo& info) {
              ComponentDescriptor<T> descriptor(info);
              T::Describe(descriptor);
            }};
  }
};

// Every component class registers once: its name, its fields and its named operations.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <typename T>
  bool Register(std::string name);

  // The registration of class T; null, with an error line, when T never registered (its source
  // lacks KESTROM_REGISTER_COMPONENT), so a forgotten registration fails where the class is used
  // by type just as a template naming it does.
  template <typename T>
  const ComponentInfo* InfoFor() const;

  const ComponentInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  ComponentRegistry();
  ComponentInfo& Add(ComponentInfo info);
  const ComponentInfo* FindType(const std::type_info& type) const;
  static const ComponentInfo* Described(ComponentInfo* info);

  std::map<std::string, std::unique_ptr<ComponentInfo>, std::less<>> byName_;
  std::map<std::type_index, ComponentInfo*> byType_;
  std::vector<std::unique_ptr<ComponentInfo>> orphans_;
};

template <typename T>
bool ComponentRegistry::Register(std::string name) {
  if (byType_.count(typeid(T))) return true;
  ComponentInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  info.create = [] { return std::make_unique<T>(); };
  info.hooks = HooksOf<T>();
  ComponentInfo& stored = Add(std::move(info));
  ComponentDescriptor<T> descriptor(stored);
  T::Describe(descriptor);
  return true;
}

template <typename T>
const ComponentInfo* ComponentRegistry::InfoFor() const {
  return FindType(typeid(T));
}

}  // namespace engine

// Registers a component class under its own name; place it once in the class's source file,
// which includes engine/core/ComponentDescriptor.h.
// The section holds pointers, one word each, so that the linker packs them without padding.
#define KESTROM_REGISTER_COMPONENT(Type)                                                         \
  static constexpr ::engine::ComponentRecord kestrom_record_##Type =                             \
      ::engine::ComponentRecord::Of<Type>(#Type);                                                \
  [[gnu::used,                                                                                   \
    gnu::section("kestrom_components")]] static constinit const ::engine::ComponentRecord* const \
      kestrom_registered_##Type = &kestrom_record_##Type
