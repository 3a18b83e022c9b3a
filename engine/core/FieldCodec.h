#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/CountedFlag.h"
#include "engine/core/Handle.h"
#include "engine/core/PathResolver.h"

namespace engine {

class Component;

// Reading a field value from template JSON. Each Read returns an error text when the JSON
// does not fit; the field then keeps its value.
namespace field_codec {

using Json = nlohmann::json;

// Whether a field of type M is written as object paths (an object, a component on one, a list
// of either); the scene check reports each that does not resolve.
template <typename M>
inline constexpr bool kHoldsPath = false;
template <>
inline constexpr bool kHoldsPath<ObjectHandle> = true;
template <typename C>
inline constexpr bool kHoldsPath<ComponentRef<C>> = true;
template <typename T>
inline constexpr bool kHoldsPath<std::vector<T>> = kHoldsPath<T>;

inline std::string Read(const Json& j, bool& out, const PathResolver&) {
  if (!j.is_boolean()) return "expected a bool";
  out = j.get<bool>();
  return {};
}

template <typename K>
std::string Read(const Json& j, CountedFlag<K>& out, const PathResolver& resolve) {
  bool on = out;
  std::string error = Read(j, on, resolve);
  if (error.empty()) out = on;
  return error;
}

inline std::string Read(const Json& j, int& out, const PathResolver&) {
  if (j.is_number_integer()) {
    // A large unsigned number must not read as a negative one.
    if (j.is_number_unsigned() &&
        j.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
      return "integer out of range";
    const auto v = j.get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
      return "integer out of range";
    out = static_cast<int>(v);
    return {};
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    if (d != std::floor(d) || d < std::numeric_limits<int>::min() ||
        d > std::numeric_limits<int>::max())
      return "expected a whole number";
    out = static_cast<int>(d);
    return {};
  }
  return "expected an int";
}

inline std::string Read(const Json& j, float& out, const PathResolver&) {
  if (!j.is_number()) return "expected a number";
  out = j.get<float>();
  return {};
}

inline std::string Read(const Json& j, double& out, const PathResolver&) {
  if (!j.is_number()) return "expected a number";
  out = j.get<double>();
  return {};
}

inline std::string Read(const Json& j, std::string& out, const PathResolver&) {
  if (!j.is_string()) return "expected a string";
  out = j.get<std::string>();
  return {};
}

template <int N>
std::string ReadVec(const Json& j, float* out) {
  if (!j.is_array() || j.size() != N)
    return "expected an array of " + std::to_string(N) + " numbers";
  for (int i = 0; i < N; ++i) {
    if (!j[i].is_number()) return "expected an array of " + std::to_string(N) + " numbers";
  }
  for (int i = 0; i < N; ++i) out[i] = j[i].get<float>();
  return {};
}

inline std::string Read(const Json& j, glm::vec2& out, const PathResolver&) {
  return ReadVec<2>(j, &out.x);
}
inline std::string Read(const Json& j, glm::vec3& out, const PathResolver&) {
  return ReadVec<3>(j, &out.x);
}
inline std::string Read(const Json& j, glm::vec4& out, const PathResolver&) {
  return ReadVec<4>(j, &out.x);
}

inline std::string Read(const Json& j, ObjectHandle& out, const PathResolver& resolve) {
  if (j.is_null()) {
    out = {};
    return {};
  }
  if (!j.is_string()) return "expected an object path";
  ObjectHandle found = resolve ? resolve(j.get<std::string>()) : ObjectHandle{};
  if (!found.valid()) return "no object at path \"" + j.get<std::string>() + "\"";
  out = found;
  return {};
}

// The first component of the object that `matches` accepts; null when there is none.
Component* FirstComponentWhere(const ObjectHandle& object, bool (*matches)(const Component&));

// A reference to another object's component: written as that object's path, like an object
// field, and read as the first component of the field's class on it.
template <typename C>
std::string Read(const Json& j, ComponentRef<C>& out, const PathResolver& resolve) {
  ObjectHandle object;
  std::string error = Read(j, object, resolve);
  if (!error.empty()) return error;
  if (!object.valid()) {
    out = {};
    return {};
  }
  Component* found = FirstComponentWhere(
      object, [](const Component& c) { return dynamic_cast<const C*>(&c) != nullptr; });
  if (!found) return "the object at \"" + j.get<std::string>() + "\" has no such component";
  out = ComponentRef<C>(object, static_cast<C*>(found));
  return {};
}

template <typename E>
requires std::is_enum_v<E> std::string Read(const Json& j, E& out, const PathResolver& resolve) {
  int raw = 0;
  std::string error = Read(j, raw, resolve);
  if (error.empty()) out = static_cast<E>(raw);
  return error;
}

template <typename T>
std::string Read(const Json& j, std::vector<T>& out, const PathResolver& resolve) {
  if (!j.is_array()) return "expected an array";
  std::vector<T> values(j.size());
  for (std::size_t i = 0; i < j.size(); ++i) {
    std::string error = Read(j[i], values[i], resolve);
    if (!error.empty()) return "element " + std::to_string(i) + ": " + error;
  }
  out = std::move(values);
  return {};
}

// Writing a field value back to JSON, for inspection and tests.
inline Json Write(bool v) {
  return v;
}
template <typename K>
Json Write(const CountedFlag<K>& v) {
  return static_cast<bool>(v);
}
inline Json Write(int v) {
  return v;
}
inline Json Write(float v) {
  return v;
}
inline Json Write(double v) {
  return v;
}
inline Json Write(const std::string& v) {
  return v;
}
inline Json Write(const glm::vec2& v) {
  return Json::array({v.x, v.y});
}
inline Json Write(const glm::vec3& v) {
  return Json::array({v.x, v.y, v.z});
}
inline Json Write(const glm::vec4& v) {
  return Json::array({v.x, v.y, v.z, v.w});
}
Json Write(const ObjectHandle& v);
template <typename C>
Json Write(const ComponentRef<C>& v) {
  return v.valid() ? Write(v.object()) : Json(nullptr);
}
template <typename E>
requires std::is_enum_v<E> Json Write(E v) {
  return static_cast<int>(v);
}
template <typename T>
Json Write(const std::vector<T>& values) {
  Json j = Json::array();
  for (const auto& v : values) j.push_back(Write(v));
  return j;
}

}  // namespace field_codec
}  // namespace engine
