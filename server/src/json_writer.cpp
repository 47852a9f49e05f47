/*
 * Writes text as a quoted JSON string, escaping quotes, backslashes and control bytes and copying
 * the rest unchanged.
 */
#include "server/src/json_writer.h"

#include "engine/text/utf8.h"

namespace tarvix::server {

void JsonWriter::String(std::string_view text) {
  // Checked before the opening quote, so a refused text leaves no half-written string behind.
  if (!engine::IsValidUtf8(text))
    throw engine::Json::type_error::create(316, "invalid UTF-8 in an answer", nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  out_ += '"';
  size_t plain = 0;  // where the bytes not yet copied start: runs without escapes go in one append
  for (size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // Bytes of multi-byte characters are 0x80 or more and pass unescaped.
    if (c >= 0x20 && c != '"' && c != '\\') continue;
    out_.append(text, plain, i - plain);
    plain = i + 1;
    switch (c) {
      case '"': out_ += "\\\""; break;
      case '\\': out_ += "\\\\"; break;
      case '\b': out_ += "\\b"; break;
      case '\f': out_ += "\\f"; break;
      case '\n': out_ += "\\n"; break;
      case '\r': out_ += "\\r"; break;
      case '\t': out_ += "\\t"; break;
      default:
        // Other control bytes take two hex digits: 0x1f ends in 1f.
        out_ += "\\u00";
        out_ += kHex[c >> 4];
        out_ += kHex[c & 0xF];
    }
  }
  out_.append(text, plain);
  out_ += '"';
}

}  // namespace tarvix::server
