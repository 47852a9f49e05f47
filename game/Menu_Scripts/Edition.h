// Which edition the game is in, as the server's initial data says.
#pragma once

#include <string_view>

namespace tarvix {

// True when the server's initial data is marked English-only (isEng).
bool IsEnglishEdition();
// True when the server's last answer named the English edition, even after the flag of the
// stored answer was cleared.
bool ServerNamesEnglishEdition();
// The hub to open: "MainMenuEnglish" for the English edition when it is built, else "MainMenu".
std::string_view EditionMainMenu();
// True on either hub.
bool IsMainMenuScene(std::string_view scene);

}  // namespace tarvix
