/*
 * Opens an SDL output device whose callback renders the voice table as stereo floats. open() fills
 * in the mixer while the device is still paused and unpauses it last, so the callback finds rate_
 * set.
 */
#include "engine/audio/sdl_mixer.h"

#include "engine/audio/sound_library_quiet.h"
#include "engine/audio/voice_table.h"
#include "engine/runtime/log.h"

namespace engine {

std::unique_ptr<SdlMixer> SdlMixer::open(VoiceTable& voices, Log& log) {
  quiet_sound_library();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log.write(std::string("audio: no sound device: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<SdlMixer> mixer(new SdlMixer(voices));
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;  // about 23 ms: short enough for a horn to feel immediate
  want.callback = &SdlMixer::callback;
  // The callback keeps this raw pointer; the heap object stays put when the unique_ptr is
  // returned.
  want.userdata = mixer.get();
  mixer->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (mixer->device_ == 0) {
    log.write(std::string("audio: cannot open the sound device: ") + SDL_GetError());
    // The destructor does nothing while device_ is 0, so the subsystem is released here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  // The device may run at another rate than the one asked for, and render() needs the real one.
  mixer->rate_ = have.freq;
  const char* driver = SDL_GetCurrentAudioDriver();
  mixer->driver_ = driver ? driver : "?";
  mixer->feeder_ = std::make_unique<StreamFeeder>(voices);
  SDL_PauseAudioDevice(mixer->device_, 0);
  return mixer;
}

SdlMixer::~SdlMixer() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // waits for a running callback
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

void SdlMixer::set_paused(bool paused) {
  paused_ = paused;
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void SdlMixer::callback(void* self, Uint8* stream, int len) {
  auto* mixer = static_cast<SdlMixer*>(self);
  // A frame is two 4-byte floats, so 8192 bytes are 1024 frames.
  int frames = len / static_cast<int>(2 * sizeof(float));
  mixer->voices_.render(reinterpret_cast<float*>(stream), frames, mixer->rate_);
}

}  // namespace engine
