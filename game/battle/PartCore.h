#pragma once

namespace engine {
class Object;
}

namespace kestrom {

class CoreSystem;

// A part's component sits on the root of its part instance, below its mount, below the robot
// root: the core is two levels up. Null when the part is not mounted on a robot with a core
// (a preview, a part lying loose), so the part writes nothing.
CoreSystem* RobotCoreOfPart(engine::Object& partRoot);

}  // namespace kestrom
