// Leaving a screen by the back key takes two presses: the first shows a warning and sets the
// screen's `quitTrigger` for two seconds, a second press while it is set confirms.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace tarvix {

// True when `quitTrigger` is set; otherwise shows `warning` as a long toast, sets `quitTrigger`
// and clears it two seconds later on `owner`'s timers (`quitTrigger` is a member of `owner`).
bool ConfirmBackKey(engine::Component& owner, bool& quitTrigger, std::string_view warning);

// The gameplay screens' form: true when the back key was pressed this frame a second time within
// two seconds; the first press shows the edition's "press back again" warning.
bool BackKeyLeavesGameplay(engine::Component& owner, bool& quitTrigger);

// The main menu of the edition, loaded in the background when it is registered.
void LoadEditionMainMenu();

}  // namespace tarvix
