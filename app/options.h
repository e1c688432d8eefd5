#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  int frames = -1;      // headless: stop after this many frames
  double seconds = -1;  // headless: stop after this much game time
  std::string scene;    // start here instead of the first scene
  std::string career;   // "semi" or "city"
  bool dump = false;
  std::string save_path;  // empty: the default save location
  uint64_t seed = 0;
  bool seed_given = false;
  int memory_mb = -1;
  std::string screenshot;
  std::string script;
  bool log = false;  // echo the development log to stderr
  bool portrait = false;
  std::vector<std::string> save_command;  // the words after "save"
  bool help = false;
};

// Parses argv; on a bad command line returns nullopt and sets *error.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error);
std::string usage();

}  // namespace app
