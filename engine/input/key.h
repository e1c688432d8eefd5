#pragma once
#include <string>

namespace engine {

// Keys the game and the script runner know. Letters and digits by name;
// Count is the number of keys, not a key.
// clang-format off
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace, Insert, Delete, Home, End, PageUp, PageDown,
  Up, Down, Left, Right,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Count
};
// clang-format on

// Plain names for scripts and logs: "A", "7", "Space", "Insert", "Left", "F5".
std::string key_name(Key k);
// The key with that name, ignoring case; Key::Unknown when there is none.
Key key_from_name(const std::string& name);

}  // namespace engine
