// Settings: content/settings.json, each value overridable by the environment variable
// TARVIX_<NAME IN UPPER SNAKE CASE> (serverAddress -> TARVIX_SERVER_ADDRESS).
#pragma once

#include <string>
#include <string_view>

namespace engine {

namespace setting {
inline constexpr std::string_view kServerAddress = "serverAddress";        // base address of the game server
inline constexpr std::string_view kStorePage = "storePage";                // the game's store entry
inline constexpr std::string_view kStoreRatingPage = "storeRatingPage";    // the store's rating page
inline constexpr std::string_view kStoreAppPackage = "storeAppPackage";    // the store app that opens those pages
inline constexpr std::string_view kTelegramPage = "telegramPage";
inline constexpr std::string_view kInstagramPage = "instagramPage";
inline constexpr std::string_view kFirstPartnerAppPage = "firstPartnerAppPage";
inline constexpr std::string_view kSecondPartnerAppPage = "secondPartnerAppPage";
inline constexpr std::string_view kDictionaryAddress = "dictionaryAddress";  // online dictionary search; "?q=" + word follow
inline constexpr std::string_view kShareDownloadLink = "shareDownloadLink";  // download link in share texts
inline constexpr std::string_view kAdUnit = "adUnit";                       // rewarded-video ad unit
inline constexpr std::string_view kSecureStoreKey = "secureStoreKey";       // key material of the secure store
inline constexpr std::string_view kDeveloperKeys = "developerKeys";         // "true": the main menu's Q gives 1,000 coins
}  // namespace setting

class Settings {
 public:
  static std::string Get(std::string_view name);     // environment, then settings.json, then ""
  static std::string EnvironmentName(std::string_view name);  // "serverAddress" -> "TARVIX_SERVER_ADDRESS"
  static void Reload();                              // reads settings.json again (after the content folder changes)
};

}  // namespace engine
