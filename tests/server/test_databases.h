// Databases for the store tests: a fresh SQLite file, or a fresh schema of the PostgreSQL
// server that TARVIX_TEST_PG names (tools/pg_throwaway.sh starts one). Each test gets its own,
// so tests may run in parallel.
#pragma once

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/device.h"
#include "engine/util/temporary_folder.h"
#include "server/src/sql.h"

namespace tarvix::testing {

inline const char* PostgresUnderTest() {
  const char* text = std::getenv("TARVIX_TEST_PG");
  return text && *text ? text : nullptr;
}

// The connection string with a search path of a schema made for this test.
inline std::string FreshPostgresSchema() {
  const std::string base = PostgresUnderTest();
  std::string schema = "test_" + engine::NewGuid().substr(0, 8);
  server::OpenPostgres(base)->ExecuteScript("CREATE SCHEMA " + schema);
  if (base.rfind("postgres", 0) == 0)
    return base + (base.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
  return base + " options='-csearch_path=" + schema + "'";
}

// "sqlite" or "postgres"; skips the test when that database is not available.
inline std::string DatabaseFor(const std::string& backend, const engine::TemporaryFolder& folder) {
  if (backend == "sqlite") return "sqlite:" + (folder.Path() / "store.sqlite3").string();
  if (!PostgresUnderTest()) return {};
  return FreshPostgresSchema();
}

#define TARVIX_SKIP_WITHOUT(database) \
  if ((database).empty()) GTEST_SKIP() << "set TARVIX_TEST_PG to run the PostgreSQL store tests"

}  // namespace tarvix::testing
