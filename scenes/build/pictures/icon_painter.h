#pragma once
#include "engine/render/pictures/picture.h"

namespace scenes {

using engine::Picture;

// The interface's icons, drawn in code. Symbols are white (an image's colour
// tints them); objects (coins, cash, locks) carry their own colours.
class IconPainter {
 public:
  static constexpr int kSize = 128;

  static Picture lock(bool open);
  static Picture coin();
  static Picture coins();
  static Picture cash();
  static Picture arrow(const char* name, float degrees);  // 0: pointing right
  static Picture chevron(const char* name, float degrees);
  static Picture play();
  static Picture pause();
  static Picture restart();
  static Picture home();
  static Picture settings();
  static Picture sound(bool on);
  static Picture music(bool on);
  static Picture star(bool filled);
  static Picture check();
  static Picture close();
  static Picture fuel();
  static Picture cart();
  static Picture info();
  static Picture privacy();
  static Picture power();
  static Picture profile();
  static Picture truck();
  static Picture truck_sized(int size);  // the truck at size × size pixels
  static Picture trailer();
  static Picture steering_wheel();
  static Picture pedal(bool gas);
  static Picture horn();
  static Picture camera();
  static Picture headlights();
  static Picture sun();
  static Picture orbit();
  static Picture indicator(bool left);
  static Picture flag();
  static Picture marker();
  static Picture grid();
  static Picture paint();
};

}  // namespace scenes
