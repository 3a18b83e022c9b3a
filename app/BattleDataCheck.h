#pragma once

#include <string>
#include <vector>

#include "game/records/DataPlayer.h"

namespace engine {
class World;
}

namespace kestrom {

// What `kestrom battle` asks of the data set before it fights, so that a damaged data set ends
// with its reason (status 2) instead of a battle fought without part of it. Each answers the
// problem found, or empty.

// The objects of the main scene that the battle flow reaches through PlayerManager's
// references, each with the component it is used for; all missing ones are named.
std::string SceneObjectsProblem(engine::World& world);

// The references and click bindings of the main scene that did not resolve when it loaded.
std::string SceneBindingsProblem(engine::World& world);

// The catalogue the scene's DataBase read: unreadable, no catalogue, or a table missing.
std::string CatalogueProblem(engine::World& world);

// Every template a robot record names: its parts and its cards.
std::vector<std::string> TemplateNamesOf(const DataPlayer& robot);

}  // namespace kestrom
