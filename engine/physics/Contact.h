#pragma once

#include <string>

#include "engine/core/Handle.h"

namespace engine {

class Collider;
class Object;

// What a trigger callback learns: the collider it met and which of its own colliders touched.
// The colliders, the tag and the name are valid for the duration of the callback only (they
// are the other object's own, not copies); keep the handle instead.
struct Contact {
  Collider& other;
  Collider& own;
  ObjectHandle otherObject;
  const std::string& otherTag;
  const std::string& otherName;

  Object* otherObjectPtr() const { return otherObject.get(); }
};

}  // namespace engine
