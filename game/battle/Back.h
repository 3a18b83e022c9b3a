#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// The switch of the back place, on its mount. Its fire key fires the back cannon by hand.
class Back : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<Back>& d);

  void Update() override;
  void BackOn();
  void BackOff();

  std::string fire = "space";  // a key name of the keyboard service
};

}  // namespace kestrom
