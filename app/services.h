#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace app {
struct Options;

// Gives a runtime every engine service the game's scripts reach through their
// behaviour. Returns 0, or the exit status (with *error set) when the game
// cannot start: 1 when another game holds the save, 2 when the save path is
// not a file (a folder, FIFO, device).
int install_services(engine::Runtime& rt, const Options& options, std::string* error);

}  // namespace app
