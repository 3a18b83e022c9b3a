#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Handle.h"

namespace kestrom {

// A part mount of a robot ("RightArm", "LeftArm", "Body", "Back", "Head", "Leg"): holds one
// part instance created from a template and tells its weapon modules their robot.
class AttachmentPointWeapon : public engine::Component {
 public:
  static void Describe(engine::ComponentDescriptor<AttachmentPointWeapon>& d);

  // Replaces the mounted part (the old one goes at the end of the frame). An empty template
  // leaves the mount empty and returns null, as does a template the store cannot build.
  engine::Object* Attach(std::string_view partTemplate);
  // Destroys every object below the mount, not only the part created last.
  void Remove();

  std::string mTemplate;
  engine::ObjectHandle mChild;
  engine::ObjectHandle core;  // the robot root; empty on preview mounts that need no core
};

}  // namespace kestrom
