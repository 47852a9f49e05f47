// Versioned schema: each migration runs once, in order, recorded in schema_version.
#pragma once

#include "server/src/sql.h"

namespace tarvix::server {

int LatestSchemaVersion();
void Migrate(SqlConnection& connection);  // brings the schema up to LatestSchemaVersion()

}  // namespace tarvix::server
