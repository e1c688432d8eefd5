#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace app {
struct Options;

// Gives a runtime every engine service the game's scripts reach through their
// behaviour. Returns false (with *error set) when the game cannot start.
bool install_services(engine::Runtime& rt, const Options& options, std::string* error);

}  // namespace app
