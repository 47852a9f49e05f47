// What a player is told when a hint costs more coins than they have.
#pragma once

namespace tarvix {

// Plays the fail cue and shows a toast naming the hint's price.
void TellTooFewCoinsFor(int hintCost);

}  // namespace tarvix
