#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kestrom::server {

class Database;

// One prepared statement. Values are always bound, never spliced into the SQL text, so nothing
// from outside changes what a statement does.
class Statement {
 public:
  Statement(Database& database, std::string_view sql);
  ~Statement();
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // Parameters count from 1, as SQLite's do.
  Statement& Bind(int index, std::int64_t value);
  Statement& Bind(int index, std::string_view text);
  Statement& BindNull(int index);

  // True while a row is there to read; false at the end or on an error (see `failed`).
  bool Step();
  // Runs a statement that returns no rows; false on an error.
  bool Run();
  void Reset();

  std::int64_t Int(int column) const;
  std::string Text(int column) const;
  bool IsNull(int column) const;
  bool failed() const { return failed_; }

 private:
  Database& database_;
  sqlite3_stmt* statement_ = nullptr;
  bool failed_ = false;
};

// The server's SQLite file (or ":memory:" in tests). Every failure is a log line; nothing throws.
class Database {
 public:
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  bool ok() const { return handle_ != nullptr; }
  sqlite3* handle() const { return handle_; }
  // Runs fixed SQL of our own (schema, transactions), never text from outside.
  bool Execute(const char* sql);
  std::int64_t LastInsertId() const;
  // Changed rows of the last statement.
  int Changes() const;

  // What SQLite's quick check finds wrong with the file; none when it is sound.
  std::optional<std::string> Damage();
  // Whether a transaction is open (SQLite ends one by itself when a write fails for room).
  bool InTransaction() const;

  // PRAGMA user_version.
  int SchemaVersion();
  bool SetSchemaVersion(int version);

  void LogFailure(std::string_view what) const;

 private:
  sqlite3* handle_ = nullptr;
};

// One operation's transaction: committed by `Commit`, rolled back otherwise, so an operation that
// is refused half way changes nothing.
class Transaction {
 public:
  explicit Transaction(Database& database);
  ~Transaction();
  Transaction(const Transaction&) = delete;
  Transaction& operator=(const Transaction&) = delete;

  bool active() const { return active_; }
  bool Commit();

 private:
  Database& database_;
  bool active_ = false;
};

}  // namespace kestrom::server
