#pragma once

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"

namespace kestrom {

// A developer test: every press of the primary pointer button sends a fixed test operation (1,
// with key 1 the integer 100 and key 2 a text) on the world's peer, with no guard and no
// overlay. It registers for no reply: the reply of operation 1 goes to whatever request object
// holds that code.
class ServerTest : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<ServerTest>& d);

  void Update() override;

  int sent = 0;  // presses sent so far
};

}  // namespace kestrom
