// Packaged text resources read whole by name: "Levels/cookie-levels-fa" is the file
// <content>/Levels/cookie-levels-fa.json. Names are relative paths of letters, digits, "_", "-",
// "." and "/"; anything else (an absolute path, "..") is refused.
#pragma once

#include <string>
#include <string_view>

#include "engine/util/outcome.h"

namespace engine {

class Resources {
 public:
  static Outcome<std::string> LoadText(std::string_view name);  // the file's text, or why it could not be read
};

}  // namespace engine
