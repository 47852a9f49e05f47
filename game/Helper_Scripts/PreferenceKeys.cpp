/*
 * Assembles the key names that carry a number and picks the status key of a language. The template
 * arguments fix store and type, which Prefs then uses to choose the accessor.
 */
#include "Helper_Scripts/PreferenceKeys.h"

namespace tarvix::keys {
namespace {

// The key owns its name as a std::string, since a view of the text joined here would dangle after
// the return.
template <Store S, class T>
BuiltKey<S, T> Build(PreferencePrefixes member, std::string_view separator, int number, T defaultValue = T{}) {
  return {std::string(ToString(member)) + std::string(separator) + std::to_string(number), defaultValue};
}

}  // namespace

BuiltKey<Store::Secure, bool> OnlineCharacter(int characterIndex) {
  return Build<Store::Secure, bool>(PreferencePrefixes::OnlineCharacter, "", characterIndex);
}

BuiltKey<Store::Secure, bool> StickerPack(int packIndex) {
  return Build<Store::Secure, bool>(PreferencePrefixes::StickerPack, "", packIndex);
}

BuiltKey<Store::Secure, bool> PrizeClaimed(int presentId) {
  return Build<Store::Secure, bool>(PreferencePrefixes::PrizeClaimed, "_", presentId);
}

BuiltKey<Store::Plain, int> Presents(int presentId) {
  return Build<Store::Plain, int>(PreferencePrefixes::Presents, "_", presentId);
}

// Every value other than Lang::En gets the Fa key.
SecureKey<std::string_view> CookieLevelStatus(Lang lang) {
  return lang == Lang::En ? cookieEnLevelStatus : cookieFaLevelStatus;
}

}  // namespace tarvix::keys
