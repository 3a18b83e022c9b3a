/*
 * Registers accounts and logs them in on top of AccountStore. Both paths are split around the slow
 * password hash: CanRegister and CreateAccount on one side, BeginLogin and FinishLogin on the
 * other, with Register and Login running the halves in one go. FinishLogin renews the day if
 * needed, issues the stage enemy and fills the outcome only after its commit.
 */
#include "server/Accounts.h"

#include "engine/core/Log.h"
#include "engine/ui/Utf8.h"

namespace kestrom::server {

namespace {

// Compares calendar days, not elapsed time: 23:59 and 00:01 two minutes later are different days.
bool SameDay(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

}  // namespace

// The decoy is hashed once here, at the configured cost, so construction takes as long as one
// password hash. The four arguments are kept by reference and must outlive this object.
Accounts::Accounts(AccountStore& store, const GameData& data, const ServerSettings& settings,
                   const ServerClock& clock)
    : store_(store),
      data_(data),
      settings_(settings),
      clock_(clock),
      decoy_(HashPassword("decoy", settings.passwordCost).value_or(std::string())) {}

bool Accounts::ValidUsername(std::string_view username) {
  // Counts code points, not bytes: seven two-byte letters take 14 bytes and still pass.
  const std::size_t count = engine::ui::utf8::CodePointCount(username);
  return count >= 1 && count <= 7;
}

bool Accounts::ValidPassword(std::string_view password) {
  return !password.empty();
}

bool Accounts::CanRegister(std::string_view username, std::string_view password) {
  return ValidUsername(username) && ValidPassword(password) && !store_.FindByName(username);
}

ReturnCode Accounts::Register(std::string_view username, std::string_view password) {
  // Hashing is the slow part; the name is checked first, and the transaction holds the file
  // only after the hash.
  if (!CanRegister(username, password)) return ReturnCode::Failed;
  const auto hash = HashPassword(password, settings_.passwordCost);
  if (!hash) return ReturnCode::Failed;
  return CreateAccount(username, *hash);
}

// Expects a name that passed CanRegister. The name may have been taken while the hash was
// computed, so the store looks it up again inside the transaction.
ReturnCode Accounts::CreateAccount(std::string_view username, const std::string& hash) {
  User initial;
  initial.EnemyTodayNum = 1;
  initial.IsInTutorial = data_.service.newAccounts.tutorial;
  // The login issues the first enemy; this only names it beforehand.
  if (const Robot* first = data_.EnemyOf(initial)) initial.RobotEnemyID = data_.EnemyId(*first);
  initial.AD = true;  // the day's adverts may be claimed
  const StarterKit& kit = data_.starter;
  Transaction transaction(store_.database());
  const auto userId = store_.CreateAccount(username, hash, initial, kit.robot, kit.bag, kit.items);
  // The refresh time is set with the account, so a login on the same day finds the day already
  // current and renews nothing.
  if (!userId || !store_.SaveRefreshTime(*userId, clock_.now()) || !transaction.Commit()) {
    return ReturnCode::Failed;
  }
  return ReturnCode::Success;
}

// Changes the caller's User as well as the rows, so the caller goes on with the renewed values. On
// false the User may already differ from the store and should be dropped with the transaction.
bool Accounts::RenewDay(User& user) {
  const DateTime now = clock_.now();
  const auto last = store_.LoadRefreshTime(user.ID);
  if (last && SameDay(*last, now)) return true;
  user.EnemyTodayNum = 1;
  user.AD = true;
  return store_.SaveRefreshTime(user.ID, now) && store_.SaveUser(user);
}

std::variant<ReturnCode, Accounts::LoginCheck> Accounts::BeginLogin(std::string_view username,
                                                                    float version) {
  // The version is judged before the store is read. NeedsUpdate negates a >= test, so a NaN
  // version also needs an update.
  if (NeedsUpdate(version)) return ReturnCode::NeedUpdate;
  const auto credentials = store_.FindByName(username);
  // An unknown name costs a hash check at the same cost, so timing does not tell names apart.
  if (!credentials) return LoginCheck{std::nullopt, decoy_};
  return LoginCheck{credentials->userId, credentials->passwordHash};
}

LoginOutcome Accounts::Login(std::string_view username, std::string_view password, float version) {
  auto begun = BeginLogin(username, version);
  if (auto* code = std::get_if<ReturnCode>(&begun)) {
    LoginOutcome refused;
    refused.code = *code;
    return refused;
  }
  const LoginCheck& check = std::get<LoginCheck>(begun);
  // Verified before userId is tested: putting that test first would skip the hash for unknown
  // names and undo the equal cost set up by BeginLogin.
  const bool matches = VerifyPassword(check.hash, password);
  if (!matches || !check.userId) return LoginOutcome{};
  return FinishLogin(*check.userId);
}

LoginOutcome Accounts::FinishLogin(int userId) {
  LoginOutcome outcome;
  Transaction transaction(store_.database());
  auto user = store_.LoadUser(userId);
  // Renewal comes before EnemyOf because it may set EnemyTodayNum back to 1, and the enemy is
  // chosen from the renewed account.
  if (!user || !RenewDay(*user)) return outcome;
  const Robot* enemy = data_.EnemyOf(*user);
  auto robot = store_.LoadRobot(user->ID);
  const auto refreshed = store_.LoadRefreshTime(user->ID);
  if (!enemy || !robot || !refreshed) return outcome;
  // The day's enemy is issued to this account.
  const int enemyId = data_.EnemyId(*enemy);
  // Saved only when the enemy differs, so a repeated login with the same enemy needs no further
  // write.
  if (user->RobotEnemyID != enemyId) {
    user->RobotEnemyID = enemyId;
    if (!store_.SaveUser(*user)) return outcome;
  }
  if (!transaction.Commit()) return outcome;

  outcome.code = ReturnCode::Success;
  outcome.userId = user->ID;
  outcome.user = *user;
  outcome.robot = *robot;
  outcome.robot.User = *user;
  outcome.enemy = *enemy;
  // The id and owner are set on the outcome's copy; the data set's own robot is shared and stays
  // unchanged.
  outcome.enemy.ID = enemyId;
  outcome.enemy.User = *user;
  outcome.refreshTime = *refreshed;
  return outcome;
}

bool Accounts::UserExists(int userId) {
  return store_.LoadUser(userId).has_value();
}

}  // namespace kestrom::server
