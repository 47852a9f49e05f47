// PostgreSQL through libpqxx; parameters travel as text beside the statement, never inside it.
#include <pqxx/pqxx>

#include "server/src/sql.h"

namespace tarvix::server {
namespace {

class PostgresConnection final : public SqlConnection {
 public:
  // The try block covers the member initialiser, where the connection is made; a try inside the
  // body could not catch that failure. Callers therefore see SqlError and no libpqxx type.
  explicit PostgresConnection(const std::string& connectionString) try : connection_(connectionString) {
  } catch (const std::exception& error) {
    throw SqlError(std::string("cannot connect to PostgreSQL: ") + error.what());
  }

  SqlDialect Dialect() const override { return SqlDialect::Postgres; }

  SqlRows Query(std::string_view sql, const SqlParams& params) override {
    // Sized once and never grown, because values holds pointers into these strings and a
    // reallocation could leave them dangling.
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);  // nullptr is SQL null
    for (size_t i = 0; i < params.size(); ++i) {
      if (const auto* number = std::get_if<int64_t>(&params[i].value)) texts[i] = std::to_string(*number);
      else if (const auto* text = std::get_if<std::string>(&params[i].value)) texts[i] = *text;
      else continue;
      values[i] = texts[i].c_str();
    }
    try {
      // An open transaction must carry the statement, since libpqxx allows one active transaction
      // object per connection. Without one, the nontransaction below lets the statement take
      // effect at once, with no commit.
      if (work_) return Convert(work_->exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(values)));
      pqxx::nontransaction once(connection_);
      return Convert(once.exec_params(std::string(sql), pqxx::prepare::make_dynamic_params(values)));
    } catch (const std::exception& error) {
      throw SqlError(error.what());
    }
  }

  // Runs the script in a transaction of its own, so it needs work_ to be empty; an exception
  // before the commit undoes the script.
  void ExecuteScript(std::string_view script) override {
    try {
      pqxx::work work(connection_);
      work.exec(std::string(script));
      work.commit();
    } catch (const std::exception& error) {
      throw SqlError(error.what());
    }
  }

  // Needs no transaction to be open: the new one is constructed before the old pointer is
  // released, and libpqxx refuses a second.
  void Begin() override { work_ = std::make_unique<pqxx::work>(connection_); }
  // Call only after Begin, as work_ is used without a check.
  void Commit() override {
    try {
      work_->commit();
    } catch (const std::exception& error) {
      // Drops the failed transaction so the connection can begin another. SqlTransaction's
      // destructor then still calls Rollback, which finds work_ empty and does nothing.
      work_.reset();
      throw SqlError(error.what());
    }
    work_.reset();
  }
  void Rollback() override {
    if (work_) work_->abort();
    work_.reset();
  }

 private:
  // Copies the cells into plain strings and keeps SQL null apart from an empty text, which
  // SqlRow::IsNull relies on.
  static SqlRows Convert(const pqxx::result& result) {
    SqlRows rows;
    rows.reserve(result.size());
    for (const auto& record : result) {
      SqlRow row;
      for (const auto& field : record)
        row.cells.emplace_back(field.is_null() ? std::nullopt : std::optional<std::string>(field.c_str()));
      rows.push_back(std::move(row));
    }
    return rows;
  }

  // Declared before work_ so that it is destroyed after it: a transaction must not outlive its
  // connection.
  pqxx::connection connection_;
  std::unique_ptr<pqxx::work> work_;  // the open transaction, if any
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& connectionString) {
  return std::make_unique<PostgresConnection>(connectionString);
}

}  // namespace tarvix::server
