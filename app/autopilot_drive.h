#pragma once
#include <string>

namespace engine {
class Runtime;
}

namespace app {

// "drive-to NAME" of scripted play: the autopilot takes the player's truck
// (the vehicle tagged "Player", else the first vehicle shown) to the named
// entity. Done once there, or once the entity is hidden (a guide whose phase
// has ended); either way the driver has the truck back.
bool autopilot_drive_to(engine::Runtime& rt, const std::string& target, bool starting);

}  // namespace app
