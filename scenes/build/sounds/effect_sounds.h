#pragma once
#include "engine/audio/clip.h"

namespace scenes {

using engine::Clip;

// The game's sound effects, made in code. The engine hum is a one-second loop
// at idle revs; playing it faster (pitch) gives higher revs.
class EffectSounds {
 public:
  static constexpr int kRate = 22050;
  static constexpr int kBrightRate = 44100;  // metal and chimes need the top end
  static Clip engine_hum();
  static Clip engine_start();
  static Clip horn();
  static Clip hitch();
  static Clip coin();
  static Clip reward();
  static Clip beep();
  static Clip air_brake();
};

}  // namespace scenes
