// Request bodies parsed into the records' JSON type without its cost per member: the insertion-
// ordered object looks up every new key among all the earlier ones, which makes an object with
// many keys quadratic.
#pragma once

#include <string_view>

#include "engine/json/record.h"

namespace tarvix::server {

// The body as JSON, members in the order sent; a repeated key keeps its first place and its last
// value, as the ordered parser does. Throws engine::Json::exception when it is not JSON.
engine::Json ParseRequestJson(std::string_view body);

}  // namespace tarvix::server
