/*
 * Sends the game's outgoing actions to the current platform's optional services. Each method that
 * needs a service fetches its pointer at the moment of the call and gives up without a message
 * when it is null, so no service is cached between calls. Package names and addresses are looked
 * up in the settings by key, while the SMS body and the escaping of a word come from ShareTexts.
 */
#include "social/IntentManager.h"

#include "Menu_Scripts/Edition.h"
#include "engine/platform/platform.h"
#include "engine/util/random.h"
#include "engine/util/settings.h"
#include "social/ShareTexts.h"

namespace tarvix {
namespace {

// The settings key of each network's app; the share sheet for the others.
std::string_view AppSetting(SocialNetworkType network) {
  switch (network) {
    case SocialNetworkType::Telegram: return "telegramAppPackage";
    case SocialNetworkType::Bazaar: return "storeAppPackage";
    // Line and Instagram land here just as None does, so a share aimed at them goes out with an
    // empty app.
    default: return {};
  }
}

}  // namespace

bool IntentManager::Share(const std::string& text, const std::string& subject, const std::string& chooserTitle,
                          const std::string& picturePath, SocialNetworkType network) {
  engine::Sharer* sharer = engine::CurrentPlatform().sharing.get();
  if (sharer == nullptr) return false;
  const std::string_view app = AppSetting(network);
  return sharer->Share({subject, text, chooserTitle, picturePath, app.empty() ? "" : engine::Settings::Get(app)});
}

bool IntentManager::Sms(std::string_view message, std::string_view url) {
  engine::Sharer* sharer = engine::CurrentPlatform().sharing.get();
  return sharer != nullptr && sharer->ComposeSms("", SmsBody(message, url));
}

bool IntentManager::OpenSetting(std::string_view setting) {
  const std::string address = engine::Settings::Get(setting);
  engine::UrlOpener* urls = engine::CurrentPlatform().urls.get();
  return !address.empty() && urls != nullptr && urls->Open(address);
}

std::string IntentManager::DictionaryAddress(std::string_view word) {
  // "?q=" is appended as it stands, so the setting has to hold an address without a query of its
  // own; the word "a b" adds "?q=a%20b".
  return engine::Settings::Get("dictionaryAddress") + "?q=" + UrlEscape(word);
}

bool IntentManager::FindWordMeaning(std::string_view word) {
  if (IsEnglishEdition()) return false;  // the dictionary is a Persian one
  engine::UrlOpener* urls = engine::CurrentPlatform().urls.get();
  return urls != nullptr && urls->Open(DictionaryAddress(word));
}

void IntentManager::ScheduleNotif(const std::string& title, const std::string& message, double secondsFromNow) {
  engine::Notifier* notifier = engine::CurrentPlatform().notifications.get();
  if (notifier == nullptr) return;
  // The id is drawn at random and not kept, so nothing here can refer to the notification again.
  notifier->Schedule({engine::Random::Range(0, 2147483647), title, message, secondsFromNow});
}

}  // namespace tarvix
