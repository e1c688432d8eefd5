#pragma once

namespace game {

// The game's scripts hand values to each other through static members that
// live for the whole run. They start at 0/false with the program and are
// never saved; this puts every one of them back, for tests that need a fresh
// program without starting a new process.
void reset_class_values();

}  // namespace game
