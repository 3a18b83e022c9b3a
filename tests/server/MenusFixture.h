#pragma once

#include <gtest/gtest.h>

#include <string>

#include "ClientServerFixture.h"
#include "engine/ui/UILabel.h"
#include "game/net/Request.h"

namespace kestrom::server {

// The client and the local server with a player signed in, for the menus' requests.
class MenusTest : public ClientServerTest {
 protected:
  // Registers and logs `name` in, then sets the account's money and refresh count on the server
  // and in the client's copy alike.
  bool SignIn(const std::string& name, int gold = 0, int gems = 0, int refreshTimes = 0) {
    if (!RegisterAndLogin(name, "pw")) return false;
    userId = players->user->ID;
    auto user = store.LoadUser(userId);
    if (!user) return false;
    user->Gold = gold;
    user->Gem = gems;
    user->RefreshTimes = refreshTimes;
    user->IsInTutorial = false;
    if (!store.SaveUser(*user)) return false;
    players->user->Gold = gold;
    players->user->Gem = gems;
    players->user->RefreshTimes = refreshTimes;
    players->user->IsInTutorial = false;
    return true;
  }

  // The request's DefaultRequest; true once its reply has been handled (the overlay is off again
  // and the server saw one more request). False when nothing was sent.
  bool Send(Request& request) {
    const std::size_t before = server.arrivals().size();
    request.DefaultRequest();
    if (!SettleUntil([&] { return server.arrivals().size() > before; })) return false;
    return SettleUntil([&] { return !Shown(shell->UI_Loading); });
  }

  // Sends nothing: no overlay, and the server sees no request for a while.
  bool SendsNothing(Request& request) {
    const std::size_t before = server.arrivals().size();
    request.DefaultRequest();
    const bool overlay = Shown(shell->UI_Loading);
    Advance(0.1);
    return !overlay && server.arrivals().size() == before;
  }

 public:
  // Types into an input field (public, for the tables of request fills).
  void TypeText(const engine::ObjectHandle& input, const std::string& text) { Type(input, text); }
  // The arena screen open for a frame, so the fight request on it has started.
  void OpenArena() {
    shell->EnterUIArena();
    world->Frame(0.0);
  }

 protected:
  const Arrival& LastArrival() const { return server.arrivals().back(); }
  std::optional<int> SentInt(ParameterCode code) const {
    const auto value = LastArrival().parameters.GetInt(static_cast<std::uint8_t>(code));
    if (!value) return std::nullopt;
    return static_cast<int>(*value);
  }

  std::string LabelText(const engine::ObjectHandle& holder) const {
    const engine::Object* o = holder.get();
    const auto* label = o ? o->GetComponent<engine::ui::UILabel>() : nullptr;
    return label ? label->text() : std::string();
  }

  User ServerUser() { return store.LoadUser(userId).value_or(User{}); }

  void Fail(OperationCode operation, std::int16_t code) {
    Fault fault;
    fault.kind = FaultKind::OtherReturnCode;
    fault.returnCode = code;
    server.faults().Add(operation, fault);
  }

  template <typename T>
  T& Find() {
    T* found = world->FindComponent<T>();
    EXPECT_TRUE(found) << "the main scene has no " << typeid(T).name();
    return *found;
  }

  int userId = 0;
};

}  // namespace kestrom::server
