/*
 * Turns the text of a play script into a list of commands, or into one error message and no list.
 * Each line is split into words, and its first word picks a table row that says how many names and
 * numbers must follow; these are then checked and stored. The first bad line ends the parse, so a
 * caller never gets part of a script.
 */
#include "app/script.h"

#include "app/number_text.h"

#include <sstream>

#include "engine/input/key.h"

namespace app {

namespace {

// Months of waiting, or a point far off any screen: larger has no use and would
// overflow a frame count.
constexpr double kLargest = 1e7;
// Far beyond any script a person or a test writes; past it, a file is not a script.
constexpr size_t kLongestLine = 1024 * 1024;

// Names come before numbers on a line. A row can ask for two names at most, since a command keeps
// them in name and type.
struct CommandShape {
  const char* word;
  ScriptCommand::Kind kind;
  int names;     // leading words
  int numbers;   // required numbers after them
  int optional;  // optional numbers after those
};

constexpr CommandShape kCommands[] = {
    {"wait", ScriptCommand::kWait, 0, 1, 0},
    {"wait-scene", ScriptCommand::kWaitScene, 1, 0, 1},
    {"tap", ScriptCommand::kTap, 1, 0, 0},
    {"press", ScriptCommand::kPress, 1, 0, 0},
    {"hold", ScriptCommand::kHold, 1, 0, 0},
    {"release", ScriptCommand::kRelease, 1, 0, 0},
    {"drag", ScriptCommand::kDrag, 0, 4, 1},
    {"drive-to", ScriptCommand::kDriveTo, 1, 0, 1},
    {"print-key", ScriptCommand::kPrintKey, 2, 0, 0},
    {"print-shown", ScriptCommand::kPrintShown, 1, 0, 0},
    {"print-label", ScriptCommand::kPrintLabel, 1, 0, 0},
    {"screenshot", ScriptCommand::kScreenshot, 1, 0, 0},
    {"type", ScriptCommand::kType, 1, 0, 0},
    {"wait-saved", ScriptCommand::kWaitSaved, 0, 0, 0},
};

}  // namespace

std::optional<std::vector<ScriptCommand>> parse_script(const std::string& text,
                                                       std::string* error) {
  std::vector<ScriptCommand> out;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Starts with the current line number, so load_script, which puts the path and a colon before
  // it, shows path:3: and the reason.
  auto fail = [&](const std::string& what) {
    *error = std::to_string(number) + ": " + what;
    return std::nullopt;
  };
  while (std::getline(lines, line)) {
    ++number;
    if (line.size() > kLongestLine) return fail("longer than the limit of 1 MB a line");
    // A # cuts the line even in the middle of a word, so no argument can contain one.
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::vector<std::string> w;
    for (std::string x; words >> x;) w.push_back(x);
    if (w.empty()) continue;
    const CommandShape* shape = nullptr;
    for (auto& s : kCommands)
      if (w[0] == s.word) shape = &s;
    if (!shape) return fail("unknown command " + shown(w[0]));
    int given = static_cast<int>(w.size()) - 1;
    int least = shape->names + shape->numbers;
    // For drag, least is 4 and one more is optional, so 4 or 5 pass. The message names two counts
    // at most, which holds while no row has more than one optional number.
    if (given < least || given > least + shape->optional)
      return fail(shown(w[0]) + " takes " + std::to_string(least) +
                  (shape->optional ? " or " + std::to_string(least + shape->optional) : "") +
                  " arguments, not " + std::to_string(given));
    ScriptCommand c{shape->kind, number, {}, {}, {}};
    if (shape->names >= 1) c.name = w[1];
    if (shape->names >= 2) c.type = w[2];
    for (size_t i = 1 + static_cast<size_t>(shape->names); i < w.size(); ++i) {
      double v = 0;
      // Here least is the smallest value allowed and hides the argument count above.
      const double least = c.kind == ScriptCommand::kDrag ? -kLargest : 0;
      NumberRead read = read_real(w[i], least, kLargest, v);
      if (read == NumberRead::NotANumber) return fail(shown(w[i]) + " is not a number");
      if (read == NumberRead::TooSmall)
        return fail(shown(w[i]) + " is too near 0 to be held (0, or a size of at least 4.9e-324)");
      // Tested before the general case, as -5 after wait is also OutOfRange and would be reported
      // as too large.
      if (read == NumberRead::OutOfRange && w[i][0] == '-' && least == 0)
        return fail(shown(w[i]) + " is negative");
      if (read == NumberRead::OutOfRange)
        return fail(shown(w[i]) + " is too large (at most 10000000" +
                    (least == 0 ? ")" : " either way)"));
      c.numbers.push_back(v);
    }
    // A key name is known before the run, so a misspelt one stops it before it starts.
    bool key = c.kind == ScriptCommand::kPress || c.kind == ScriptCommand::kHold ||
               c.kind == ScriptCommand::kRelease;
    if (key && engine::key_from_name(c.name) == engine::Key::Unknown)
      return fail("no key named " + shown(c.name));
    if (c.kind == ScriptCommand::kPrintKey && c.type != "int" && c.type != "float" &&
        c.type != "string")
      return fail("print-key needs int, float or string, not " + shown(c.type));
    out.push_back(std::move(c));
  }
  // A text of blank lines and comments ends here with an empty list, which is a success.
  return out;
}

}  // namespace app
