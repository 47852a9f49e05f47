/*
 * Works out which client a request stands for when it may have come through proxies. Parse turns
 * the operator's list into networks, Contains tests an address against them, and ClientAddress
 * walks the forwarded entries back from the connection's peer. Both sides of each comparison go
 * through Plain, so an IPv4 address matches however it arrived.
 */
#include "server/src/client_address.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <stdexcept>

namespace tarvix::server {
namespace {

namespace ip = boost::asio::ip;

// An IPv4 client on a dual-stack listener arrives as ::ffff:a.b.c.d: it is the same client.
ip::address Plain(const ip::address& address) {
  if (address.is_v6() && address.to_v6().is_v4_mapped()) return ip::make_address_v4(ip::v4_mapped, address.to_v6());
  return address;
}

std::optional<ip::address> ParseAddress(std::string_view text) {
  boost::system::error_code error;
  const ip::address address = ip::make_address(std::string(text), error);
  if (error) return std::nullopt;
  return Plain(address);
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// An IPv4 address fills the first four bytes and leaves the rest zero, so callers must compare the
// family as well.
std::array<unsigned char, 16> BytesOf(const ip::address& address) {
  std::array<unsigned char, 16> bytes{};
  if (address.is_v4()) {
    const auto v4 = address.to_v4().to_bytes();
    std::copy(v4.begin(), v4.end(), bytes.begin());
  } else {
    bytes = address.to_v6().to_bytes();
  }
  return bytes;
}

}  // namespace

TrustedProxies TrustedProxies::Parse(std::string_view list) {
  TrustedProxies proxies;
  size_t start = 0;
  // `<=` lets an empty last piece through; start then moves past the end and the loop stops. An
  // empty list yields no networks.
  while (start <= list.size()) {
    const size_t end = std::min(list.find_first_of(", \t", start), list.size());
    const std::string_view entry = list.substr(start, end - start);
    start = end + 1;
    // ", " holds two separators and so leaves an empty piece between them.
    if (entry.empty()) continue;
    const size_t slash = entry.find('/');
    const auto address = ParseAddress(entry.substr(0, slash));
    if (!address) throw std::invalid_argument("--trusted-proxies: \"" + std::string(entry) + "\" is not an address or network");
    Network network;
    // A mapped IPv6 network has already become IPv4 here, so its prefix is limited to 32 as well.
    network.v4 = address->is_v4();
    network.bytes = BytesOf(*address);
    const int widest = network.v4 ? 32 : 128;
    network.prefixBits = widest;
    if (slash != std::string_view::npos) {
      const std::string_view bits = entry.substr(slash + 1);
      // from_chars stops at the first character that is no digit, so the end must be compared too,
      // or "8x" would pass as 8. It also reads a minus sign, hence the check for negatives.
      const auto [end_, error] = std::from_chars(bits.data(), bits.data() + bits.size(), network.prefixBits);
      if (error != std::errc{} || end_ != bits.data() + bits.size() || bits.empty() || network.prefixBits < 0 ||
          network.prefixBits > widest)
        throw std::invalid_argument("--trusted-proxies: \"" + std::string(entry) + "\" has no valid prefix length");
    }
    proxies.networks_.push_back(network);
  }
  return proxies;
}

bool TrustedProxies::Contains(const ip::address& given) const {
  const ip::address address = Plain(given);
  const auto bytes = BytesOf(address);
  return std::any_of(networks_.begin(), networks_.end(), [&](const Network& network) {
    if (network.v4 != address.is_v4()) return false;
    // A /12 compares one whole byte and then the top 4 bits of the next, with mask 0xf0. A /0
    // compares nothing and matches its whole family.
    const int whole = network.prefixBits / 8, rest = network.prefixBits % 8;
    if (!std::equal(bytes.begin(), bytes.begin() + whole, network.bytes.begin())) return false;
    const auto mask = static_cast<unsigned char>(0xff << (8 - rest));
    // rest == 0 must be tested first: for a /128, `whole` is 16, one past the last byte.
    return rest == 0 || (bytes[static_cast<size_t>(whole)] & mask) == (network.bytes[static_cast<size_t>(whole)] & mask);
  });
}

// With trusted proxies P and Q, peer P and header "X, C, Q", the walk goes from P to Q to C and
// stops there, since C isn't trusted; X is never looked at. If every hop is trusted, the left-most
// entry is the answer.
std::string TrustedProxies::ClientAddress(const std::string& peer, std::string_view forwardedFor) const {
  std::vector<std::string_view> entries;
  for (size_t start = 0; start <= forwardedFor.size();) {
    const size_t comma = std::min(forwardedFor.find(',', start), forwardedFor.size());
    if (const auto entry = Trimmed(forwardedFor.substr(start, comma - start)); !entry.empty()) entries.push_back(entry);
    start = comma + 1;
  }
  auto hop = ParseAddress(peer);
  if (!hop) return peer;
  // From the right, each trusted hop vouches for the entry before it. An entry that is no
  // address ends the walk at the hop that passed it on.
  for (auto entry = entries.rbegin(); entry != entries.rend() && Contains(*hop); ++entry) {
    const auto next = ParseAddress(*entry);
    if (!next) break;
    hop = next;
  }
  // Printing the parsed address gives one client one spelling, so its limits aren't split between
  // several.
  return hop->to_string();
}

}  // namespace tarvix::server
