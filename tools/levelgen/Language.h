// The two languages of the level files; Persian reads right to left, English left to right.
#pragma once

namespace content {

enum class Language { Persian, English };

}  // namespace content
