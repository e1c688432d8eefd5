/*
 * Turns the words of the command line into Options, or into one error message at the first bad
 * word. A single index walks the words, and the value helper moves it on when a flag takes the
 * next one. A line that starts with the save command goes through a loop of its own and returns
 * before the flag loop. When a flag is repeated, the last value wins.
 */
#include "app/options.h"

#include "app/number_text.h"

#include <climits>
#include <cstdint>

namespace app {

namespace {

// Far beyond any run, and small enough that its frame count fits a long.
constexpr double kMaxSeconds = 1e9;

// "FLAG needs WHAT from LEAST to MOST, not 'WORD'", the one message of every number flag.
template <class T>
bool whole_flag(const std::string& flag, const std::string& word, const char* what, T least, T most,
                T& out, std::string* error) {
  // read_whole writes out only on Ok, so a refused word leaves the option at its default or
  // earlier value.
  if (read_whole(word, least, most, out) == NumberRead::Ok) return true;
  *error = flag + " needs " + what + " from " + std::to_string(least) + " to " +
           std::to_string(most) + ", not " + shown(word);
  return false;
}

}  // namespace

std::string usage() {
  return "usage: fifthwheel [--headless] [--frames N] [--seconds S] [--scene NAME]\n"
         "                  [--career semi|city] [--dump] [--save PATH] [--seed N]\n"
         "                  [--memory-mb N] [--screenshot FILE] [--script FILE] [--log]\n"
         "                  [--portrait]\n"
         "       fifthwheel save list | get KEY | set KEY (int|float|string) VALUE [--save PATH]\n";
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error) {
  Options o;
  // Declared outside both loops because value captures it by reference and must move the same
  // index they use.
  size_t i = 0;
  // Returns the word after the flag, or null with *error set. For "--frames 10" with i at 0 it
  // leaves i at 1, and the loop's own ++i then steps past the value. The pointer leads into args
  // and is good only as long as args is.
  auto value = [&](const std::string& flag) -> const std::string* {
    if (i + 1 >= args.size()) {
      *error = flag + " needs a value";
      return nullptr;
    }
    // An empty word would quietly mean "the default", e.g. the player's own save.
    if (args[i + 1].empty()) {
      *error = flag + " needs a value, not an empty word";
      return nullptr;
    }
    return &args[++i];
  };
  // "save ..." is the save inspector; --save PATH may stand before or after it.
  size_t word = (args.size() >= 3 && args[0] == "--save") ? 2 : 0;
  // The command is recognised only as the first word or right after a leading "--save PATH".
  // Anywhere else "save" reaches the flag loop and is refused as an unknown option.
  if (args.size() > word && args[word] == "save") {
    // The leading path is taken without the value helper, so the check for an empty word is made
    // here too.
    if (word == 2 && args[1].empty()) {
      *error = "--save needs a value, not an empty word";
      return std::nullopt;
    }
    if (word == 2) o.save_path = args[1];
    for (i = word + 1; i < args.size(); ++i) {
      if (args[i] == "--save") {
        const std::string* v = value("--save");
        if (!v) return std::nullopt;
        // Replaces a path given in front of the command.
        o.save_path = *v;
      } else {
        // Kept unchecked, words with a dash included, so that a value such as -5 gets through;
        // run_save_command judges them.
        o.save_command.push_back(args[i]);
      }
    }
    if (o.save_command.empty()) {
      *error = "save needs a command: list, get or set";
      return std::nullopt;
    }
    return o;
  }
  for (i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    const std::string* v = nullptr;
    if (a == "--headless") {
      o.headless = true;
    } else if (a == "--dump") {
      o.dump = true;
    } else if (a == "--log") {
      o.log = true;
    } else if (a == "--portrait") {
      o.portrait = true;
    } else if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--frames") {
      if (!(v = value(a))) return std::nullopt;
      // The range starts at 0, which keeps the default of -1 free to mean that no limit was given.
      if (!whole_flag(a, *v, "a whole number of frames", 0, INT_MAX, o.frames, error))
        return std::nullopt;
    } else if (a == "--seconds") {
      if (!(v = value(a))) return std::nullopt;
      // The message below spells out kMaxSeconds by hand, so the two must change together.
      if (read_real(*v, 0, kMaxSeconds, o.seconds) != NumberRead::Ok) {
        *error = "--seconds needs a number of seconds from 0 to 1000000000, not " + shown(*v);
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!(v = value(a))) return std::nullopt;
      o.scene = *v;
    } else if (a == "--career") {
      if (!(v = value(a))) return std::nullopt;
      // first_scene compares against these two words only, so a misspelt career let through here
      // would open the first scene of the list.
      if (*v != "semi" && *v != "city") {
        *error = "--career is semi or city, not " + shown(*v);
        return std::nullopt;
      }
      o.career = *v;
    } else if (a == "--save") {
      if (!(v = value(a))) return std::nullopt;
      o.save_path = *v;
    } else if (a == "--seed") {
      if (!(v = value(a))) return std::nullopt;
      if (!whole_flag(a, *v, "a whole number", std::uint64_t{0}, UINT64_MAX, o.seed, error))
        return std::nullopt;
      // 0 is both the default and a legal seed, so only this flag tells that one was asked for.
      o.seed_given = true;
    } else if (a == "--memory-mb") {
      if (!(v = value(a))) return std::nullopt;
      if (!whole_flag(a, *v, "a whole number of megabytes", 0, INT_MAX, o.memory_mb, error))
        return std::nullopt;
    } else if (a == "--screenshot") {
      if (!(v = value(a))) return std::nullopt;
      o.screenshot = *v;
    } else if (a == "--script") {
      if (!(v = value(a))) return std::nullopt;
      o.script = *v;
    } else {
      *error = "unknown option " + shown(a);
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
