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

// The clickable widgets of the main scene's screens (a button with its UI collider): each lies
// inside the window's reference screen, and two of one screen, as its data shows them, overlap
// only where a modal covers one of them. Every fault is named.
std::string ScreenLayoutProblem(engine::World& world);

// Every screen of the main scene that a player stays on offers a way back: a button shown as
// the screen opens that closes it, leaves it or quits. The overlays that the shell itself
// raises and lowers (the status panels, the loading cover, the tutorial) are not screens.
std::string WayBackProblem(engine::World& world);

// The developer tools (ServerTest, and buttons bound to the developer operations) belong in a
// developer scene: the player's scene carries none.
std::string DeveloperToolsProblem(engine::World& world);

// Whether the screens a headless battle would leave unbuilt (template names) are ones its flow
// never reaches: each a screen root under "UI Root" by that name, holding none of the objects
// PlayerManager's battle references name. Empty when they are; else what is wrong.
std::string UnbuiltScreensProblem(engine::World& world, const std::vector<std::string>& screens);

// The catalogue the scene's DataBase read: unreadable, no catalogue, or a table missing.
std::string CatalogueProblem(engine::World& world);

// Every template a robot record names: its parts and its cards.
std::vector<std::string> TemplateNamesOf(const DataPlayer& robot);

}  // namespace kestrom
