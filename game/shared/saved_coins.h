#pragma once

namespace engine {
class Log;
class Store;
}  // namespace engine

namespace game {

// Names in the log saved "coins" the game reads otherwise than saved: another
// kind (read as 0) or a number past an int (read as the nearest end).
void report_odd_coins(const engine::Store& store, engine::Log& log);

}  // namespace game
