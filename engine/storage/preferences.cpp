/*
 * Opens each store on first request and keeps both in one static, together with the folder they
 * belong to. Plain and Secure check the current data folder on every call, so a reference they
 * returned earlier dangles once the folder changes or Close runs.
 */
#include "engine/storage/preferences.h"

#include <memory>

#include "engine/util/data_folder.h"
#include "engine/util/device.h"
#include "engine/util/settings.h"

namespace engine {
namespace {

// The stores of the folder they were opened in; a change of data folder reopens them.
struct OpenStores {
  std::filesystem::path folder;
  std::unique_ptr<PlainPreferences> plain;
  std::unique_ptr<SecurePreferences> secure;
};

OpenStores& Stores() {
  static OpenStores stores;
  return stores;
}

OpenStores& StoresOfCurrentFolder() {
  OpenStores& stores = Stores();
  std::filesystem::path folder = DataFolder();
  // The assignment destroys the old stores, which first finish their queued writes into the old
  // folder.
  if (folder != stores.folder) stores = OpenStores{folder, nullptr, nullptr};
  return stores;
}

}  // namespace

PlainPreferences& Preferences::Plain() {
  OpenStores& stores = StoresOfCurrentFolder();
  if (!stores.plain) stores.plain = std::make_unique<PlainPreferences>(stores.folder / "preferences.json");
  return *stores.plain;
}

SecurePreferences& Preferences::Secure() {
  OpenStores& stores = StoresOfCurrentFolder();
  if (!stores.secure)
    stores.secure = std::make_unique<SecurePreferences>(stores.folder / "secure-preferences.json",
                                                        Settings::Get(setting::kSecureStoreKey), DeviceId());
  return *stores.secure;
}

void Preferences::Flush() {
  // Takes the stores as they are, without the folder check, so flushing neither opens a store nor
  // drops one.
  OpenStores& stores = Stores();
  if (stores.plain) stores.plain->Flush();
  if (stores.secure) stores.secure->Flush();
}

void Preferences::Close() { Stores() = OpenStores{}; }

}  // namespace engine
