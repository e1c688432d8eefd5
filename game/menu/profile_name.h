#pragma once
#include <string>
#include <string_view>

namespace game {

// The rules of a player's name: at most kMaxNameCharacters characters of
// UTF-8. Control characters and broken UTF-8 are left out; longer input is
// cut at a character boundary, never inside one.
inline constexpr int kMaxNameCharacters = 24;

std::string clean_profile_name(std::string_view typed);
// The name with the last character taken off (a backspace).
std::string without_last_character(std::string_view name);

}  // namespace game
