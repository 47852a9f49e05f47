// PostgreSQL through libpqxx; parameters travel as text beside the statement, never inside it.
#include <pqxx/pqxx>

#include <algorithm>
#include <map>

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
    std::vector<std::string> texts(params.size());
    std::vector<const char*> values(params.size(), nullptr);  // nullptr is SQL null
    for (size_t i = 0; i < params.size(); ++i) {
      if (const auto* number = std::get_if<int64_t>(&params[i].value)) texts[i] = std::to_string(*number);
      else if (const auto* text = std::get_if<std::string>(&params[i].value)) texts[i] = *text;
      else continue;
      values[i] = texts[i].c_str();
    }
    try {
      const auto run = [&](pqxx::transaction_base& t) {
        const auto bound = pqxx::prepare::make_dynamic_params(values);
        if (const std::string* name = Prepared(sql)) return t.exec_prepared(*name, bound);
        return t.exec_params(std::string(sql), bound);
      };
      if (work_) return Convert(run(*work_));
      pqxx::nontransaction once(connection_);
      return Convert(run(once));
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
  // Statements are prepared once per connection, so a repeated one is not planned again on every
  // call (planning cost more than running most of the store's short statements). Statements other
  // than queries and row changes (SET, VACUUM) cannot be prepared and run as they are.
  const std::string* Prepared(std::string_view sql) {
    static constexpr std::string_view kPreparable[] = {"SELECT", "INSERT", "UPDATE", "DELETE", "WITH"};
    const auto start = sql.find_first_not_of(" \n\t(");
    if (start == std::string_view::npos ||
        std::none_of(std::begin(kPreparable), std::end(kPreparable),
                     [&](std::string_view word) { return sql.substr(start, word.size()) == word; }))
      return nullptr;
    auto found = prepared_.find(sql);
    if (found == prepared_.end()) {
      std::string name = "statement_" + std::to_string(prepared_.size());
      connection_.prepare(name, std::string(sql));
      found = prepared_.emplace(std::string(sql), std::move(name)).first;
    }
    return &found->second;
  }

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

  pqxx::connection connection_;
  std::unique_ptr<pqxx::work> work_;  // the open transaction, if any
  std::map<std::string, std::string, std::less<>> prepared_;  // statement text to its name
};

}  // namespace

std::unique_ptr<SqlConnection> OpenPostgres(const std::string& connectionString) {
  return std::make_unique<PostgresConnection>(connectionString);
}

}  // namespace tarvix::server
