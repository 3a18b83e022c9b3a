#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace kestrom {

// The screen grids of the scene whose column count is 0 or less. Such a grid still lays out (as
// one column), so the data set's check is what catches the mistake: one line per grid, naming
// the screen and the field.
std::vector<std::string> GridColumnProblems(const engine::World& world);

}  // namespace kestrom
