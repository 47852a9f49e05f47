// Checks the story file: episodes numbered 0, 1, 2, ... and every enumeration value known.
#pragma once

#include <string>
#include <vector>

#include "engine/json/record.h"
#include "tools/checkcontent/ContentCheck.h"

namespace content {

std::vector<Fault> CheckStory(const engine::Json& story, const std::string& file);

}  // namespace content
