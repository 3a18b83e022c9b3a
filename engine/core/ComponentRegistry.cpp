/*
 * Builds the table of component classes from the records gathered in the program's section, keyed
 * by type and by name. The first `Instance` call copies in each record's name, hooks and factory,
 * but no fields or operations. Those appear when `Find` or `FindType` first returns the class
 * through `Described`. The field codec's object helpers sit here too.
 */
#include "engine/core/ComponentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <utility>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace field_codec {
// Gives the bare name without any parent path; a handle that yields no object becomes null, which
// `Read` turns back into an empty handle.
Json Write(const ObjectHandle& v) {
  const Object* object = v.get();
  return object ? Json(object->name()) : Json(nullptr);
}
// List order decides: of two matching components, the earlier one is returned.
Component* FirstComponentWhere(const ObjectHandle& object, bool (*matches)(const Component&)) {
  const Object* found = object.get();
  if (!found) return nullptr;
  for (const auto& c : found->components()) {
    if (matches(*c)) return c.get();
  }
  return nullptr;
}
}  // namespace field_codec

const FieldInfo* ComponentInfo::Field(std::string_view fieldName) const {
  for (const FieldInfo& f : fields) {
    if (f.name == fieldName) return &f;
  }
  return nullptr;
}

const OperationInfo* ComponentInfo::Operation(std::string_view operationName) const {
  auto it = operations.find(operationName);
  return it == operations.end() ? nullptr : &it->second;
}

// The linker gathers every class's record into the section and marks its bounds.
extern "C" {
// Weak, so a program that registers no class still links; both bounds are then null and the
// constructor's loop ends at once.
extern const ComponentRecord* const __start_kestrom_components[] __attribute__((weak));
extern const ComponentRecord* const __stop_kestrom_components[] __attribute__((weak));
}

ComponentRegistry& ComponentRegistry::Instance() {
  static ComponentRegistry registry;
  return registry;
}

ComponentRegistry::ComponentRegistry() {
  for (const ComponentRecord* const* entry = __start_kestrom_components;
       entry != __stop_kestrom_components; ++entry) {
    const ComponentRecord* record = *entry;
    ComponentInfo info;
    info.name = record->name;
    info.type = *record->type;
    info.hooks = record->hooks;
    info.create = record->create;
    info.describe = record->describe;
    // The first record of a type wins; a repeat is dropped before `Add` could report its name as a
    // clash.
    if (!byType_.count(info.type)) Add(std::move(info));
  }
}

const ComponentInfo* ComponentRegistry::Described(ComponentInfo* info) {
  if (info != nullptr && info->describe != nullptr) {
    // Cleared before the call, so a lookup of the same class from inside its Describe gets the
    // partly filled info instead of recursing.
    void (*describe)(ComponentInfo&) = std::exchange(info->describe, nullptr);
    describe(*info);
  }
  return info;
}

ComponentInfo& ComponentRegistry::Add(ComponentInfo info) {
  if (byName_.count(info.name)) {
    LogError("component name \"{}\" registered twice; the second class is reachable by type only",
             info.name);
    auto owned = std::make_unique<ComponentInfo>(std::move(info));
    ComponentInfo* raw = owned.get();
    byType_[raw->type] = raw;
    // `byName_` owns only the first holder of a name, so the second needs an owner here to keep
    // its `byType_` pointer valid.
    orphans_.push_back(std::move(owned));
    return *raw;
  }
  auto owned = std::make_unique<ComponentInfo>(std::move(info));
  ComponentInfo* raw = owned.get();
  byType_[raw->type] = raw;
  byName_[raw->name] = std::move(owned);
  return *raw;
}

namespace {
std::string ReadableTypeName(const std::type_info& type) {
  int status = 0;
  // The returned buffer is malloc'ed, hence `free`; on failure it is null, which `free` accepts.
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && demangled ? demangled : type.name();
  std::free(demangled);
  return name;
}
}  // namespace

const ComponentInfo* ComponentRegistry::FindType(const std::type_info& type) const {
  auto it = byType_.find(type);
  if (it != byType_.end()) return Described(it->second);
  LogError("component class {} is not registered: its source needs KESTROM_REGISTER_COMPONENT",
           ReadableTypeName(type));
  return nullptr;
}

const ComponentInfo* ComponentRegistry::Find(std::string_view name) const {
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : Described(it->second.get());
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  // Sorted by name; classes in `orphans_` are left out, and nothing gets described.
  for (const auto& [name, info] : byName_) names.push_back(name);
  return names;
}

}  // namespace engine
