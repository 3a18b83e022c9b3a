#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/FieldCodec.h"

namespace engine {

// Lists one class's fields and named operations. Members may belong to T or to a base of T, and
// `Inherit<Base>()` takes over everything the base's own Describe lists, in one line:
//
//   void ArmMachineGun::Describe(engine::ComponentDescriptor<ArmMachineGun>& d) {
//     d.Inherit<ArmGun>().Field("spread", &ArmMachineGun::spread);
//   }
//
// A field listed again under a name already listed (by the base, say) replaces it in place.
template <typename T>
class ComponentDescriptor {
 public:
  explicit ComponentDescriptor(ComponentInfo& info) : info_(info) {}

  template <typename M, typename C>
  requires std::is_base_of_v<C, T> ComponentDescriptor& Field(std::string name, M C::*member) {
    FieldInfo field;
    field.name = std::move(name);
    field.read = [member](Component& c, const nlohmann::json& j, const PathResolver& resolve) {
      return field_codec::Read(j, static_cast<T&>(c).*member, resolve);
    };
    field.write = [member](const Component& c) {
      return field_codec::Write(static_cast<const T&>(c).*member);
    };
    field.holdsPath = field_codec::kHoldsPath<M>;
    for (FieldInfo& listed : info_.fields) {
      if (listed.name == field.name) {
        listed = std::move(field);
        return *this;
      }
    }
    info_.fields.push_back(std::move(field));
    return *this;
  }

  template <typename R, typename C>
  requires std::is_base_of_v<C, T> ComponentDescriptor& Operation(std::string name,
                                                                  R (C::*method)()) {
    OperationInfo op;
    op.name = name;
    op.invoke = [method](Component& c, const Value&) {
      (static_cast<T&>(c).*method)();
      return true;
    };
    info_.operations[std::move(name)] = std::move(op);
    return *this;
  }

  template <typename R, typename C, typename A>
  requires std::is_base_of_v<C, T> ComponentDescriptor& Operation(std::string name,
                                                                  R (C::*method)(A)) {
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

  // Declares that the object field `targetField` and the string field `operationField` bind an
  // operation, so a scene that loads checks that the object is there and answers it.
  ComponentDescriptor& Binding(std::string targetField, std::string operationField) {
    info_.bindings.push_back({std::move(targetField), std::move(operationField)});
    return *this;
  }

  // Takes over the fields and operations that base class B lists in its own Describe.
  template <typename B>
  requires(std::is_base_of_v<B, T> && !std::is_same_v<B, T>) ComponentDescriptor& Inherit() {
    ComponentDescriptor<B> base(info_);
    B::Describe(base);
    return *this;
  }

 private:
  ComponentInfo& info_;
};

}  // namespace engine
