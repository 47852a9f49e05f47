// Outside JSON can hold numbers that no field of a record can take: converting a floating-point
// number beyond the range of an int is undefined behaviour, so such documents are refused
// before they are read into records.
#pragma once

#include "engine/json/record.h"

namespace tarvix::server {

// True when every floating-point number in the document is finite and within ±2^31.
// Walks without recursion, so deep nesting is safe.
bool NumbersFitRecords(const engine::Json& document);

}  // namespace tarvix::server
