#pragma once
#include <glm/vec2.hpp>

namespace engine {
class Entity;
}

namespace scenes {

struct MenuUi;
class UiBuilder;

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

// A level tile's lock while the level is not open: a shade, the lock and
// which level opens it ("AFTER 4", "AFTER LEVEL 4" with kind "LEVEL "). `level` is the tile's
// 0-based number, so the one before it in 1-based words.
engine::Entity& locked_mark(UiBuilder& ui, engine::Entity& tile, glm::vec2 size, int level,
                            const char* kind);

}  // namespace scenes
