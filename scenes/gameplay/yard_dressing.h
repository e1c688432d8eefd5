#pragma once
#include <vector>

namespace engine {
class Button;
class Entity;
class Light;
class Scene;
}  // namespace engine

namespace game {
class Billboard;
class CameraScript;
class DayNightController;
class FPSBoost;
class GRCamRotate;
class Rotate;
class wheelrotator;
}  // namespace game

namespace scenes {

// What a driving yard already has, for the dressing to hang on.
struct YardAnchors {
  engine::Light* sun = nullptr;
  engine::Entity* truck = nullptr;       // the player's truck
  engine::Entity* camera_rig = nullptr;  // what the vehicle camera moves (the main camera under it)
  engine::Entity* hud = nullptr;         // the driving controls: shown while driving, hidden paused
  std::vector<engine::Entity*> sign_spots;  // where a level sign stands (trailer, parking)
  engine::Entity* gatehouse = nullptr;      // a roof for the yard's moving props; none: no props
  // The frame-rate keeper eases a stopped time scale back to 1, so it only
  // belongs where the pause hides the driving controls.
  bool frame_rate_keeper = true;
};

struct YardDressing {
  game::DayNightController* day = nullptr;
  engine::Button* morning = nullptr;  // lets a held day go, at morning
  game::FPSBoost* frame_rate = nullptr;
  std::vector<game::Billboard*> signs;
  game::CameraScript* orbit = nullptr;  // on the camera rig, off until the view button
  engine::Button* orbit_button = nullptr;
  game::GRCamRotate* security_camera = nullptr;
  game::Rotate* fan = nullptr;
  game::wheelrotator* beacon = nullptr;
  engine::Entity* blob_shadow = nullptr;
};

// The yard's day, its signs, the orbit view and its small moving props.
//
// The day starts at 0.3, in the daily hold: the level opens on a still
// morning, and 2.5 s later the day runs on from 0.36; a full day takes eight
// minutes, so a long delivery sees dusk. The morning button lets a held day
// go at once. The frame-rate keeper sits on the driving controls, which the
// pause hides: a paused game stays paused, and after a slow-motion moment the
// time scale eases back to normal.
//
// The orbit view takes the camera rig from the vehicle camera while it is on:
// a drag above the pedals turns it, a pinch zooms, and buildings pull it in.
YardDressing dress_yard(engine::Scene& scene, const YardAnchors& at);

inline constexpr float kYardStartTime = 0.3f;
inline constexpr float kYardDaySeconds = 480.0f;

}  // namespace scenes
