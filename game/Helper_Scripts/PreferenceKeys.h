// Every key the game keeps on the device, each with its store, type and default, declared once.
// Read and write them through Prefs.h:  Prefs::Get(keys::currentEpisode), Prefs::Set(keys::isMute, true).
#pragma once

#include <string>
#include <string_view>
#include <type_traits>

#include "Helper_Scripts/EnumHelpers.h"

namespace tarvix {

enum class Store { Plain, Secure };

// A key of one store and one type. String keys have the type std::string_view.
template <Store S, class T, class Name = std::string_view>
struct PreferenceKey {
  static_assert(S == Store::Secure || !std::is_same_v<T, bool>, "the plain store keeps no booleans");
  static constexpr Store store = S;
  using Value = T;
  Name name;
  T defaultValue{};
};

template <class T>
using PlainKey = PreferenceKey<Store::Plain, T>;
template <class T>
using SecureKey = PreferenceKey<Store::Secure, T>;
// A key whose name is built at run time from a number.
template <Store S, class T>
using BuiltKey = PreferenceKey<S, T, std::string>;

namespace keys {

// Keys given as literals
inline constexpr SecureKey<std::string_view> player{"player"};                // Player JSON
inline constexpr SecureKey<std::string_view> playerExtra{"playerExtra"};      // PlayerExtra JSON
inline constexpr SecureKey<std::string_view> playerUnreadable{"playerUnreadable"};  // a "player" text that did not parse, kept
inline constexpr SecureKey<bool> isMute{"isMute", false};                     // all sound off
inline constexpr SecureKey<std::string_view> cookieFaLevelStatus{"cookieFaLevelStatus"};  // {"level": all key answers found}
inline constexpr SecureKey<std::string_view> cookieEnLevelStatus{"cookieEnLevelStatus"};
inline constexpr PlainKey<std::string_view> UserExists{"UserExists"};          // first start's date; only its presence counts
inline constexpr PlainKey<std::string_view> isDonutLevelsCombined{"isDonutLevelsCombined"};  // "done" after the donut merge
inline constexpr PlainKey<std::string_view> isDonutLevelsCombinedAlerted{"isDonutLevelsCombinedAlerted"};  // "done" once told
inline constexpr PlainKey<int> currentEpisode{"currentEpisode", 0};           // story episodes finished
inline constexpr PlainKey<std::string_view> tutorialstate{"tutorialstate"};   // "welcomeFinished", "FinishedMenu", "promptShop"
inline constexpr PlainKey<std::string_view> levelTutorialState{"levelTutorialState"};  // "firstLevel6"
inline constexpr PlainKey<std::string_view> cafeBazaarComment{"cafeBazaarComment"};    // "true" once the player went to rate
inline constexpr PlainKey<std::string_view> savedDiscovered{"savedDiscovered"};        // frontier level's revealed cells "3,7"
inline constexpr SecureKey<std::string_view> usedKeyAnswers{"usedKeyAnswers"};          // JSON array of words found
inline constexpr SecureKey<std::string_view> lastLevelDummyAnswers{"lastLevelDummyAnswers"};  // JSON array of extra words
inline constexpr PlainKey<int> dummyAnswerCounter{"dummyAnswerCounter", 0};    // extra words toward the next cup prize
inline constexpr PlainKey<std::string_view> firstTimeDummy{"firstTimeDummy"};  // "done" once an extra word was found
inline constexpr PlainKey<std::string_view> firstTimeDummyTold{"firstTimeDummyTold"};  // "done" once the extra-word step showed
inline constexpr PlainKey<std::string_view> LastSpideyTimeNew{"LastSpideyTimeNew"};  // daily prize claimed (TimeManager form)

// Keys named by the members of PreferencePrefixes
template <Store S, class T>
constexpr PreferenceKey<S, T> Named(PreferencePrefixes member, T defaultValue = T{}) {
  return {ToString(member), defaultValue};
}
inline constexpr auto IsTelegramJoinedClaimed = Named<Store::Secure, bool>(PreferencePrefixes::IsTelegramJoinedClaimed);
inline constexpr auto IsVarendoModernClaimed = Named<Store::Secure, bool>(PreferencePrefixes::IsVarendoModernClaimed);
inline constexpr auto IsMelodrixClaimed = Named<Store::Secure, bool>(PreferencePrefixes::IsMelodrixClaimed);
inline constexpr auto AccountRecovered = Named<Store::Secure, bool>(PreferencePrefixes::AccountRecovered);
inline constexpr auto ClientCode = Named<Store::Secure, std::string_view>(PreferencePrefixes::ClientCode);
inline constexpr auto CupPrizeClaimedCount = Named<Store::Plain, int>(PreferencePrefixes::CupPrizeClaimedCount);
inline constexpr auto OnlineRecords = Named<Store::Secure, std::string_view>(PreferencePrefixes::OnlineRecords);  // JSON array of integers
inline constexpr auto CoinCountChecked = Named<Store::Secure, bool>(PreferencePrefixes::CoinCountChecked);
inline constexpr auto OnlinePlayCount = Named<Store::Secure, int>(PreferencePrefixes::OnlinePlayCount);
inline constexpr auto OnlineWheelOfChanceTut2 = Named<Store::Secure, bool>(PreferencePrefixes::OnlineWheelOfChanceTut2);
inline constexpr auto Hl = Named<Store::Secure, bool>(PreferencePrefixes::Hl);
inline constexpr auto OnlineTutorialAvailable = Named<Store::Secure, bool>(PreferencePrefixes::OnlineTutorialAvailable, true);
inline constexpr auto IsInstaJoinedClaimed = Named<Store::Secure, bool>(PreferencePrefixes::IsInstaJoinedClaimed);

// Keys built from a number: the name and the number joined directly, or with "_".
BuiltKey<Store::Secure, bool> OnlineCharacter(int characterIndex);  // "OnlineCharacter3"
BuiltKey<Store::Secure, bool> StickerPack(int packIndex);           // "StickerPack2"
BuiltKey<Store::Secure, bool> PrizeClaimed(int presentId);          // "PrizeClaimed_17"
BuiltKey<Store::Plain, int> Presents(int presentId);                // "Presents_17"

// The word-connect level status of one language: "cookieFaLevelStatus" with "Fa" replaced by "Fa" or "En".
SecureKey<std::string_view> CookieLevelStatus(Lang lang);

}  // namespace keys
}  // namespace tarvix
