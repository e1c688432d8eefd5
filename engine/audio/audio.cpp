#include "engine/audio/audio.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/null_mixer.h"
#include "engine/audio/sdl_mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/runtime/runtime.h"

namespace engine {

Audio::Audio(std::unique_ptr<Mixer> mixer) {
  clips_.add_stock_recipes();
  set_mixer(std::move(mixer));
}

// The mixer goes first, while the voices and clips it may still be reading are alive.
Audio::~Audio() { mixer_.reset(); }

Audio& Audio::install(Runtime& runtime, std::unique_ptr<Mixer> mixer) {
  // A second call keeps the existing Audio with its clips and voices, and replaces the mixer only
  // if one is given.
  if (Audio* have = runtime.find_service<Audio>()) {  // one per runtime
    if (mixer) have->set_mixer(std::move(mixer));
    return *have;
  }
  auto audio = std::make_unique<Audio>(std::move(mixer));
  Audio& ref = *audio;
  runtime.own<Audio>(std::move(audio));
  runtime.add_system(ref);
  return ref;
}

void Audio::set_master_volume(float volume) {
  // A broken slider value must not turn into noise: NaN reads as silence.
  master_ = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  voices_.set_master_volume(master_);
}

void Audio::set_mixer(std::unique_ptr<Mixer> mixer) {
  // The pause state belongs to the mixer, so it is carried over by hand; otherwise a swap while
  // paused would start the sound again. In the constructor there is no old mixer and this is
  // false.
  bool was_paused = mixer_ && mixer_->paused();
  mixer_.reset();  // close the old device before another one pulls the same voices
  mixer_ = mixer ? std::move(mixer) : std::make_unique<NullMixer>();
  if (was_paused) mixer_->set_paused(true);
}

bool Audio::open_device(Log& log) {
  auto device = SdlMixer::open(voices_, log);
  if (!device) return false;
  set_mixer(std::move(device));
  return true;
}

void Audio::set_paused(bool paused) { mixer_->set_paused(paused); }

bool Audio::is_playing(const std::string& clip_name) const {
  for (const auto& p : voices_.playing())
    if (p.clip == clip_name && !p.paused) return true;
  return false;
}

void Audio::frame_end(Runtime& runtime) {
  // Sources waiting for a clip the worker was making (a copy: starting one
  // may not change the list, but be safe).
  std::vector<SoundSource*> waiting;
  for (SoundSource* s : sources_)
    if (!s->clip_to_come().empty()) waiting.push_back(s);
  for (SoundSource* s : waiting) s->take_clip_made();
  mixer_->frame(voices_, runtime.clock().unscaled_dt());
  voices_.reap();
}

void Audio::add_source(SoundSource* s) {
  // Adding a source twice keeps one entry. The list holds plain pointers and owns nothing, so a
  // source has to be removed before it is destroyed.
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void Audio::remove_source(SoundSource* s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
}

}  // namespace engine
