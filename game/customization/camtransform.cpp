/*
 * Moves the camera by polling four class-wide flags of trucksCustom each frame. While a flag is
 * up, its branch glides towards one station, clears the other three flags and starts the routine
 * that later lowers its own.
 */
#include "game/customization/camtransform.h"

#include "game/cameras/blend.h"
#include "game/customization/trucks_custom.h"

namespace game {

void camtransform::glide(const engine::Entity& station) {
  // At speed 2 and a frame of 0.02 s this is 0.04, so the frame closes 4% of the way still left
  // and the glide slows as it nears the station.
  float a = speed * dt();
  engine::Entity& cam = entity();
  cam.set_position(slerp_vector(cam.position(), station.position(), a));
  cam.set_rotation(nlerp(cam.rotation(), station.rotation(), a));
}

void camtransform::on_update() {
  // Examined in a fixed order: a flag raised earlier in the list wins, since
  // its glide clears the later ones in the same frame.
  if (trucksCustom::grillpos) {
    glide(*campos[0]);
    // grillpos itself stays up, so the glide goes on next frame until the routine lowers it.
    trucksCustom::originalpos = trucksCustom::interiorpos = trucksCustom::hoodpos = false;
    start_routine(waitinggrill());
  }
  if (trucksCustom::originalpos) {
    glide(*campos[1]);
    trucksCustom::grillpos = trucksCustom::interiorpos = trucksCustom::hoodpos = false;
    start_routine(originalpso());
  }
  if (trucksCustom::interiorpos) {
    glide(*campos[2]);
    trucksCustom::grillpos = trucksCustom::originalpos = trucksCustom::hoodpos = false;
    start_routine(interiorpos());
  }
  if (trucksCustom::hoodpos) {
    glide(*campos[3]);
    // These are already false here, since a branch taken above would have cleared hoodpos.
    trucksCustom::grillpos = trucksCustom::originalpos = trucksCustom::interiorpos = false;
    start_routine(hood());
  }
}

engine::Routine camtransform::waitinggrill() {
  co_await engine::wait(kGlideSeconds);
  trucksCustom::grillpos = false;
}

engine::Routine camtransform::originalpso() {
  co_await engine::wait(kGlideSeconds);
  trucksCustom::originalpos = false;
}

engine::Routine camtransform::interiorpos() {
  co_await engine::wait(kGlideSeconds);
  // The qualifier matters: plain interiorpos would name this routine, not the flag.
  trucksCustom::interiorpos = false;
}

engine::Routine camtransform::hood() {
  co_await engine::wait(kGlideSeconds);
  trucksCustom::hoodpos = false;
}

}  // namespace game
