#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <vector>

#include "engine/kit/camera_view.h"
#include "engine/runtime/behaviour.h"
#include "engine/runtime/ref.h"

namespace engine {

// Moves its entity (a camera rig; the camera itself sits under it) to watch a
// vehicle from one of several views, cycled by a button or key. The
// third-person view trails the whole rig (truck, coupled trailer and load)
// `distance` behind its rear and `height` above its top, closing the gap
// smoothly, and looks at the road ahead of the nose over the cab; hood and
// wheel views ride on the vehicle; the fixed view stands by the road ahead
// and watches it pass; cinematic circles the rig slowly; top looks straight
// down. No view puts its lens inside the rig: the riding views move out
// (forward, outward, up) to the nearest clear spot, the others rise over it.
class VehicleCamera : public Behaviour {
 public:
  Ref<Entity> target;
  float distance = 8.0f;
  float height = 3.5f;
  float look_height = 1.5f;  // above the ground, where the chase view aims
  float look_ahead = 6.0f;   // metres ahead of the rig's nose it aims
  float clearance = 0.6f;    // the lens keeps this far from the rig (the near plane's reach)
  float follow_rate = 5.0f;  // per second: the share of the gap closed each frame is rate x dt
  glm::vec3 hood_offset{0.0f, 2.7f, 1.4f};  // in the vehicle's space
  glm::vec3 wheel_offset{-1.6f, 0.9f, 2.9f};
  float fixed_ahead = 25.0f;  // metres ahead and beside the road the fixed view stands
  float fixed_side = 7.0f;
  float cinematic_turn = 12.0f;  // degrees per second around the vehicle
  float top_height = 35.0f;
  float jump_distance = 25.0f;  // a vehicle moved further in one frame was set down: snap
  bool c_key_cycles = true;     // the C key moves to the next view
  std::vector<CameraView> views{CameraView::kThirdPerson, CameraView::kHood,
                                CameraView::kWheel,       CameraView::kFixed,
                                CameraView::kCinematic,   CameraView::kTop};
  // Called on each view change, after view_changed's default.
  std::function<void(CameraView)> on_view_change;

  CameraView view() const { return view_; }
  void set_view(CameraView v);
  void next_view();
  // Puts the camera where the current view wants it at once (after a teleport).
  void snap();

  void on_start() override;
  void on_update() override;
  void on_late_update() override;

 protected:
  // The game extends what happens on a view change here.
  virtual void view_changed(CameraView v);

 private:
  void place(float dt, bool snap);
  // The riding view's spot in the vehicle's space, moved clear of the rig.
  glm::vec3 clear_ride(const Entity& vehicle, glm::vec3 offset) const;

  CameraView view_ = CameraView::kThirdPerson;
  glm::vec3 fixed_spot_{0.0f};
  float orbit_ = 0.0f;  // degrees round the vehicle in the cinematic view
  // The riding views' spots once cleared, in the vehicle's space; found on a view change.
  glm::vec3 ride_{0.0f};
  bool ride_found_ = false;
  bool watched_ = false;  // last_seen_ holds where the vehicle stood last frame
  glm::vec3 last_seen_{0.0f};
};

}  // namespace engine
