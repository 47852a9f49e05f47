// SQLite: one connection per pool slot, statements prepared once and kept per connection.
#include <sqlite3.h>

#include <map>
#include <mutex>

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

// SQLite lets one writer in at a time and makes the others sleep and retry, which under load
// costs far more than the write. Connections of one process to one file therefore queue for
// writing on a mutex; other processes still meet the busy time-out.
std::shared_ptr<std::mutex> WriteLockFor(const std::string& path) {
  static std::mutex registryMutex;
  static std::map<std::string, std::weak_ptr<std::mutex>> registry;
  std::lock_guard lock(registryMutex);
  auto& slot = registry[path];
  auto existing = slot.lock();
  if (!existing) slot = existing = std::make_shared<std::mutex>();
  return existing;
}

// SQLite counts its memory under one process-wide mutex on every allocation, which request
// threads reading at once queue on. Nothing here reads those counts, so they are turned off
// before the first connection (a library already started by someone else keeps them).
void ConfigureSqliteOnce() {
  static std::once_flag once;
  std::call_once(once, [] { sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0); });
}

// "$1" becomes "?1": SQLite numbers its parameters that way.
std::string ToSqlitePlaceholders(std::string_view sql) {
  std::string out(sql);
  for (char& c : out)
    if (c == '$') c = '?';
  return out;
}

class SqliteConnection final : public SqlConnection {
 public:
  explicit SqliteConnection(const std::string& path) : writeLock_(WriteLockFor(path)) {
    ConfigureSqliteOnce();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    db_.reset(raw);
    if (rc != SQLITE_OK) throw SqlError("cannot open " + path + ": " + (raw ? sqlite3_errmsg(raw) : "out of memory"));
    sqlite3_busy_timeout(db_.get(), 5000);
    // WAL with FULL sync: every commit is on the disk before it is answered, so it survives a
    // crash of the process and a power loss alike. Writes share their syncs (group_commit.h).
    // No memory-mapped reads: after any commit, SQLite unmaps the file on each connection's next
    // read, which under a stream of writes was hundreds of unmaps a second, each stalling every
    // thread of the process.
    ExecuteScript("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA foreign_keys=ON; "
                  "PRAGMA cache_size=-16000; PRAGMA mmap_size=0;");
  }

  SqlDialect Dialect() const override { return SqlDialect::Sqlite; }

  SqlRows Query(std::string_view sql, const SqlParams& params) override {
    sqlite3_stmt* statement = Prepare(sql);
    // A lone writing statement queues like a transaction does.
    std::unique_lock<std::mutex> writing;
    if (depth_ == 0 && !sqlite3_stmt_readonly(statement)) writing = std::unique_lock(*writeLock_);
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

  // IMMEDIATE takes SQLite's write lock at once, so two writers wait instead of deadlocking.
  // Inside a transaction, a savepoint.
  void Begin() override {
    if (depth_ > 0) {
      Query("SAVEPOINT nested", {});  // prepared once: a shared commit opens one per write
      ++depth_;
      return;
    }
    transactionLock_ = std::unique_lock(*writeLock_);
    try {
      ExecuteScript("BEGIN IMMEDIATE");
    } catch (...) {
      transactionLock_ = {};
      throw;
    }
    depth_ = 1;
  }
  void Commit() override {
    if (depth_ > 1) {
      Query("RELEASE nested", {});
      --depth_;  // only now: a savepoint that failed to release is still there to roll back
      return;
    }
    EndTransaction("COMMIT");
  }
  void Rollback() override {
    if (depth_ > 1) {
      --depth_;
      Query("ROLLBACK TO nested", {});
      Query("RELEASE nested", {});
      return;
    }
    EndTransaction("ROLLBACK");
  }

 private:
  sqlite3_stmt* Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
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

  void EndTransaction(const char* statement) {
    depth_ = 0;
    std::unique_lock<std::mutex> release = std::move(transactionLock_);
    ExecuteScript(statement);
  }

  std::shared_ptr<std::mutex> writeLock_;
  std::unique_lock<std::mutex> transactionLock_;
  int depth_ = 0;  // 1 in a transaction, more in its savepoints
  Database db_;  // destroyed after the statements: they are finalised before the database closes
  std::map<std::string, Statement, std::less<>> statements_;
};

}  // namespace

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path) { return std::make_unique<SqliteConnection>(path); }

}  // namespace tarvix::server
