#include "Menu_Scripts/Edition.h"

namespace tarvix {

bool IsEnglishEdition() { return false; }

}  // namespace tarvix
