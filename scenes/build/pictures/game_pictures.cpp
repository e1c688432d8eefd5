/*
 * Registers the icons and loading art in the picture book, each as a name with the function that
 * paints it. A static table pairs the two, and a second static, set by a loop over that table,
 * makes the registration happen on the first call alone. The names are what other code uses to ask
 * for a picture, as the loading panels do with loading_city, so renaming a row means changing its
 * users too.
 */
#include "scenes/build/pictures/game_pictures.h"

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/pictures/picture_book.h"
#include "scenes/build/pictures/icon_painter.h"
#include "scenes/build/pictures/loading_art_painter.h"

namespace scenes {

void add_game_pictures() {
  using I = IconPainter;
  using L = LoadingArtPainter;
  // Building the table paints nothing, since the rows hold functions. Painters that need an
  // argument are wrapped in a lambda, because the stored type takes none. Arrows and chevrons are
  // one shape turned by degrees: right is 0, up 90, left 180, down 270.
  static const std::vector<std::pair<const char*, std::function<engine::Picture()>>> all = {
      {"lock", [] { return I::lock(false); }},
      {"unlock", [] { return I::lock(true); }},
      {"coin", I::coin},
      {"coins", I::coins},
      {"cash", I::cash},
      {"arrow_right", [] { return I::arrow("arrow_right", 0); }},
      {"arrow_up", [] { return I::arrow("arrow_up", 90); }},
      {"arrow_left", [] { return I::arrow("arrow_left", 180); }},
      {"arrow_down", [] { return I::arrow("arrow_down", 270); }},
      {"chevron_right", [] { return I::chevron("chevron_right", 0); }},
      {"chevron_up", [] { return I::chevron("chevron_up", 90); }},
      {"chevron_left", [] { return I::chevron("chevron_left", 180); }},
      {"chevron_down", [] { return I::chevron("chevron_down", 270); }},
      {"play", I::play},
      {"pause", I::pause},
      {"restart", I::restart},
      {"home", I::home},
      {"settings", I::settings},
      {"sound_on", [] { return I::sound(true); }},
      {"sound_off", [] { return I::sound(false); }},
      {"music", [] { return I::music(true); }},
      {"music_off", [] { return I::music(false); }},
      {"star", [] { return I::star(true); }},
      {"star_empty", [] { return I::star(false); }},
      {"check", I::check},
      {"close", I::close},
      {"fuel", I::fuel},
      {"cart", I::cart},
      {"info", I::info},
      {"privacy", I::privacy},
      {"power", I::power},
      {"profile", I::profile},
      {"truck", I::truck},
      {"trailer", I::trailer},
      {"steering_wheel", I::steering_wheel},
      {"pedal_gas", [] { return I::pedal(true); }},
      {"pedal_brake", [] { return I::pedal(false); }},
      {"horn", I::horn},
      {"camera", I::camera},
      {"headlights", I::headlights},
      {"sun", I::sun},
      {"orbit", I::orbit},
      {"indicator_left", [] { return I::indicator(true); }},
      {"indicator_right", [] { return I::indicator(false); }},
      {"flag", I::flag},
      {"marker", I::marker},
      {"grid", I::grid},
      {"paint", I::paint},
      {"loading", L::dusk},
      {"loading_city", L::city},
      {"loading_day", L::hills},
  };
  // The language runs this initialiser once, even when threads arrive together. If an add throws,
  // the static stays unset and the next call goes through the whole table again. The lambda can
  // use the table without capturing it because the table is static as well.
  static const bool added = [] {
    for (const auto& [name, paint] : all) engine::PictureBook::add(name, paint);
    return true;
  }();
  (void)added;
}

}  // namespace scenes
