#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Service.h"

namespace engine {

// The running Android activity, as the game reaches it: a method of the activity called by name
// with one text, whose answers come back later as named messages without argument to the
// receiver object. Answers are sent from the frame loop, never from inside the call and never
// from another thread.
class AndroidActivity : public Service {
 public:
  virtual void SetMessageReceiver(ObjectHandle receiver) = 0;
  virtual void CallMethod(std::string_view method, std::string_view argument) = 0;
  // A secure system setting read through the activity's content resolver ("android_id").
  // Empty off Android and for a setting the device does not have.
  virtual std::optional<std::string> SecureSetting(std::string_view name) const = 0;
};

}  // namespace engine
