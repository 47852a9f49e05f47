// The back key on the single-player gameplay screens: the panel on top answers it first, and
// only a screen with no panel open counts presses towards leaving.
#pragma once

namespace tarvix {

class LevelSelectManager;

// True when an open panel took the press: the story episode is skipped, the guide's talk goes on,
// the wheel of chance is spun (its prize is always paid, never dropped by leaving), the coins
// offer, the all-levels-finished panel, the rating popup and the screen's level select close as their own
// buttons would.
bool PanelTakesBackKey(LevelSelectManager* levelSelect);

}  // namespace tarvix
