/*
 * Builds outgoing texts by plain concatenation, without state or platform calls. The invitation
 * templates end in their own line break, so the link is simply appended to whichever one the
 * channel and edition select. UrlEscape() works on bytes and knows nothing of characters, which is
 * what lets it take UTF-8 text.
 */
#include "social/ShareTexts.h"

#include <cctype>

namespace tarvix {

std::string AskFriendText(std::string_view downloadLink, std::string_view referralCode) {
  std::string text =
      "به نظرت با این حروف چه کلماتی میشه ساخت؟\r\nراستی این بازی تارویکس خیلی باحاله، رایگانم هست، همین الان دانلودش کن:\r\n ";
  text += downloadLink;
  if (!referralCode.empty()) {
    text += "\r\n کددعوت من: ";
    text += referralCode;
  }
  return text;
}

namespace {

// The English edition's invitations, the SMS a shorter one; the link follows on its own line.
std::string EnglishInvitation(ReferralChannel channel) {
  if (channel == ReferralChannel::Sms) return "Have you seen Tarvix, the new word game? It's great fun.\nDownload it here:\n";
  return "Tarvix is a great word game, and it has online matches too! Install it now so we can play "
         "together.\nHere's the download link:\n";
}

}  // namespace

std::string ReferralShareText(ReferralChannel channel, std::string_view downloadLink, bool english) {
  // The += yields a reference to the temporary string, and it is copied into the result before
  // that temporary ends.
  if (english) return EnglishInvitation(channel) += downloadLink;
  std::string text;
  switch (channel) {
    case ReferralChannel::Chooser:
      text = "میگم این بازی تارویکس خیلی باحاله. همین الان نصبش کن تا با هم بازی کنیم.آنلاینم داره تازه.\r\n اینم لینک دانلودشه:\r\n ";
      break;
    case ReferralChannel::Sms: text = "میگم این بازی جدید تارویکس رو دیدی؟ خیلی باحاله.\r\n لینک دانلود:\r\n "; break;
    case ReferralChannel::Telegram:
      text = "میگم این بازی تارویکس خیلی باحاله. همین الان نصبش کن تا با هم بازی کنیم.آنلاینم داره تازه. \r\n اینم لینک دانلودشه:\r\n ";
      break;
  }
  return text += downloadLink;
}

std::string SmsBody(std::string_view message, std::string_view url) {
  std::string body(message);
  if (!url.empty()) {
    body += "\n";
    body += url;
  }
  return body;
}

std::string UrlEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    // Without the cast, a byte above 127 could be negative where char is signed, which isalnum
    // doesn't accept and which would index outside kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      escaped += c;
    } else {
      // The high four bits come first, then the low four: a space (0x20) becomes "%20", and the
      // two UTF-8 bytes of "é" become "%C3%A9".
      escaped += '%';
      escaped += kHex[byte >> 4];
      escaped += kHex[byte & 0x0F];
    }
  }
  return escaped;
}

}  // namespace tarvix
