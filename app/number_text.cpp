#include "app/number_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app {

namespace {

constexpr size_t kShownLength = 40;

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
  if (errno == ERANGE) return NumberRead::OutOfRange;
  if (end != text.c_str() + text.size()) return NumberRead::NotANumber;
#else
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) return NumberRead::OutOfRange;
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
  return out + "'";
}

}  // namespace app
