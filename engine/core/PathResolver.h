#pragma once

#include <functional>
#include <string>

#include "engine/core/Handle.h"

namespace engine {

// Resolves an object path written in a template or scene to a handle.
using PathResolver = std::function<ObjectHandle(const std::string& path)>;

}  // namespace engine
