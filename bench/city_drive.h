#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace bench {

// Plays the open "city" mission as a player would, by autopilot: starts the
// engine, drives the route to the trailer and hitches it, then takes it round
// a loop of avenues and streets for as long as the caller steps frames, the
// traffic about it. The error, or "" once the trailer is on.
std::string drive_city_mission(engine::Runtime& rt, int mission);

}  // namespace bench
