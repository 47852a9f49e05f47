// SQLite: one connection per pool slot, statements prepared once and kept per connection.
#include <sqlite3.h>

#include <map>

#include "server/src/sql.h"

namespace tarvix::server {
namespace {

struct DatabaseClose {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalize {
  void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Database = std::unique_ptr<sqlite3, DatabaseClose>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalize>;

// "$1" becomes "?1": SQLite numbers its parameters that way.
std::string ToSqlitePlaceholders(std::string_view sql) {
  std::string out(sql);
  for (char& c : out)
    if (c == '$') c = '?';
  return out;
}

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::string& path) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) throw SqlError("cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    sqlite3_busy_timeout(db_.get(), 5000);
    // WAL with NORMAL sync keeps every committed transaction across a crash of the process.
    ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
  }

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

  SqlRows Query(std::string_view sql, const SqlParams& params) override {
    sqlite3_stmt* statement = Prepare(sql);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    for (size_t i = 0; i < params.size(); ++i) Bind(statement, static_cast<int>(i + 1), params[i]);
    SqlRows rows;
    for (;;) {
      const int rc = sqlite3_step(statement);
      if (rc == SQLITE_DONE) break;
      if (rc != SQLITE_ROW) {
        std::string message = sqlite3_errmsg(db_.get());
        sqlite3_reset(statement);
        throw SqlError(message);
      }
      SqlRow row;
      const int columns = sqlite3_column_count(statement);
      for (int c = 0; c < columns; ++c) {
        if (sqlite3_column_type(statement, c) == SQLITE_NULL) {
          row.cells.emplace_back(std::nullopt);
        } else {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, c));
          row.cells.emplace_back(std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, c))));
        }
      }
      rows.push_back(std::move(row));
    }
    sqlite3_reset(statement);
    return rows;
  }

  void ExecuteScript(std::string_view script) override {
    char* error = nullptr;
    if (sqlite3_exec(db_.get(), std::string(script).c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
      std::string message = error ? error : "unknown error";
      sqlite3_free(error);
      throw SqlError(message);
    }
  }

  // IMMEDIATE takes the write lock at once, so two writers wait instead of deadlocking.
  void Begin() override { ExecuteScript("BEGIN IMMEDIATE"); }
  void Commit() override { ExecuteScript("COMMIT"); }
  void Rollback() override { ExecuteScript("ROLLBACK"); }

 private:
  sqlite3_stmt* Prepare(std::string_view sql) {
    auto found = statements_.find(std::string(sql));
    if (found != statements_.end()) return found->second.get();
    sqlite3_stmt* raw = nullptr;
    const std::string text = ToSqlitePlaceholders(sql);
    if (sqlite3_prepare_v3(db_.get(), text.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) != SQLITE_OK)
      throw SqlError(std::string(sqlite3_errmsg(db_.get())) + " in: " + text);
    return statements_.emplace(std::string(sql), Statement(raw)).first->second.get();
  }

  void Bind(sqlite3_stmt* statement, int index, const SqlParam& param) {
    int rc = SQLITE_OK;
    if (const auto* number = std::get_if<int64_t>(&param.value))
      rc = sqlite3_bind_int64(statement, index, *number);
    else if (const auto* text = std::get_if<std::string>(&param.value))
      rc = sqlite3_bind_text(statement, index, text->data(), static_cast<int>(text->size()), SQLITE_TRANSIENT);
    else
      rc = sqlite3_bind_null(statement, index);
    if (rc != SQLITE_OK) throw SqlError(sqlite3_errmsg(db_.get()));
  }

  Database db_;  // destroyed last: statements are finalised before the database closes
  std::map<std::string, Statement, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path) { return std::make_unique<SqliteConnection>(path); }

}  // namespace tarvix::server
