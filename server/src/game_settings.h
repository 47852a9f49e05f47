// The game's configuration: built-in defaults, then the config file's "game" object, then the
// values an operator set with `tarvix-server admin set` (kept in the store for every process).
#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "WebService_Scripts/Models/Result/InitialDataResults.h"

namespace tarvix::server {

class Store;

struct GameSettings {
  tarvix::OnlineConfig OnlineConfig;          // VipRemaining is computed from VipPeriodEnd
  int64_t VipPeriodEnd = 0;             // Unix seconds; 0: each VIP period ends with the week
  double MinVersion = 0;                // older clients get ForceUpdate
  bool IsEng = false;                   // the English edition flag
  std::vector<int> CookiePrize = {30, 60, 120};  // league currency of a win, by match type
  std::vector<int> WinCoins = {100, 250, 600};   // coin prize of a won normal match, and wheel base
  int ReferralCoins = 100;              // credited to an inviter per friend
  int ReferralDailyCap = 10;            // friends an inviter is credited for per UTC day
  int FreeLoginFailures = 4;            // failed logins in a row before a side of an account locks
  int LongestLoginLockout = 300;        // seconds; the lock doubles from 2 s up to this
  int MatchLevels = 5;                  // levels per match
  int MatchGrace = 90;                  // seconds allowed beyond the match for countdown and network
  int FirstMatchGrace = 900;            // the same for an account's first match, whose tutorial talks
  int RecordSlack = 5;                  // seconds a record may come before the match could have ended
  int ProbeFailuresPerMatch = 3;        // failed reachability probes a record may claim (0: no cap)
  int MatchRetentionDays = 28;          // finished and abandoned matches older than this are deleted
  int SignUpsPerSource = 60;            // sign-ups from one address per hour (0: no limit)
  int OpponentRequestsPerSource = 120;  // opponent requests from one address per minute (0: no limit)
  std::vector<std::string> GameWords = {"تارویکس", "کلمه", "پیروزی"};
  std::string CongratText = "تبریک! کلمه کامل شد";
  double LetterChance = 20;             // percent chance of a letter on a VIP wheel's first spin

  TARVIX_RECORD(GameSettings, OnlineConfig, VipPeriodEnd, MinVersion, IsEng, CookiePrize, WinCoins,
                ReferralCoins, ReferralDailyCap, FreeLoginFailures,
                LongestLoginLockout, MatchLevels, MatchGrace, FirstMatchGrace, RecordSlack, ProbeFailuresPerMatch, MatchRetentionDays, SignUpsPerSource, OpponentRequestsPerSource, GameWords, CongratText, LetterChance)
};

GameSettings DefaultGameSettings();

// Applies `overrides` (name -> JSON text; a dotted name such as "OnlineConfig.GameTime" reaches
// inside) on top of `base`. Throws std::invalid_argument naming the setting that does not fit.
GameSettings ApplySettings(const engine::Json& base, const std::map<std::string, std::string>& overrides);

// The settings and presents as the store holds them, re-read at most every `ttlSeconds`, so
// an operator's change reaches every process within that time.
class SettingsCache {
 public:
  struct Snapshot {
    GameSettings settings;
    std::vector<ClientPresent> presents;
  };

  SettingsCache(Store& store, engine::Json fileSettings, double ttlSeconds);
  std::shared_ptr<const Snapshot> Current(double now);

 private:
  std::shared_ptr<const Snapshot> Published();  // null before the first read

  Store& store_;
  engine::Json fileSettings_;
  double ttl_;
  std::mutex refreshing_;                 // one thread re-reads at a time
  std::mutex publishing_;                 // guards snapshot_ with its generation
  std::shared_ptr<const Snapshot> snapshot_;
  std::atomic<uint64_t> generation_{0};   // of snapshot_; 0: none yet; never repeats in a process
  std::atomic<double> loadedAt_{0};
};

}  // namespace tarvix::server
