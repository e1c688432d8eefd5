#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/render/pictures/picture.h"

namespace engine {

// Every picture the interface can show by name, drawn in code when the book is
// made (at start-up). Names:
//   objects: lock unlock coin coins cash star flag
//   symbols: arrow_left arrow_right arrow_up arrow_down chevron_left chevron_right
//            chevron_up chevron_down play pause restart home settings sound_on
//            sound_off music music_off star_empty check close fuel cart info
//            privacy power profile truck trailer steering_wheel pedal_gas
//            pedal_brake horn camera headlights marker grid paint
//   shapes:  panel button pill frame shadow circle ring gradient vignette
//   art:     loading loading_city loading_day
class PictureBook {
 public:
  PictureBook();  // draws them all
  static const PictureBook& standard();

  // Null for a name the book does not have.
  const Picture* find(const std::string& name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Picture> pictures_;
};

}  // namespace engine
