#include "app/options.h"

#include "app/number_text.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {

template <class T>
bool number(const std::string& s, T& out) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// Far beyond any run, and small enough that its frame count fits a long.
constexpr double kMaxSeconds = 1e9;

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
  size_t i = 0;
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
  if (args.size() > word && args[word] == "save") {
    if (word == 2 && args[1].empty()) {
      *error = "--save needs a value, not an empty word";
      return std::nullopt;
    }
    if (word == 2) o.save_path = args[1];
    for (i = word + 1; i < args.size(); ++i) {
      if (args[i] == "--save") {
        const std::string* v = value("--save");
        if (!v) return std::nullopt;
        o.save_path = *v;
      } else {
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
      if (!number(*v, o.frames) || o.frames < 0) {
        *error = "--frames needs a whole number of frames, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--seconds") {
      if (!(v = value(a))) return std::nullopt;
      if (!read_real(*v, o.seconds) || o.seconds < 0 || o.seconds > kMaxSeconds) {
        *error = "--seconds needs a number of seconds, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--scene") {
      if (!(v = value(a))) return std::nullopt;
      o.scene = *v;
    } else if (a == "--career") {
      if (!(v = value(a))) return std::nullopt;
      if (*v != "semi" && *v != "city") {
        *error = "--career is semi or city, not '" + *v + "'";
        return std::nullopt;
      }
      o.career = *v;
    } else if (a == "--save") {
      if (!(v = value(a))) return std::nullopt;
      o.save_path = *v;
    } else if (a == "--seed") {
      if (!(v = value(a))) return std::nullopt;
      if (!number(*v, o.seed)) {
        *error = "--seed needs a whole number, not '" + *v + "'";
        return std::nullopt;
      }
      o.seed_given = true;
    } else if (a == "--memory-mb") {
      if (!(v = value(a))) return std::nullopt;
      if (!number(*v, o.memory_mb) || o.memory_mb < 0) {
        *error = "--memory-mb needs a whole number of megabytes, not '" + *v + "'";
        return std::nullopt;
      }
    } else if (a == "--screenshot") {
      if (!(v = value(a))) return std::nullopt;
      o.screenshot = *v;
    } else if (a == "--script") {
      if (!(v = value(a))) return std::nullopt;
      o.script = *v;
    } else {
      *error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  return o;
}

}  // namespace app
