// Leaving a screen by the back key takes two presses: the first shows a warning and sets the
// screen's `quitTrigger` for two seconds, a second press while it is set confirms.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarvix {

// True when `quitTrigger` is set; otherwise shows `warning` as a long toast, sets `quitTrigger`
// and clears it two seconds later on `owner`'s timers (`quitTrigger` is a member of `owner`).
bool ConfirmBackKey(engine::Component& owner, bool& quitTrigger, std::string_view warning);

}  // namespace tarvix
