/*
 * Keeps the last login in two stores reached through the world's ShellStores service: the name in
 * the settings, the password in the credential store. Reading, writing and forgetting each handle
 * a missing service or store themselves, so callers need no check first.
 */
#include "game/shell/StoredLogin.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "game/shell/ShellStores.h"

namespace kestrom {

namespace {

// The settings key of the name, and the credential store's account of the password.
constexpr std::string_view kNameKey = "Name";
// Remember, Recall and Forget must share this account, or a forgotten password would stay stored
// under another one.
constexpr std::string_view kPasswordAccount = "Password";

}  // namespace

ShellStores* ShellStores::Of(const engine::World& world) {
  return world.GetService<ShellStores>();
}

StoredLogin ReadStoredLogin(engine::World& world) {
  StoredLogin stored;
  const ShellStores* stores = ShellStores::Of(world);
  if (!stores) return stored;
  if (auto* settings = stores->settings()) {
    stored.name = settings->GetString(kNameKey).value_or("");
  }
  if (auto* credentials = stores->credentials()) {
    stored.password = credentials->Recall(kPasswordAccount).value_or("");
  }
  return stored;
}

void WriteStoredLogin(engine::World& world, std::string_view name, std::string_view password) {
  const ShellStores* stores = ShellStores::Of(world);
  if (!stores) return;
  // The name is written first and does not depend on the credential store, so it is handed to the
  // settings even when the password cannot be remembered.
  if (auto* settings = stores->settings()) settings->SetString(kNameKey, name);
  auto* credentials = stores->credentials();
  if (!credentials || !credentials->Remember(kPasswordAccount, password)) {
    engine::LogInfo("login: no credential store answered; the password is not remembered");
  }
}

void ForgetStoredPassword(engine::World& world) {
  const ShellStores* stores = ShellStores::Of(world);
  if (auto* credentials = stores ? stores->credentials() : nullptr) {
    credentials->Forget(kPasswordAccount);
  }
}

}  // namespace kestrom
