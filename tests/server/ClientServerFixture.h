#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ServerFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneManager.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/link/LinkKeys.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Device.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UIInput.h"
#include "game/battle/PlayerManager.h"
#include "game/net/LoginRequest.h"
#include "game/net/ReconnectRequest.h"
#include "game/net/RegisterRequest.h"
#include "game/net/ServerEngine.h"
#include "game/net/ServerLink.h"
#include "game/shell/ShellStores.h"
#include "game/shell/UILoginPanel.h"
#include "game/shell/UIManager.h"
#include "game/shell/UIRegisterPanel.h"
#include "server/LocalServer.h"

namespace kestrom::server {

// The real main scene as the client, and the local server on an ephemeral loopback port, in
// one process and pumped from this one thread. The server's clock is the client's game time,
// so a held reply and the response watchdog count the same seconds.
class ClientServerTest : public ::testing::Test {
 protected:
  ClientServerTest()
      : store(":memory:"),
        server(engine::link::GenerateKeyPair(), store, TestGameData(), TestSettings(),
               ServerClock{[this] { return world ? world->time().now() : 0.0; },
                           [this] { return date; }}) {
    EXPECT_TRUE(server.Listen(0));
    server.Record(true);
    world = std::make_unique<engine::World>(7);
    engine::World& w = *world;
    device = &w.AddService<engine::HeadlessDevice>();
    engine::PhysicsWorld::Of(w);
    const std::filesystem::path data = KESTROM_DATA_DIR;
    auto& resources = w.AddService<engine::Resources>(w, data / "templates");
    w.AddService<engine::ui::Localization>(w).LoadFolder(data / "locale");
    ServerEndpoints endpoints;
    endpoints.local = engine::link::Endpoint{"127.0.0.1", server.port()};
    endpoints.localKey = server.publicKey();
    w.AddService<ServerLink>(endpoints, LinkSettings());
    // The remembered login: a settings file of this test and a credential store in memory.
    settingsFile = std::filesystem::temp_directory_path() /
                   ("kestrom-client-" + std::to_string(getpid())) / "settings.json";
    std::filesystem::remove_all(settingsFile.parent_path());
    auto settings = std::make_unique<engine::store::SettingsStore>(settingsFile);
    // A player who has chosen Chinese before; the first run's chooser has its own test.
    settings->SetInt("Language", 1);
    auto credentials = std::make_unique<engine::store::MemoryCredentialStore>();
    this->settings = settings.get();
    this->credentials = credentials.get();
    w.AddService<ShellStores>(std::move(settings), std::move(credentials));
    auto& scenes = w.AddService<engine::SceneManager>(w, data / "scenes", resources);
    EXPECT_TRUE(scenes.LoadScene("main"));
    shell = w.FindComponent<UIManager>();
    players = w.FindComponent<PlayerManager>();
    login = w.FindComponent<LoginRequest>();
    registration = w.FindComponent<RegisterRequest>();
    reconnect = w.FindComponent<ReconnectRequest>();
    loginPanel = w.FindComponent<UILoginPanel>();
    registerPanel = w.FindComponent<UIRegisterPanel>();
  }

  ~ClientServerTest() override {
    world.reset();
    std::filesystem::remove_all(settingsFile.parent_path());
  }

  static engine::link::LinkSettings LinkSettings() {
    engine::link::LinkSettings settings;
    settings.connectTimeout = std::chrono::milliseconds(1500);
    return settings;
  }

  engine::link::Peer* Peer() const { return ServerEngine::Peer(*world); }
  bool Connected() const { return Peer() && Peer()->state() == engine::link::PeerState::Connected; }

  // Frames without game time, each servicing both ends, until `done` holds; false after a
  // generous real-time limit (a safety net for a hang, not a timing check).
  bool SettleUntil(const std::function<bool()>& done) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
      world->Frame(0.0);
      server.Service();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
  }

  // Game time passes in 20 ms frames, both ends serviced each frame.
  void Advance(double seconds) {
    const int frames = static_cast<int>(seconds / 0.02 + 0.5);
    for (int i = 0; i < frames; ++i) {
      world->Frame(0.02);
      server.Service();
    }
  }

  bool Shown(const engine::ObjectHandle& screen) const {
    const engine::Object* o = screen.get();
    return o && o->activeSelf();
  }

  void Type(const engine::ObjectHandle& input, const std::string& text) {
    auto* field = input.get() ? input.get()->GetComponent<engine::ui::UIInput>() : nullptr;
    ASSERT_TRUE(field);
    field->SetValue(text);
  }

  std::size_t ArrivalsOf(OperationCode code) const {
    std::size_t n = 0;
    for (const Arrival& a : server.arrivals()) n += a.operationCode == static_cast<int>(code);
    return n;
  }

  // A login through the form, sent now; a queued fault applies to its reply.
  void SendLogin(const std::string& name) {
    Type(loginPanel->usernameIF, name);
    Type(loginPanel->passwordIF, "pw");
    loginPanel->OnLoginButton();
  }

  // Registers and logs in through the forms, as a player would.
  bool RegisterAndLogin(const std::string& name, const std::string& password) {
    if (!SettleUntil([&] { return Connected(); })) return false;
    Type(registerPanel->usernameIF, name);
    Type(registerPanel->passwordIF, password);
    Type(registerPanel->passwordCheck, password);
    registerPanel->OnRegisterButton();
    if (!SettleUntil([&] { return !Shown(shell->UI_Loading); })) return false;
    loginPanel->OnLoginButton();
    return SettleUntil([&] { return !Shown(shell->UI_Loading); }) && shell->isPeerHasUser;
  }

  DateTime date{2026, 3, 14, 9, 30, 0, 0};
  AccountStore store;
  LocalServer server;
  std::unique_ptr<engine::World> world;
  engine::HeadlessDevice* device = nullptr;
  std::filesystem::path settingsFile;
  engine::store::SettingsStore* settings = nullptr;
  engine::store::CredentialStore* credentials = nullptr;
  UIManager* shell = nullptr;
  PlayerManager* players = nullptr;
  LoginRequest* login = nullptr;
  RegisterRequest* registration = nullptr;
  ReconnectRequest* reconnect = nullptr;
  UILoginPanel* loginPanel = nullptr;
  UIRegisterPanel* registerPanel = nullptr;
};

}  // namespace kestrom::server
