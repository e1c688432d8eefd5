/*
 * Converts colours between text and RGBA floats. Parsing takes one of two paths, chosen by a
 * leading '#': a lookup in a fixed name table, or hex digits checked in full before any is
 * converted. Writing goes the other way through rounded bytes, so a colour read back may differ
 * slightly from the one written.
 */
#include "engine/render/colour.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>

namespace engine {

namespace {
// Returns -1 for anything that is not a hex digit, which the parser uses as its validity test.
int hex_digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  // The cast to unsigned char matters because std::tolower is undefined for negative values other
  // than EOF.
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return 10 + c - 'a';
  return -1;
}
}  // namespace

std::optional<glm::vec4> Colour::parse_html(const std::string& text) {
  // Keys must be lower case, since the text is lowered before the lookup. Built once, on the first
  // call.
  static const std::map<std::string, glm::vec4> named = {{"red", {1, 0, 0, 1}},
                                                         {"cyan", {0, 1, 1, 1}},
                                                         {"blue", {0, 0, 1, 1}},
                                                         {"darkblue", {0, 0, 0.545f, 1}},
                                                         {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
                                                         {"purple", {0.502f, 0, 0.502f, 1}},
                                                         {"yellow", {1, 1, 0, 1}},
                                                         {"lime", {0, 1, 0, 1}},
                                                         {"fuchsia", {1, 0, 1, 1}},
                                                         {"magenta", {1, 0, 1, 1}},
                                                         {"white", {1, 1, 1, 1}},
                                                         {"silver", {0.753f, 0.753f, 0.753f, 1}},
                                                         {"grey", {0.502f, 0.502f, 0.502f, 1}},
                                                         {"gray", {0.502f, 0.502f, 0.502f, 1}},
                                                         {"black", {0, 0, 0, 1}},
                                                         {"orange", {1, 0.647f, 0, 1}},
                                                         {"brown", {0.647f, 0.165f, 0.165f, 1}},
                                                         {"maroon", {0.502f, 0, 0, 1}},
                                                         {"green", {0, 0.502f, 0, 1}},
                                                         {"olive", {0.502f, 0.502f, 0, 1}},
                                                         {"navy", {0, 0, 0.502f, 1}},
                                                         {"teal", {0, 0.502f, 0.502f, 1}},
                                                         {"aqua", {0, 1, 1, 1}}};
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (auto it = named.find(lower); it != named.end()) return it->second;
    return std::nullopt;
  }
  std::string digits = text.substr(1);
  size_t n = digits.size();
  // Three or four digits are the short form, six or eight the long one; other lengths are refused.
  if (n != 3 && n != 4 && n != 6 && n != 8) return std::nullopt;
  for (char c : digits)
    if (hex_digit(c) < 0) return std::nullopt;
  // Starts at one so that alpha stays opaque when the text gives only three channels.
  glm::vec4 out(1.0f);
  bool shorthand = n <= 4;
  size_t channels = shorthand ? n : n / 2;
  for (size_t i = 0; i < channels; ++i) {
    // Multiplying by 17 doubles a digit, as F becomes FF. "#F80" gives 255, 136 and 0, the same as
    // "#FF8800".
    int v = shorthand ? hex_digit(digits[i]) * 17
                      : hex_digit(digits[2 * i]) * 16 + hex_digit(digits[2 * i + 1]);
    out[static_cast<int>(i)] = static_cast<float>(v) / 255.0f;
  }
  return out;
}

std::string Colour::hex(glm::vec4 c) {
  // Clamps first so each channel fits two hex digits, then rounds: 0.5 becomes 127.5, then 128,
  // written as 80.
  auto byte = [](float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
  };
  char buf[16];
  // Tests the rounded byte rather than the float, so an alpha of 0.999 counts as opaque and is
  // left out.
  if (byte(c.a) == 255)
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  else
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
  return buf;
}

}  // namespace engine
