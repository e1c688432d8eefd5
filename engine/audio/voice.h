#pragma once
#include <cstdint>
#include <string>

#include "engine/audio/clip.h"

namespace engine {

// How a voice should sound; the source pushes these whenever they change.
struct VoiceSettings {
  float volume = 1.0f;
  float pitch = 1.0f;
  bool muted = false;
  bool loop = false;
  bool paused = false;
};

// One clip being played by the mixer. Position is in frames of the clip.
struct Voice {
  uint32_t id = 0;
  ClipPtr clip;
  VoiceSettings settings;
  double position = 0;
  bool one_shot = false;
  bool finished = false;
  std::string owner;  // entity name, for listings
};

// What tests and dumps see of a playing voice.
struct PlayingSound {
  uint32_t id;
  std::string clip;
  std::string owner;
  bool one_shot;
  bool muted;
  bool paused;
  float volume;
  double time;  // seconds into the clip
};

}  // namespace engine
