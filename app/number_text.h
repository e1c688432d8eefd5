#pragma once
#include <charconv>
#include <string>

namespace app {

// The one rule for numbers on the command line, in save commands and in play
// scripts: the whole word in plain decimal, digits with an optional leading
// minus, and for fractional numbers a fraction and an exponent ("2.5",
// "1e-3"). No spaces, plus signs, hexadecimal, "nan" or "inf".
enum class NumberRead {
  Ok,
  NotANumber,
  OutOfRange,  // a number, but past what the field can hold
  TooSmall,    // a number nearer 0 than any but 0 itself that a double holds
};

// True when text is spelt as a number (whole: digits only after the minus).
bool spelt_as_number(const std::string& text, bool whole);

// A fractional number within [least, most].
NumberRead read_real(const std::string& text, double least, double most, double& out);

// A whole number within [least, most].
template <class T>
NumberRead read_whole(const std::string& text, T least, T most, T& out) {
  if (!spelt_as_number(text, true)) return NumberRead::NotANumber;
  T value{};
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) return NumberRead::OutOfRange;
  if (ec != std::errc() || end != text.data() + text.size()) return NumberRead::NotANumber;
  if (value < least || value > most) return NumberRead::OutOfRange;
  out = value;
  return NumberRead::Ok;
}

// A word from the command line or a script as a message shows it, in quotes:
// control bytes (NUL among them) written as escapes, and cut after 40
// characters, so a message is whole and one line however odd the word.
std::string shown(const std::string& text);

// The same escapes, whole and without quotes: for printing saved keys, values
// and labels, which may hold anything, so that none reaches a terminal raw.
std::string escaped_controls(const std::string& text);

}  // namespace app
