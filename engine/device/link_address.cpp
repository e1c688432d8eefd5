/*
 * Judges a web address purely as text and makes an address fit for a log line. The check works
 * inwards: length and characters, then the scheme, then the authority up to the first slash,
 * question mark or hash, and last the host and port inside it. It stops at the first objection.
 */
#include "engine/device/link_address.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {
bool starts_with_nocase(const std::string& s, const std::string& prefix) {
  if (s.size() < prefix.size()) return false;
  // Folds s alone, so the prefix must be given in lower case.
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  return true;
}

bool valid_port(const std::string& port) {
  return !port.empty() && port.size() <= 5 && std::all_of(port.begin(), port.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c));
  });
}

bool host_char(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '_';
}
}  // namespace

std::string LinkAddress::problem(const std::string& url) {
  if (url.empty()) return "empty address";
  if (url.size() > 2048) return "address too long";
  // Read as unsigned so that bytes from 0x80 up do not turn negative and count as control
  // characters.
  for (unsigned char c : url)
    if (c <= 0x20 || c == 0x7F) return "space or control character in the address";
  size_t scheme = 0;
  if (starts_with_nocase(url, "https://"))
    scheme = 8;
  else if (starts_with_nocase(url, "http://"))
    scheme = 7;
  else
    return "not an http or https address";
  size_t end = url.find_first_of("/?#", scheme);
  std::string authority =
      url.substr(scheme, end == std::string::npos ? std::string::npos : end - scheme);
  // What precedes the last @ is user info: "user:pw@host:80" leaves "host:80". Kept, its colon
  // would be taken for the one before the port.
  if (size_t at = authority.rfind('@'); at != std::string::npos) authority.erase(0, at + 1);
  std::string host = authority;
  if (!host.empty() && host.front() == '[') {  // an IPv6 literal
    size_t close = host.find(']');
    if (close == std::string::npos) return "bad host";
    std::string inside = host.substr(1, close - 1), rest = host.substr(close + 1);
    if (inside.empty() || !std::all_of(inside.begin(), inside.end(), [](char c) {
          return std::isxdigit(static_cast<unsigned char>(c)) || c == ':' || c == '.';
        }))
      return "bad host";
    // Colons inside the brackets belong to the address, so a port is looked for after the closing
    // one.
    if (rest.empty()) return {};
    if (rest.front() != ':' || !valid_port(rest.substr(1))) return "bad port";
    return {};
  }
  if (size_t colon = host.find(':'); colon != std::string::npos) {
    if (!valid_port(host.substr(colon + 1))) return "bad port";
    host.erase(colon);
  }
  if (host.empty()) return "no host";
  if (!std::all_of(host.begin(), host.end(), host_char)) return "bad host";
  return {};
}

std::string LinkAddress::printable(const std::string& url) {
  std::string out;
  for (unsigned char c : url.substr(0, 200))
    out += (c < 0x20 || c == 0x7F) ? '?' : static_cast<char>(c);
  // The cut counts bytes: 250 bytes give 200 characters plus the dots.
  if (url.size() > 200) out += "...";
  return out;
}

}  // namespace engine
