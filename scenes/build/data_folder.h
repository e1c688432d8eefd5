#pragma once
#include <string>

namespace scenes {

// Where the game's data folder may be, as the places are named to the player.
struct DataPlaces {
  std::string flag;            // --data DIR, empty when not given
  std::string environment;     // FW_DATA_DIR, empty when unset
  std::string program_folder;  // the executable's folder, empty when unknown
  std::string build_folder;    // the build tree this program was built in
  std::string source_folder;   // that build's source checkout
};

// The places of this run: the flag as given, FW_DATA_DIR, the executable's
// folder and the folders this program was built from.
DataPlaces data_places(const std::string& flag);

// The data folder of these places, or "" with *error one line naming every
// place tried and what was wrong there. A folder named by --data, else by
// FW_DATA_DIR, is the only one tried: a mistyped name never plays some other
// copy. Without either, ../share/fifthwheel beside the executable is tried,
// then, for a program that sits in its build tree, the source checkout's
// scenes/data.
std::string find_data_folder(const DataPlaces& places, std::string* error);

// Why path cannot be the data folder ("missing", "not a folder", ...), or ""
// when it can: a folder that can be read and holds at least one .json file.
std::string not_a_data_folder(const std::string& path);

// The data folder every data file is opened from. Until one is chosen, the
// first use finds it from the defaults (FW_DATA_DIR, beside the program, the
// source checkout), the checkout's when none is found.
void use_data_folder(const std::string& folder);
const std::string& data_folder();

}  // namespace scenes
