#include "server/Database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace kestrom::server {

namespace {

// The accounts hold password hashes: the file is the owner's alone. SQLite gives its journal
// files the database file's mode, so making the file first (or narrowing an old one) covers them.
bool MakeOwnerOnly(const std::string& path) {
  if (path.empty() || path == ":memory:" || path.starts_with("file:")) return true;
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (fd < 0) return false;
  struct stat status {};
  bool ok = ::fstat(fd, &status) == 0;
  if (ok && (status.st_mode & (S_IRWXG | S_IRWXO)) != 0) ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

Database::Database(const std::string& path) {
  if (!MakeOwnerOnly(path)) {
    engine::LogError("server database {}: cannot be made readable by its owner alone", path);
    return;
  }
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
  if (sqlite3_open_v2(path.c_str(), &handle_, flags, nullptr) != SQLITE_OK) {
    engine::LogError("server database {}: cannot open: {}", path,
                     handle_ ? sqlite3_errmsg(handle_) : "out of memory");
    sqlite3_close(handle_);
    handle_ = nullptr;
    return;
  }
  sqlite3_extended_result_codes(handle_, 1);
  // Writers of the file are this process only; a locked file waits a little instead of failing.
  sqlite3_busy_timeout(handle_, 2000);
  Execute("PRAGMA foreign_keys = ON");
  // This process is the file's only user while it runs: holding the lock keeps SQLite from
  // locking, checking and re-reading the file around every statement (eight system calls of
  // each request), and a second server on the same file is turned away.
  if (path != ":memory:") Execute("PRAGMA locking_mode = EXCLUSIVE");
}

Database::~Database() {
  if (handle_) sqlite3_close_v2(handle_);
}

bool Database::Execute(const char* sql) {
  if (!handle_) return false;
  char* message = nullptr;
  if (sqlite3_exec(handle_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    engine::LogError("server database: \"{}\" failed: {}", sql, message ? message : "?");
    sqlite3_free(message);
    return false;
  }
  return true;
}

std::int64_t Database::LastInsertId() const {
  return handle_ ? sqlite3_last_insert_rowid(handle_) : 0;
}

int Database::Changes() const {
  return handle_ ? sqlite3_changes(handle_) : 0;
}

std::optional<std::string> Database::Damage() {
  Statement check(*this, "PRAGMA quick_check");
  std::string found;
  while (check.Step()) {
    const std::string line = check.Text(0);
    if (line == "ok") continue;
    if (!found.empty()) found += "; ";
    found += line;
  }
  if (check.failed()) {
    if (!found.empty()) found += "; ";
    found += handle_ ? sqlite3_errmsg(handle_) : "no database";
  }
  if (found.empty()) return std::nullopt;
  // One log line, of a readable length, however many pages are damaged.
  std::replace(found.begin(), found.end(), '\n', ' ');
  constexpr std::size_t kLongest = 400;
  if (found.size() > kLongest) found = found.substr(0, kLongest) + "...";
  return found;
}

int Database::SchemaVersion() {
  Statement read(*this, "PRAGMA user_version");
  return read.Step() ? static_cast<int>(read.Int(0)) : -1;
}

bool Database::SetSchemaVersion(int version) {
  // PRAGMA takes no bound parameters; the number is ours.
  const std::string sql = "PRAGMA user_version = " + std::to_string(version);
  return Execute(sql.c_str());
}

void Database::LogFailure(std::string_view what) const {
  engine::LogError("server database: {} failed: {}", what,
                   handle_ ? sqlite3_errmsg(handle_) : "no database");
}

Statement::Statement(Database& database, std::string_view sql) : database_(database) {
  if (!database.ok() ||
      sqlite3_prepare_v2(database.handle(), sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    database.LogFailure("preparing a statement");
    statement_ = nullptr;
    failed_ = true;
  }
}

Statement::~Statement() {
  sqlite3_finalize(statement_);
}

Statement& Statement::Bind(int index, std::int64_t value) {
  if (statement_ && sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) failed_ = true;
  return *this;
}

Statement& Statement::Bind(int index, std::string_view text) {
  if (statement_ && sqlite3_bind_text64(statement_, index, text.data(), text.size(),
                                        SQLITE_TRANSIENT, SQLITE_UTF8) != SQLITE_OK) {
    failed_ = true;
  }
  return *this;
}

Statement& Statement::BindNull(int index) {
  if (statement_ && sqlite3_bind_null(statement_, index) != SQLITE_OK) failed_ = true;
  return *this;
}

bool Statement::Step() {
  if (!statement_ || failed_) return false;
  const int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  if (result != SQLITE_DONE) {
    database_.LogFailure("a statement");
    failed_ = true;
  }
  return false;
}

bool Statement::Run() {
  Step();
  return !failed_;
}

void Statement::Reset() {
  if (statement_) {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  failed_ = statement_ == nullptr;
}

std::int64_t Statement::Int(int column) const {
  return statement_ ? sqlite3_column_int64(statement_, column) : 0;
}

std::string Statement::Text(int column) const {
  if (!statement_) return {};
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
  const int size = sqlite3_column_bytes(statement_, column);
  return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

bool Statement::IsNull(int column) const {
  return !statement_ || sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

bool Database::InTransaction() const {
  return handle_ != nullptr && sqlite3_get_autocommit(handle_) == 0;
}

Transaction::Transaction(Database& database) : database_(database) {
  active_ = database_.Execute("BEGIN IMMEDIATE");
}

// A write that failed for want of room (or an I/O error) has already rolled SQLite's
// transaction back; a second ROLLBACK would only log a bogus error over the real one.
Transaction::~Transaction() {
  if (active_ && database_.InTransaction()) database_.Execute("ROLLBACK");
}

bool Transaction::Commit() {
  if (!active_) return false;
  active_ = false;
  if (database_.Execute("COMMIT")) return true;
  if (database_.InTransaction()) database_.Execute("ROLLBACK");
  return false;
}

}  // namespace kestrom::server
