// What a player is told when a hint costs more coins than they have.
#pragma once

namespace tarvix {

// Plays the fail cue and names the hint's price: in the screen's coins offer, which leads to the
// shop, or else in a toast.
void TellTooFewCoinsFor(int hintCost);

}  // namespace tarvix
