#include "game/menu/profile_name.h"

namespace game {

namespace {

// Length of the well-formed UTF-8 sequence starting at s[i], or 0 when it is
// broken (a stray continuation byte, a cut sequence, an overlong form, a
// surrogate or a code point past U+10FFFF). `cp` receives the code point.
size_t sequence_at(std::string_view s, size_t i, char32_t& cp) {
  auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char b = byte(i);
  size_t n;
  char32_t min;
  if (b < 0x80) {
    cp = b;
    return 1;
  } else if ((b & 0xE0) == 0xC0) {
    n = 2, cp = b & 0x1F, min = 0x80;
  } else if ((b & 0xF0) == 0xE0) {
    n = 3, cp = b & 0x0F, min = 0x800;
  } else if ((b & 0xF8) == 0xF0) {
    n = 4, cp = b & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  for (size_t k = 1; k < n; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return n;
}

bool is_control(char32_t cp) { return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F); }

}  // namespace

std::string clean_profile_name(std::string_view typed) {
  std::string out;
  int characters = 0;
  for (size_t i = 0; i < typed.size() && characters < kMaxNameCharacters;) {
    char32_t cp = 0;
    size_t n = sequence_at(typed, i, cp);
    if (n == 0) {
      ++i;  // a broken byte is skipped on its own
      continue;
    }
    if (!is_control(cp)) {
      out.append(typed.substr(i, n));
      ++characters;
    }
    i += n;
  }
  return out;
}

std::string without_last_character(std::string_view name) {
  size_t end = name.size();
  if (end == 0) return {};
  --end;
  while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) --end;
  return std::string(name.substr(0, end));
}

}  // namespace game
