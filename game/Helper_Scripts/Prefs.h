// Reading and writing the keys of PreferenceKeys.h in their own store.
//   int episode = Prefs::Get(keys::currentEpisode);
//   Prefs::Set(keys::PrizeClaimed(presentId), true);
#pragma once

#include <string>

#include "Helper_Scripts/PreferenceKeys.h"
#include "engine/storage/preferences.h"

namespace tarvix {

class Prefs {
 public:
  // The stored value, or the key's default when it is missing (or unreadable).
  template <Store S, class T, class N>
  static auto Get(const PreferenceKey<S, T, N>& key) {
    if constexpr (std::is_same_v<T, bool>) return engine::Preferences::Secure().GetBool(key.name, key.defaultValue);
    else if constexpr (std::is_same_v<T, int>) return S == Store::Plain ? engine::Preferences::Plain().GetInt(key.name, key.defaultValue)
                                                                         : engine::Preferences::Secure().GetInt(key.name, key.defaultValue);
    else return S == Store::Plain ? engine::Preferences::Plain().GetString(key.name, key.defaultValue)
                                  : engine::Preferences::Secure().GetString(key.name, key.defaultValue);
  }

  // Stores the value at once; false (and logged) when it could not be written.
  template <Store S, class T, class N, class V>
  static bool Set(const PreferenceKey<S, T, N>& key, const V& value) {
    if constexpr (std::is_same_v<T, bool>) return engine::Preferences::Secure().SetBool(key.name, value);
    else if constexpr (std::is_same_v<T, int>) return S == Store::Plain ? engine::Preferences::Plain().SetInt(key.name, value)
                                                                         : engine::Preferences::Secure().SetInt(key.name, value);
    else return S == Store::Plain ? engine::Preferences::Plain().SetString(key.name, value)
                                  : engine::Preferences::Secure().SetString(key.name, value);
  }

  // Whether a plain key is stored at all (the secure store does not tell).
  template <class T, class N>
  static bool Has(const PreferenceKey<Store::Plain, T, N>& key) { return engine::Preferences::Plain().HasKey(key.name); }

  static void DeleteAll() {  // both stores, as a reset of the game does
    engine::Preferences::Plain().DeleteAll();
    engine::Preferences::Secure().DeleteAll();
  }
};

}  // namespace tarvix
