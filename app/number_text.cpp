#include "app/number_text.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

constexpr size_t kShownLength = 40;

void escape_into(std::string& out, unsigned char c) {
  if (c == '\\') {
    out += "\\\\";
  } else if (c < 0x20 || c == 0x7f) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02x", c);
    out += escape;
  } else {
    out += static_cast<char>(c);
  }
}

// The power of ten of a number spelt by the rule, roughly (saturated): an
// overflow lies far above 0, an underflow far below.
long magnitude(const std::string& text) {
  size_t i = text[0] == '-' ? 1 : 0;
  long whole = 0, zeros = 0;  // significant digits before the point; zeros after it before one
  bool seen = false;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    seen = seen || text[i] != '0';
    if (seen) ++whole;
  }
  if (i < text.size() && text[i] == '.')
    for (++i; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
      seen = seen || text[i] != '0';
      if (!seen) ++zeros;
    }
  long exponent = 0;
  if (i < text.size()) {
    bool negative = text[++i] == '-';
    if (text[i] == '-' || text[i] == '+') ++i;
    for (; i < text.size(); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    if (negative) exponent = -exponent;
  }
  return (whole > 0 ? whole : -zeros) + exponent;
}

// Moves i past a run of digits and tells whether there was at least one; with none, i stays put.
bool digits(const std::string& text, size_t& i) {
  size_t start = i;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
  return i > start;
}

}  // namespace

bool spelt_as_number(const std::string& text, bool whole) {
  size_t i = 0;
  if (i < text.size() && text[i] == '-') ++i;
  bool integer = digits(text, i);
  if (whole) return integer && i == text.size();
  bool fraction = false;
  if (i < text.size() && text[i] == '.') {
    ++i;
    fraction = digits(text, i);
  }
  // Digits on one side of the point are enough: "5." and ".5" pass, "." and "-" do not.
  if (!integer && !fraction) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    if (!digits(text, i)) return false;
  }
  return i == text.size();
}

NumberRead read_real(const std::string& text, double least, double most, double& out) {
  if (!spelt_as_number(text, false)) return NumberRead::NotANumber;
  double value = 0;
#ifdef __EMSCRIPTEN__
  // The page's standard library has no from_chars for doubles; the text is a
  // plain decimal number by now, which strtod reads alike.
  errno = 0;
  char* end = nullptr;
  value = std::strtod(text.c_str(), &end);
  if (errno == ERANGE) return magnitude(text) < 0 ? NumberRead::TooSmall : NumberRead::OutOfRange;
  if (end != text.c_str() + text.size()) return NumberRead::NotANumber;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Too near 0 to be held is not too large: it is said as such.
  if (ec == std::errc::result_out_of_range)
    return magnitude(text) < 0 ? NumberRead::TooSmall : NumberRead::OutOfRange;
  if (ec != std::errc() || end != text.data() + text.size()) return NumberRead::NotANumber;
#endif
  if (!std::isfinite(value) || value < least || value > most) return NumberRead::OutOfRange;
  out = value;
  return NumberRead::Ok;
}

std::string shown(const std::string& text) {
  std::string out = "'";
  size_t count = 0;
  for (unsigned char c : text) {
    // Counted in characters, so a cut never splits one.
    if ((c & 0xc0) != 0x80) {
      if (count == kShownLength) {
        out += "...";
        break;
      }
      ++count;
    }
    escape_into(out, c);
  }
  return out + "'";
}

std::string escaped_controls(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (unsigned char c : text) escape_into(out, c);
  return out;
}

}  // namespace app
