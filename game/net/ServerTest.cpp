/*
 * Polls the keyboard service each frame and turns a button press into one send straight on the
 * peer, bypassing the Request classes and their operation check.
 */
#include "game/net/ServerTest.h"

#include <string>

#include "engine/core/ComponentDescriptor.h"
#include "engine/core/World.h"
#include "engine/link/ParameterDictionary.h"
#include "engine/ui/Keyboard.h"
#include "game/net/ServerEngine.h"

namespace kestrom {

namespace {

constexpr std::uint8_t kTestOperation = 1;
constexpr const char* kPrimaryButton = "mouse0";

}  // namespace

void ServerTest::Describe(engine::ComponentDescriptor<ServerTest>& d) {
  d.Field("sent", &ServerTest::sent);
}

KESTROM_REGISTER_COMPONENT(ServerTest);

void ServerTest::Update() {
  const auto* keys = world().GetService<engine::ui::Keyboard>();
  if (!keys || !keys->WentDown(kPrimaryButton)) return;
  engine::link::Peer* peer = ServerEngine::Peer(world());
  // A press without a peer is dropped: it is neither counted nor sent later.
  if (!peer) return;
  engine::link::ParameterDictionary parameters;
  parameters.Add(1, std::int32_t{100});
  parameters.Add(2, std::string("今天去玩密室"));
  peer->Send(kTestOperation, parameters);
  // Counts the call to Send, whose result is not looked at.
  ++sent;
}

}  // namespace kestrom
