// The address a request comes from, for the per-address limits. Behind proxies the operator
// trusts it is the right-most X-Forwarded-For entry that is not one of them (each proxy appends
// the peer it saw, so entries further left are the client's own text); from any other peer the
// header is ignored, since any client can write it.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include <boost/asio/ip/address.hpp>

namespace tarvix::server {

class TrustedProxies {
 public:
  TrustedProxies() = default;  // none: every request is its connection's peer
  // Addresses and networks, separated by commas or spaces: "10.0.0.0/8, 192.0.2.7, fd00::/8".
  // Throws std::invalid_argument naming the entry that is neither.
  static TrustedProxies Parse(std::string_view list);

  bool empty() const { return networks_.empty(); }
  bool Contains(const boost::asio::ip::address& address) const;
  // `peer`: the connection's address as text; `forwardedFor`: every X-Forwarded-For value of the
  // request, joined by commas.
  std::string ClientAddress(const std::string& peer, std::string_view forwardedFor) const;

 private:
  struct Network {
    std::array<unsigned char, 16> bytes{};  // IPv4 in its first four
    int prefixBits = 0;
    bool v4 = false;
  };
  std::vector<Network> networks_;
};

}  // namespace tarvix::server
