// A narrow SQL connection that the store runs on: SQLite or PostgreSQL.
//
// Statements are written once with $1, $2 ... placeholders and always take their values as bound
// parameters, never spliced into the text. Result cells come back as text (or null).
#pragma once

#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tarvix::server {

enum class SqlDialect { Sqlite, Postgres };

// One bound parameter: null, an integer or a text.
struct SqlParam {
  std::variant<std::monostate, int64_t, std::string> value;
  SqlParam(std::nullptr_t) {}
  SqlParam(int64_t v) : value(v) {}
  SqlParam(int v) : value(int64_t{v}) {}
  SqlParam(std::string v) : value(std::move(v)) {}
  SqlParam(std::string_view v) : value(std::string(v)) {}
  SqlParam(const char* v) : value(std::string(v)) {}
};
using SqlParams = std::vector<SqlParam>;

struct SqlRow {
  std::vector<std::optional<std::string>> cells;

  bool IsNull(size_t i) const { return !cells.at(i).has_value(); }
  std::string Text(size_t i) const { return cells.at(i).value_or(""); }
  int64_t Int(size_t i) const {
    const std::string& text = cells.at(i).value_or("0");
    int64_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
  }
};
using SqlRows = std::vector<SqlRow>;

// Raised for a failing statement or a lost connection; the request then fails as a whole.
struct SqlError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class SqlConnection {
 public:
  virtual ~SqlConnection() = default;
  virtual SqlDialect Dialect() const = 0;
  virtual SqlRows Query(std::string_view sql, const SqlParams& params = {}) = 0;
  virtual void ExecuteScript(std::string_view script) = 0;  // schema changes, no parameters
  virtual void Begin() = 0;  // a write transaction; on SQLite, within one, a savepoint
  virtual void Commit() = 0;
  virtual void Rollback() = 0;
};

// Commits when Commit() is called, rolls back otherwise.
class SqlTransaction {
 public:
  explicit SqlTransaction(SqlConnection& connection) : connection_(connection) { connection_.Begin(); }
  SqlTransaction(const SqlTransaction&) = delete;
  SqlTransaction& operator=(const SqlTransaction&) = delete;
  ~SqlTransaction() {
    if (!done_) {
      try { connection_.Rollback(); } catch (...) {}
    }
  }
  void Commit() { connection_.Commit(); done_ = true; }

 private:
  SqlConnection& connection_;
  bool done_ = false;
};

std::unique_ptr<SqlConnection> OpenSqlite(const std::string& path);       // WAL, busy time-out
std::unique_ptr<SqlConnection> OpenPostgres(const std::string& connectionString);

}  // namespace tarvix::server
