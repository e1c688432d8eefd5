/*
 * Converts between Key values and their text names through one table indexed by the enum's numeric
 * value. The table is built on the first call to names() and reused, so both directions work from
 * the same names. Input that matches nothing, in either direction, ends as Unknown.
 */
#include "engine/input/key.h"

#include <array>
#include <cctype>

namespace engine {

namespace {

constexpr int kCount = static_cast<int>(Key::Count);

const std::array<std::string, kCount>& names() {
  static const std::array<std::string, kCount> table = [] {
    std::array<std::string, kCount> t;
    t[0] = "Unknown";
    for (int i = 0; i < 26; ++i)
      t[static_cast<int>(Key::A) + i] = std::string(1, static_cast<char>('A' + i));
    for (int i = 0; i < 10; ++i)
      t[static_cast<int>(Key::Digit0) + i] = std::string(1, static_cast<char>('0' + i));
    const char* rest[] = {
        "Space", "Return",    "Escape",     "Tab",         "Backspace",    "Insert",  "Delete",
        "Home",  "End",       "PageUp",     "PageDown",    "Up",           "Down",    "Left",
        "Right", "LeftShift", "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt"};
    // Fills consecutive slots from Space on, so rest must keep the enum's order through RightAlt;
    // an entry added to only one of the two shifts the names after it.
    int k = static_cast<int>(Key::Space);
    for (const char* n : rest) t[k++] = n;
    for (int i = 1; i <= 12; ++i) t[static_cast<int>(Key::F1) + i - 1] = "F" + std::to_string(i);
    return t;
  }();
  return table;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string key_name(Key k) {
  int i = static_cast<int>(k);
  if (i < 0 || i >= kCount) return "Unknown";
  return names()[i];
}

Key key_from_name(const std::string& name) {
  std::string want = lower(name);
  // A few spellings people type in scripts.
  if (want == "enter") return Key::Return;
  if (want == "esc") return Key::Escape;
  // Starts past slot 0, since falling out of the loop already returns Unknown.
  for (int i = 1; i < kCount; ++i)
    if (lower(names()[i]) == want) return static_cast<Key>(i);
  return Key::Unknown;
}

}  // namespace engine
