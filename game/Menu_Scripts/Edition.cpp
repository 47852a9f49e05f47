/*
 * Reads the flag from the shared initial data on each call and caches nothing.
 */
#include "Menu_Scripts/Edition.h"

#include "WebService_Scripts/WebServices/InitialDataWebServices.h"

namespace tarvix {

bool IsEnglishEdition() { return InitialDataWebServices::result.isEng; }

}  // namespace tarvix
