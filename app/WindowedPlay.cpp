// `kestrom play --window`: the world of the whole game, its device the window's, started at the
// loading scene; from there only the game's own flow runs.
#include <fmt/format.h>

#include <memory>

#include "app/DataFolderOption.h"
#include "app/PlayCommand.h"
#include "app/WindowModule.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Localization.h"
#include "game/common/DeviceOf.h"
#include "game/shell/Loading.h"
#include "game/shell/ShellStores.h"

namespace kestrom {

namespace {

int Fail(int status, const std::string& message) {
  fmt::print(stderr, "kestrom play: {}\n", message);
  return status;
}

// The status the game asked for on its device (2 when its scene could not load: the loading
// screen shows its reason, then quits), however the window was closed; else 0.
int StatusOnClose(const engine::World& world) {
  if (const engine::Device* device = DeviceOf(world); device && device->exitStatus() != 0) {
    return device->exitStatus();
  }
  const Loading* loading = world.FindComponent<Loading>();
  return loading && loading->failed() ? kPlayBadInput : kPlayDone;
}

}  // namespace

int RunWindowedPlay(const PlayOptions& options, const std::string& builtInData) {
  if (!options.name.empty()) {
    return Fail(kPlayBadInput,
                "--name is for the headless play: in the window the login form asks");
  }
  const std::filesystem::path data = ChooseDataFolder(options.data, builtInData);
  if (const std::string problem = DataFolderProblem(data); !problem.empty()) {
    return Fail(kPlayBadInput, problem);
  }
  int status = kPlayDone;
  std::optional<ServerEndpoints> endpoints = PlayEndpoints(options, &status);
  if (!endpoints) return status;

  std::string why;
  std::unique_ptr<DrawnGame> game = OpenDrawnGame(&why);
  if (!game) return Fail(kPlayBadInput, why);

  auto world = std::make_unique<engine::World>(options.seed);
  engine::World& w = *world;
  game->AddDevice(w);
  engine::PhysicsWorld::Of(w);
  auto& resources = w.AddService<engine::Resources>(w, data / "templates");
  w.AddService<engine::ui::Localization>(w).LoadFolder(data / "locale");
  w.AddService<ServerLink>(std::move(*endpoints));
  w.AddService<ShellStores>(std::make_unique<engine::store::SettingsStore>(),
                            std::make_unique<engine::store::SecretServiceStore>());
  auto& scenes = w.AddService<engine::SceneManager>(w, data / "scenes", resources);
  if (!scenes.LoadScene("Loading")) {
    return Fail(kPlayBadInput, fmt::format("the loading scene ({}) did not load",
                                           (data / "scenes/Loading.json").string()));
  }

  DrawnGameOptions run;
  run.dataDir = data;
  run.uiStateFile = options.uiState;
  status = game->Run(w, run, &why);
  if (status < 0) return Fail(kPlayBadInput, why);
  return status == kPlayDone ? StatusOnClose(w) : status;
}

}  // namespace kestrom
