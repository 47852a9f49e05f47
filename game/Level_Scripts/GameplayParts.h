// The parts every single-player gameplay screen builds alike: the coin box, the praise picture,
// the rating popup and the result popup wired to the screen's music, next level and way home.
#pragma once

#include <functional>

#include "Level_Scripts/CoinBoxScript.h"
#include "Level_Scripts/LevelFinishPopup.h"
#include "engine/audio/audio.h"
#include "engine/scene/node.h"

namespace tarvix {

class SharedCookieScripts;

CoinBoxScript& BuildCoinBox(engine::Node& canvas, float topBarY);
void BuildPraise(engine::Node& canvas);
void BuildRatePopup(engine::Node& canvas, SharedCookieScripts& shared);
// The popup over everything but the level select panel and the story; `recordLevel` is its only
// hook left for the screen to fill.
LevelFinishPopup& BuildResultPopup(engine::Node& canvas, SharedCookieScripts& shared, engine::AudioSource* music,
                                   std::function<void()> nextLevel, std::function<void()> home);

}  // namespace tarvix
