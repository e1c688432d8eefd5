#pragma once

namespace engine {
class Entity;
}

namespace scenes {

struct MenuUi;

// The way to a career mission: the level panel (2) with its 30 missions, the
// job list (8) with the chosen mission's job, the job panel (3) with its
// briefing and the player's name and picture, and the loading panel that
// takes it to "city". The profile's job-panel holders are handed out.
struct MissionPanels {
  engine::Entity* level = nullptr;
  engine::Entity* job = nullptr;
  engine::Entity* job_list = nullptr;
  engine::Entity* loading = nullptr;
  engine::Entity* job_name = nullptr;     // a label
  engine::Entity* job_picture = nullptr;  // an image
};

MissionPanels build_mission_panels(MenuUi& m);

}  // namespace scenes
