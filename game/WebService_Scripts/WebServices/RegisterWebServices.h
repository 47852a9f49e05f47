// Account operations: the automatic guest sign-up, the rename to a chosen name, the login that
// brings an account's progress back, and an invitation code for an existing account. The
// answers are shown on the screen that started each operation.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Helper_Scripts/EnumHelpers.h"
#include "Helper_Scripts/Player.h"
#include "engine/net/http_client.h"

namespace tarvix {

class RegisterWebServices {
 public:
  // What follows a successful automatic sign-up.
  static inline AfterSignUpAction afterSignUpAction = AfterSignUpAction::InitialData;
  static inline bool isLeaderboard = false;  // the sign-up screen was opened by the leaderboard tab
  static inline bool isNormal = false;       // the sign-up screen was opened by the main menu at start
  // The leaderboard popup, opened after a rename that started on the leaderboard tab.
  static inline std::function<void()> openLeaderboard;

  static void AutoSignup();
  static void UpdateUser();   // renames the account to the sign-up screen's name and password
  static void Login();        // with the login screen's name and password
  static void VerifyReferralCode(const std::string& referralCode);

  // A user name that is neither empty nor a guest's ("User@...").
  static bool IsRegistered(const Player& player);
  static std::string NewGuestName();  // "User@" and a fresh GUID

  static void HandleSignUpAnswer(const std::optional<engine::HttpResponse>& response);
  static void HandleUpdateUserAnswer(const std::optional<engine::HttpResponse>& response, const std::string& userName,
                                     const std::string& password);
  static void HandleLoginAnswer(const std::optional<engine::HttpResponse>& response, const std::string& userName,
                                const std::string& password);
};

}  // namespace tarvix
