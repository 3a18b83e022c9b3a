#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "game/records/DateTime.h"
#include "game/records/ProtocolCodes.h"
#include "game/records/Robot.h"
#include "game/records/User.h"
#include "server/AccountStore.h"
#include "server/GameData.h"
#include "server/ServerClock.h"
#include "server/ServerSettings.h"

namespace kestrom::server {

// What a login hands back on Success: the account, its robot, the day's stage enemy issued to
// it, and when the day's enemies were renewed.
struct LoginOutcome {
  ReturnCode code = ReturnCode::Failed;
  int userId = 0;
  User user;
  Robot robot;
  Robot enemy;
  DateTime refreshTime;
};

// Registration and login on the store, each in one transaction. Every refusal (a taken name,
// an unknown name, a wrong password) is the same `Failed`, so a reply never tells which.
class Accounts {
 public:
  Accounts(AccountStore& store, const GameData& data, const ServerSettings& settings,
           const ServerClock& clock);

  // A user name holds 1 to 7 code points; a password is never empty.
  static bool ValidUsername(std::string_view username);
  static bool ValidPassword(std::string_view password);

  // A new account with the data set's starter kit.
  ReturnCode Register(std::string_view username, std::string_view password);
  LoginOutcome Login(std::string_view username, std::string_view password, float version);

  // The halves of a registration and a login around the password hash, so the hash can run
  // off the server's thread. A registration's name is checked before it is hashed.
  bool CanRegister(std::string_view username, std::string_view password);
  ReturnCode CreateAccount(std::string_view username, const std::string& hash);
  // The hash to check the password against: the account's, or the decoy for an unknown name.
  struct LoginCheck {
    std::optional<int> userId;
    std::string hash;
  };
  std::variant<ReturnCode, LoginCheck> BeginLogin(std::string_view username, float version);
  // Loads the account whose password matched and renews its day.
  LoginOutcome FinishLogin(int userId);
  bool NeedsUpdate(float version) const { return !(version >= settings_.minimumVersion); }

  bool UserExists(int userId);
  // What an unknown name's password is checked against.
  const std::string& decoyHash() const { return decoy_; }

  // Renews the day's stage battles when the calendar day has changed; the caller commits.
  bool RenewDay(User& user);

 private:
  AccountStore& store_;
  const GameData& data_;
  const ServerSettings& settings_;
  const ServerClock& clock_;
  // A hash of the configured cost that no password matches, checked for unknown names.
  std::string decoy_;
};

}  // namespace kestrom::server
