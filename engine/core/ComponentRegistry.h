#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldCodec.h"
#include "engine/core/Value.h"

namespace engine {

class Component;

struct FieldInfo {
  std::string name;
  // Sets the field from JSON; returns an error text and leaves the field alone when it does not
  // fit.
  std::function<std::string(Component&, const nlohmann::json&, const PathResolver&)> read;
  std::function<nlohmann::json(const Component&)> write;
};

struct OperationInfo {
  std::string name;
  bool takesArgument = false;
  // Calls the operation; returns false (and does not call) when the argument cannot convert.
  std::function<bool(Component&, const Value&)> invoke;
};

// Which per-frame hooks a class overrides; the frame loop skips the others.
enum ComponentHooks : unsigned {
  kHookFixedUpdate = 1u << 0,
  kHookUpdate = 1u << 1,
  kHookLateUpdate = 1u << 2,
};

struct ComponentInfo {
  std::string name;
  unsigned hooks = 0;  // ComponentHooks
  std::type_index type = typeid(void);
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::map<std::string, OperationInfo, std::less<>> operations;

  const FieldInfo* Field(std::string_view fieldName) const;
  const OperationInfo* Operation(std::string_view operationName) const;
};

template <typename T>
class ComponentDescriptor;

// Every component class registers once: its name, its fields and its named operations.
class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  template <typename T>
  bool Register(std::string name);

  template <typename T>
  const ComponentInfo& InfoFor();

  const ComponentInfo* Find(std::string_view name) const;
  std::vector<std::string> Names() const;

 private:
  ComponentInfo& Add(ComponentInfo info);

  std::map<std::string, std::unique_ptr<ComponentInfo>, std::less<>> byName_;
  std::map<std::type_index, ComponentInfo*> byType_;
  std::vector<std::unique_ptr<ComponentInfo>> orphans_;
};

template <typename T>
class ComponentDescriptor {
 public:
  explicit ComponentDescriptor(ComponentInfo& info) : info_(info) {}

  template <typename M>
  ComponentDescriptor& Field(std::string name, M T::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](Component& c, const nlohmann::json& j, const PathResolver& resolve) {
      return field_codec::Read(j, static_cast<T&>(c).*member, resolve);
    };
    field.write = [member](const Component& c) {
      return field_codec::Write(static_cast<const T&>(c).*member);
    };
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <typename R>
  ComponentDescriptor& Operation(std::string name, R (T::*method)()) {
    OperationInfo op;
    op.name = name;
    op.invoke = [method](Component& c, const Value&) {
      (static_cast<T&>(c).*method)();
      return true;
    };
    info_.operations[std::move(name)] = std::move(op);
    return *this;
  }

  template <typename R, typename A>
  ComponentDescriptor& Operation(std::string name, R (T::*method)(A)) {
    using Arg = std::remove_cvref_t<A>;
    OperationInfo op;
    op.name = name;
    op.takesArgument = true;
    op.invoke = [method](Component& c, const Value& value) {
      Arg arg{};
      if (!ConvertArgument(value, arg)) return false;
      (static_cast<T&>(c).*method)(arg);
      return true;
    };
    info_.operations[std::move(name)] = std::move(op);
    return *this;
  }

 private:
  ComponentInfo& info_;
};

template <typename T>
bool ComponentRegistry::Register(std::string name) {
  if (byType_.count(typeid(T))) return true;
  ComponentInfo info;
  info.name = std::move(name);
  info.type = typeid(T);
  info.create = [] { return std::make_unique<T>(); };
  // `&T::Update` names Component's own hook unless T (or a base between) declares one.
  using Hook = void (Component::*)();
  if (!std::is_same_v<decltype(&T::FixedUpdate), Hook>) info.hooks |= kHookFixedUpdate;
  if (!std::is_same_v<decltype(&T::Update), Hook>) info.hooks |= kHookUpdate;
  if (!std::is_same_v<decltype(&T::LateUpdate), Hook>) info.hooks |= kHookLateUpdate;
  ComponentInfo& stored = Add(std::move(info));
  ComponentDescriptor<T> descriptor(stored);
  T::Describe(descriptor);
  return true;
}

template <typename T>
const ComponentInfo& ComponentRegistry::InfoFor() {
  auto it = byType_.find(typeid(T));
  if (it != byType_.end()) return *it->second;
  Register<T>(typeid(T).name());
  return *byType_.at(typeid(T));
}

}  // namespace engine

// Registers a component class under its own name; place it once in the class's source file.
#define KESTROM_REGISTER_COMPONENT(Type)                         \
  [[maybe_unused]] static const bool kestrom_registered_##Type = \
      ::engine::ComponentRegistry::Instance().Register<Type>(#Type)
