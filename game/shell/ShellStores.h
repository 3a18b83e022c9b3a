#pragma once

#include <memory>

#include "engine/core/Service.h"
#include "engine/store/CredentialStore.h"
#include "engine/store/SettingsStore.h"

namespace engine {
class World;
}

namespace kestrom {

// The settings file and the protected credential store of one running game. A world without
// them (the headless battle, most tests) remembers nothing.
class ShellStores : public engine::Service {
 public:
  ShellStores(std::unique_ptr<engine::store::SettingsStore> settings,
              std::unique_ptr<engine::store::CredentialStore> credentials)
      : settings_(std::move(settings)), credentials_(std::move(credentials)) {}

  static ShellStores* Of(const engine::World& world);

  engine::store::SettingsStore* settings() const { return settings_.get(); }
  engine::store::CredentialStore* credentials() const { return credentials_.get(); }

 private:
  std::unique_ptr<engine::store::SettingsStore> settings_;
  std::unique_ptr<engine::store::CredentialStore> credentials_;
};

}  // namespace kestrom
