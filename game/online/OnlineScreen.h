// Builds the online area's scene "OnlineGameplay": the match-type, character, versus,
// before/after and match screens under one screen switcher, with the area's popups.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace tarvix {

inline constexpr char kOnlineGameplayScene[] = "OnlineGameplay";

void BuildOnlineGameplay(engine::Node& root);

// Each screen of the area, built under `area` (the screens start hidden).
engine::Node& BuildMatchTypeScreen(engine::Node& area);
engine::Node& BuildCharacterSelectScreen(engine::Node& area);
engine::Node& BuildOpponentFinderScreen(engine::Node& area);
engine::Node& BuildBeforeAfterScreen(engine::Node& area);
engine::Node& BuildMatchScreen(engine::Node& area);
// A spinner over `text`, on a dimmed screen when `dimmed`; hidden at first.
engine::Node& WaitingOverlay(engine::Node& parent, std::string name, std::string_view text, bool dimmed);
// The before/after screen's sticker bar and the layer its stickers fly in.
engine::Node& BuildStickerBar(engine::Node& screen);
// The area's popups: descriptions, no connection, congratulation.
void BuildOnlinePopups(engine::Node& canvas);

}  // namespace tarvix
