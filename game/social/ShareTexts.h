// The texts the game sends out: asking a friend about a puzzle and inviting friends, each
// ending in the download link.
#pragma once

#include <string>
#include <string_view>

namespace tarvix {

enum class ReferralChannel { Chooser, Sms, Telegram };

// The ask-a-friend text; with a referral code the code follows on its own line.
std::string AskFriendText(std::string_view downloadLink, std::string_view referralCode);
// The invitation of the referral popup for one channel, in the English edition's words when
// `english` is set.
std::string ReferralShareText(ReferralChannel channel, std::string_view downloadLink, bool english = false);
// An SMS body: the message, and the url on a new line when there is one.
std::string SmsBody(std::string_view message, std::string_view url);
// Percent-escapes everything but unreserved characters, as a URL's query wants.
std::string UrlEscape(std::string_view text);

}  // namespace tarvix
