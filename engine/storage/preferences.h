// The game's two stores, opened on first use in the data folder ("preferences.json" and
// "secure-preferences.json"); the secure one is keyed by the "secureStoreKey" setting and the
// device id. Main thread only.
#pragma once

#include "engine/storage/plain_preferences.h"
#include "engine/storage/secure_preferences.h"

namespace engine {

class Preferences {
 public:
  static PlainPreferences& Plain();    // the plain store of the current data folder
  static SecurePreferences& Secure();  // the tamper-resistant store of the current data folder
  static void Flush();                 // returns once every change of both is on disk
  static void Close();                 // writes and forgets both; the next call reopens them (after SetDataFolder)
};

}  // namespace engine
