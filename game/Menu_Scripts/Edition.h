// Which edition the stored initial data asks for.
#pragma once

namespace tarvix {

// True when the server's initial data is marked English-only (isEng).
bool IsEnglishEdition();

}  // namespace tarvix
