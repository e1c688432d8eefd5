#pragma once
#include <optional>
#include <string>
#include <vector>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  int frames = -1;      // stop after this many frames (a screenshot is taken after the last)
  double seconds = -1;  // stop after this much game time
  std::string scene;    // start here instead of the first scene
  std::string career;   // "semi" or "city"
  bool dump = false;
  std::string save_path;  // empty: the default save location
  uint64_t seed = 0;
  bool seed_given = false;
  int memory_mb = -1;
  std::string screenshot;
  std::string script;
  bool log = false;                       // echo the development log to stderr
  bool portrait = false;                  // open the window upright (720×1280)
  std::vector<std::string> save_command;  // the words after "save"
  std::string data_dir;                   // --data: the folder of the game's data
  bool help = false;
  bool version = false;
};

// Parses argv; on a bad command line returns nullopt and sets *error.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string* error);
std::string usage();
// --help: the usage, then every flag on a line of its own.
std::string help_text();
// --version: the program's name and version.
std::string version_text();

}  // namespace app
