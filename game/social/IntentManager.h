// The game's ways out through the platform: the share sheet, an SMS, a share aimed at
// Telegram, the store's rating page, the dictionary and local notifications. Every address
// comes from the settings.
#pragma once

#include <string>
#include <string_view>

namespace tarvix {

enum class SocialNetworkType { None = 0, Telegram = 1, Line = 2, Instagram = 3, Bazaar = 4 };

class IntentManager {
 public:
  // A text, with an optional PNG, to the share sheet or straight to one network's app.
  static bool Share(const std::string& text, const std::string& subject, const std::string& chooserTitle,
                    const std::string& picturePath = {}, SocialNetworkType network = SocialNetworkType::None);
  static bool Sms(std::string_view message, std::string_view url = {});
  static bool OpenSetting(std::string_view setting);  // the address a setting names
  static std::string DictionaryAddress(std::string_view word);  // the search address, "?q=" and the word escaped
  static bool FindWordMeaning(std::string_view word);
  static void ScheduleNotif(const std::string& title, const std::string& message, double secondsFromNow);
};

}  // namespace tarvix
