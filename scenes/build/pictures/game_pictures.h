#pragma once

namespace scenes {

// Puts the game's icons and loading art in the picture book (once; later calls
// do nothing). Names:
//   objects: lock unlock coin coins cash star flag
//   symbols: arrow_left arrow_right arrow_up arrow_down chevron_left chevron_right
//            chevron_up chevron_down play pause restart home settings sound_on
//            sound_off music music_off star_empty check close fuel cart info
//            privacy power profile truck trailer steering_wheel pedal_gas
//            pedal_brake horn camera headlights sun orbit indicator_left
//            indicator_right marker grid paint
//   art:     loading loading_city loading_day
void add_game_pictures();

}  // namespace scenes
