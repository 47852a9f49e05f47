// SignUp, Login and UpdateUser.
#include <algorithm>
#include <ctime>

#include "WebService_Scripts/Models/Input/AccountInputs.h"
#include "WebService_Scripts/Models/Result/AccountResults.h"
#include "server/src/account_rules.h"
#include "server/src/handler_support.h"

namespace tarvix::server {
namespace {

// Renders Unix seconds as UTC, whatever the server's time zone: 0 gives "1970-01-01 00:00:00".
// gmtime_r fills the caller's own struct, so request threads don't share a buffer as they would
// with gmtime.
std::string DateTimeText(int64_t seconds) {
  const std::time_t time = static_cast<std::time_t>(seconds);
  std::tm parts{};
  gmtime_r(&time, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &parts);
  return text;
}

// Lock-out after the n-th failure in a row: none for the first few, then doubling to the longest.
int64_t LockoutSeconds(const GameSettings& settings, int failures) {
  // `failures` includes the attempt being judged: with 3 free failures, the third in a row still
  // costs nothing.
  if (failures <= settings.FreeLoginFailures) return 0;
  // With 3 free failures the 4th locks for 2 seconds, the 5th for 4 and the 6th for 8, until
  // LongestLoginLockout is the smaller value. Capping the shift at 30 keeps a long run of failures
  // from shifting past the width of int64_t.
  return std::min<int64_t>(settings.LongestLoginLockout, int64_t{1} << std::min(failures - settings.FreeLoginFailures, 30));
}

}  // namespace

// Checks the input, then the name, then creates the account. The store gets a hash of the password
// and a digest of the token; the token itself goes into the answer.
HandlerAnswer HandleSignUp(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<RegisterInput>();
  if (!(IsGuestName(input.UserName) || IsValidChosenName(input.UserName)) || !IsValidPassword(input.Password) ||
      input.ClientCode.size() > 128)
    return Refuse<RegisterResult>(MessageType::UnSuccessful);
  // Looking first spares the password hash for a name already taken. It reserves nothing, so
  // CreateAccount can still fail on the name.
  if (context.store.AccountByName(input.UserName)) return Refuse<RegisterResult>(MessageType::DuplicateUserName);
  const std::string token = NewToken();
  NewAccount account{input.UserName, HashPassword(input.Password), TokenDigest(token), "", input.ClientCode,
                     static_cast<int64_t>(context.now())};
  // A clash of referral codes is rare; a fresh code settles it.
  for (int attempt = 0; attempt < 5; ++attempt) {
    account.referralCode = NewReferralCode();
    if (context.store.CreateAccount(account)) {
      RegisterResult result;
      result.UserToken = token;
      result.ReferralCode = account.referralCode;
      return Answer(result, MessageType::Successful);
    }
    // CreateAccount's false doesn't tell which value clashed. If the name exists now, another
    // sign-up took it since the first look and a new referral code wouldn't help; otherwise the
    // loop draws another code.
    if (context.store.AccountByName(input.UserName)) return Refuse<RegisterResult>(MessageType::DuplicateUserName);
  }
  return Refuse<RegisterResult>(MessageType::UnSuccessful);
}

// An unknown name, an overlong password, a locked side and a wrong password share one answer, so
// the message alone doesn't tell them apart.
HandlerAnswer HandleLogin(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<LoginInput>();
  const auto now = static_cast<int64_t>(context.now());
  const auto account = context.store.AccountByName(input.UserName);
  if (!account || input.Password.size() > 256) return Refuse<LoginResult>(MessageType::UserNotFound);
  // Failures from the owner's own device and from anywhere else are counted apart, so a
  // stranger's guesses never lock the owner out. A locked side answers like a wrong password,
  // without looking at this one; the attempt counts as failed until the password proves right.
  const bool fromOwner = !account->clientCode.empty() && input.ClientCode == account->clientCode;
  const int failures = fromOwner ? account->failedLogins : account->strangerFailedLogins;
  const int64_t lockedUntil = fromOwner ? account->lockedUntil : account->strangerLockedUntil;
  const auto snapshot = context.settings.Current(context.now());
  // Priced as if this attempt had already failed, because it is claimed before the password is
  // checked. Within the free failures this is 0 and the lock ends at `now`, which the strict `>`
  // below doesn't count as locked.
  const int64_t lockout = LockoutSeconds(snapshot->settings, failures + 1);
  // The order of these terms matters: a locked side stops before claiming an attempt, and the
  // password is verified only once the claim went through.
  if (lockedUntil > now || !context.store.ClaimLoginAttempt(account->id, fromOwner, failures, now, now + lockout) ||
      !VerifyPassword(input.Password, account->passwordHash))
    return Refuse<LoginResult>(MessageType::UserNotFound);
  const std::string token = NewToken();
  context.store.RecordLogin(account->id, TokenDigest(token), input.ClientCode);
  LoginResult result;
  result.UserToken = token;
  result.LastStages = account->lastStages;
  result.LastCoin = account->lastCoins;
  result.Cookie = account->cookies;
  result.Stickers = account->stickers;
  result.ReferralCode = account->referralCode;
  result.League = LeagueOf(account->cookies);
  result.RegistrationDate = DateTimeText(account->registeredAt);
  result.StoryEpisodeNumber = account->storyEpisode;
  return Answer(result, MessageType::Successful);
}

// Sets name and password in one step and, if a referral code came along, uses it afterwards. A
// valid password is needed even when the code is the only news.
HandlerAnswer HandleUpdateUser(HandlerContext& context, const engine::Json& request) {
  const auto input = request.get<UpdateUserInput>();
  const auto account = Caller(context, input);
  if (!account) return Refuse<UpdateUserResult>(MessageType::UserNotFound);
  // Keeping the current name is always allowed (the invitation-code form sends it back).
  const bool nameAllowed = input.UserName == account->userName || IsValidChosenName(input.UserName);
  if (!nameAllowed || !IsValidPassword(input.Password)) return Refuse<UpdateUserResult>(MessageType::UnSuccessful);
  if (!input.ReferralCode.empty()) {
    if (input.DeviceId.empty() || input.DeviceId.size() > 256) return Refuse<UpdateUserResult>(MessageType::InvalidData);
    // Checked before the rename, so a refused code changes nothing.
    const auto inviter = input.ReferralCode.size() <= 64 ? context.store.ReferralCodeOwner(input.ReferralCode) : std::nullopt;
    // An unknown code, one over 64 bytes and the player's own code all end here, before anything
    // is written.
    if (!inviter || *inviter == account->id) return Refuse<UpdateUserResult>(MessageType::InvalidReferralCode);
  }
  if (!context.store.Rename(account->id, input.UserName, HashPassword(input.Password)))
    return Refuse<UpdateUserResult>(MessageType::DuplicateUserName);
  UpdateUserResult result;
  if (input.ReferralCode.empty()) return Answer(result, MessageType::Successful);
  const double now = context.now();
  const auto snapshot = context.settings.Current(now);
  const auto seconds = static_cast<int64_t>(now);
  // The third field is the start of the current UTC day, from which the daily cap can count:
  // 1700000000 leaves 80000 over 86400, giving 1699920000.
  const ReferralReward reward{snapshot->settings.ReferralCoins, snapshot->settings.ReferralDailyCap, seconds - seconds % 86400,
                              seconds};
  // The new name and password are already stored here; the outcome decides only about the referral
  // and the answer.
  switch (context.store.UseReferralCode(account->id, input.ReferralCode, input.DeviceId, reward)) {
    case ReferralOutcome::Accepted:
      result.IsReferralCodeValid = true;
      return Answer(result, MessageType::Successful);
    case ReferralOutcome::DeviceUsed:
    case ReferralOutcome::AccountUsed:
      return Answer(result, MessageType::DuplicateDeviceId);
    // Both were ruled out above, but the store judges the code again when it is used, so they
    // still need an answer.
    case ReferralOutcome::UnknownCode:
    case ReferralOutcome::OwnCode:
      break;
  }
  return Refuse<UpdateUserResult>(MessageType::InvalidReferralCode);
}

}  // namespace tarvix::server
