/*
 * Decides which folder holds the game's data and remembers the answer for the whole program.
 * data_places() gathers the candidates, find_data_folder() tests them in order, and data_folder()
 * does both on its first call unless use_data_folder() has already set a choice. Make that choice
 * before anything calls data_folder(), which hands out a reference to the shared string.
 */
#include "scenes/build/data_folder.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <vector>

#include "engine/device/program_folder.h"

namespace scenes {

namespace {

namespace fs = std::filesystem;

struct Place {
  std::string label;  // how the message names where it came from
  std::string path;
};

// Falls back to the path as given if the current folder cannot be found.
std::string absolute(const std::string& path) {
  std::error_code ignored;
  fs::path full = fs::absolute(path, ignored);
  return (full.empty() ? fs::path(path) : full).lexically_normal().string();
}

// Compares the folders themselves, not their spelling, so a link matches its target. Unknown or
// missing folders never match.
bool same_folder(const std::string& a, const std::string& b) {
  std::error_code ignored;
  return !a.empty() && !b.empty() && fs::equivalent(a, b, ignored);
}

std::mutex folder_mutex;
std::string chosen_folder;
bool folder_chosen = false;

}  // namespace

DataPlaces data_places(const std::string& flag) {
  DataPlaces p;
  p.flag = flag;
  // getenv gives null for an unset variable, which must not reach the string.
  if (const char* env = std::getenv("FW_DATA_DIR")) p.environment = env;
  p.program_folder = engine::program_folder();
  p.build_folder = FW_BUILD_DIR;
  p.source_folder = FW_SOURCE_DIR;
  return p;
}

// Returns an empty string for a usable folder, otherwise the reason it is not.
std::string not_a_data_folder(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOENT || errno == ENOTDIR ? "missing" : std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return "not a folder";
  DIR* dir = ::opendir(path.c_str());
  if (!dir) return std::string("cannot be read: ") + std::strerror(errno);
  bool has_json = false;
  while (dirent* entry = ::readdir(dir)) {
    std::string name = entry->d_name;
    // Needs something before the ending, so a file called just ".json" does not count.
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".json") == 0) {
      has_json = true;
      break;
    }
  }
  ::closedir(dir);
  return has_json ? "" : "holds no game data";
}

// A folder named by the flag or the environment is the only one tried, so a mistyped path is
// reported and not quietly replaced by another folder. `error` is written only on failure and must
// not be null.
std::string find_data_folder(const DataPlaces& places, std::string* error) {
  std::vector<Place> tried;
  if (!places.flag.empty()) {
    tried.push_back({"--data ", absolute(places.flag)});
  } else if (!places.environment.empty()) {
    tried.push_back({"FW_DATA_DIR=", absolute(places.environment)});
  } else {
    // A program in /usr/bin looks in /usr/share/fifthwheel.
    if (!places.program_folder.empty())
      tried.push_back(
          {"",
           (fs::path(places.program_folder) / "../share/fifthwheel").lexically_normal().string()});
    // Only a program still in its build tree plays from the checkout it was built from.
    if (same_folder(places.program_folder, places.build_folder))
      tried.push_back({"", (fs::path(places.source_folder) / "scenes/data").string()});
  }
  std::string said;
  for (const Place& place : tried) {
    std::string why = not_a_data_folder(place.path);
    if (why.empty()) return place.path;
    said += (said.empty() ? "" : ", ") + place.label + place.path + " (" + why + ")";
  }
  // Nothing was tried only when no folder was named and the program's folder is empty.
  if (said.empty()) said = "nowhere: the program's own folder is unknown";
  *error = "cannot find the game's data; tried " + said +
           ". Name the data folder with --data DIR or FW_DATA_DIR";
  return "";
}

void use_data_folder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(folder_mutex);
  chosen_folder = folder;
  folder_chosen = true;
}

const std::string& data_folder() {
  std::lock_guard<std::mutex> lock(folder_mutex);
  if (!folder_chosen) {
    std::string ignored;
    // The empty flag still lets FW_DATA_DIR decide.
    chosen_folder = find_data_folder(data_places(""), &ignored);
    // Nothing found (a test or benchmark moved out of its build tree): each
    // file then says it is missing from the checkout it was built from.
    if (chosen_folder.empty()) chosen_folder = std::string(FW_SOURCE_DIR) + "/scenes/data";
    folder_chosen = true;
  }
  return chosen_folder;
}

}  // namespace scenes
