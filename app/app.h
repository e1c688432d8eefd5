#pragma once
#include <string>
#include <vector>

#include "engine/runtime/scene_list.h"

namespace app {

// The whole program: parses the command line and runs the game, headless or
// in a window, or the save inspector. Returns the exit status.
int run(int argc, char** argv);
int run(const std::vector<std::string>& args);
// The same with another scene list than the game's (tests).
int run(const std::vector<std::string>& args, engine::SceneList scenes);

}  // namespace app
