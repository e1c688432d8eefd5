/*
 * Plays one main clip and overlapping one-shots for an entity through voices in the Audio
 * service's table. The source keeps its own settings and voice ids; a change of volume, mute,
 * pitch or loop goes through push_settings(), which updates its voices and then the sources that
 * follow it. A clip still being made is remembered by name: play() just notes the wish, and
 * Audio::frame_end() calls take_clip_made() to fulfil it.
 */
#include "engine/audio/sound_source.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/audio/audio.h"
#include "engine/runtime/entity.h"
#include "engine/runtime/fault.h"
#include "engine/runtime/runtime.h"

namespace engine {

namespace {
// Comparisons with NaN are false, so std::clamp would hand it back unchanged; it is caught first.
float clamp_or(float v, float lo, float hi, float if_nan) {
  return std::isnan(v) ? if_nan : std::clamp(v, lo, hi);
}
}  // namespace

// Null when the runtime has no Audio; callers test for that and skip the voice work.
Audio* SoundSource::audio() const { return runtime().find_service<Audio>(); }
Audio& SoundSource::audio_checked() const { return runtime().service<Audio>(); }

void SoundSource::set_clip(ClipPtr clip) {
  // Any new choice cancels the clip waited for, even if the current clip stays.
  to_come_.clear();
  play_when_made_ = false;
  if (clip == clip_) return;
  if (voice_ != 0) {
    if (Audio* a = audio()) a->voices().stop(voice_);
    voice_ = 0;
  }
  clip_ = std::move(clip);
}

void SoundSource::set_clip(const std::string& name) {
  bool later = false;
  ClipPtr clip = audio_checked().clips().find_or_later(name, &later);
  if (!later && !clip) throw MissingReference("sound clip '" + name + "'");
  // For a clip still to come this passes null, which stops the old one. to_come_ is set afterwards
  // because this call clears it.
  set_clip(std::move(clip));
  if (later) to_come_ = name;
}

void SoundSource::take_clip_made() {
  if (to_come_.empty()) return;
  Audio& a = audio_checked();
  if (!a.clips().made(to_come_)) return;
  // Read before set_clip(), which resets the flag.
  bool play_now = play_when_made_;
  set_clip(a.clips().find(to_come_));
  if (play_now && is_live()) play();
}

void SoundSource::play() {
  Audio& a = audio_checked();
  if (!to_come_.empty()) {
    play_when_made_ = true;
    return;
  }
  if (!clip_) return;
  if (!is_live()) {
    runtime().log().write("sound not played: '" + entity().name() + "' is hidden");
    return;
  }
  if (voice_ != 0) a.voices().stop(voice_);
  // Both flags are cleared before heard() copies the settings, or the new voice would start
  // paused.
  paused_ = false;
  settings_.paused = false;
  voice_ = a.voices().start(clip_, heard(), false, entity().name());
}

void SoundSource::play_once(ClipPtr clip, float scale) {
  Audio& a = audio_checked();
  if (!clip) return;
  if (!is_live()) {
    runtime().log().write("sound not played: '" + entity().name() + "' is hidden");
    return;
  }
  // Dropping finished one-shots here keeps the list from growing with each call.
  prune_one_shots();
  scale = clamp_or(scale, 0.0f, 1.0f, 0.0f);
  VoiceSettings s = heard();
  s.volume *= scale;
  s.loop = false;
  s.paused = false;
  // The scale is kept beside the id so that push_settings() can work the volume out afresh when
  // the source or its lead changes.
  one_shots_.push_back({a.voices().start(std::move(clip), s, true, entity().name()), scale});
}

void SoundSource::play_once(const std::string& name, float scale) {
  play_once(audio_checked().clip(name), scale);
}

void SoundSource::stop() {
  Audio* a = audio();
  if (a) {
    if (voice_ != 0) a->voices().stop(voice_);
    for (auto& o : one_shots_) a->voices().stop(o.id);
  }
  voice_ = 0;
  paused_ = false;
  settings_.paused = false;
  play_when_made_ = false;
  one_shots_.clear();
}

void SoundSource::pause() {
  if (!is_playing()) return;
  paused_ = true;
  push_settings();
}

void SoundSource::resume() {
  if (!paused_) return;
  paused_ = false;
  push_settings();
}

bool SoundSource::is_playing_or_paused() const {
  Audio* a = audio();
  return a && voice_ != 0 && a->voices().playing(voice_);
}

bool SoundSource::is_playing() const { return !paused_ && is_playing_or_paused(); }

int SoundSource::one_shots_playing() const {
  prune_one_shots();
  return static_cast<int>(one_shots_.size());
}

double SoundSource::time() const {
  Audio* a = audio();
  return a && voice_ != 0 ? a->voices().time(voice_) : 0.0;
}

void SoundSource::set_time(double seconds) {
  if (Audio* a = audio(); a && voice_ != 0) a->voices().seek(voice_, seconds);
}

void SoundSource::set_volume(float v) {
  settings_.volume = clamp_or(v, 0.0f, 1.0f, 0.0f);
  push_settings();
}

void SoundSource::set_muted(bool m) {
  settings_.muted = m;
  push_settings();
}

void SoundSource::set_pitch(float p) {
  // NaN falls back to the clip's own speed here, where a NaN volume falls back to silence.
  settings_.pitch = clamp_or(p, 0.0f, 4.0f, 1.0f);
  push_settings();
}

void SoundSource::set_loop(bool l) {
  settings_.loop = l;
  push_settings();
}

VoiceSettings SoundSource::heard() const {
  VoiceSettings s = settings_;
  // Scales the copy and leaves settings_ alone, so the factor never builds up: 0.8 under a lead at
  // 0.5 is heard at 0.4 however often this runs.
  if (lead_) s.volume *= lead_->volume();
  return s;
}

void SoundSource::set_group(SoundSource* lead) {
  // A lead that (through its own lead) follows this source would go round forever.
  for (SoundSource* l = lead; l; l = l->lead_)
    if (l == this) lead = nullptr;
  // A refused lead leaves the source with no group, not with its former one. push_settings()
  // recurses from lead to followers and relies on there being no loop.
  lead_ = lead;
  push_settings();
}

void SoundSource::push_settings() {
  settings_.paused = paused_;
  Audio* a = audio();
  if (!a) return;
  VoiceSettings heard_now = heard();
  if (voice_ != 0) a->voices().update(voice_, heard_now);
  for (auto& o : one_shots_) {
    VoiceSettings s = heard_now;
    s.volume *= o.scale;
    // Forced off again, as the copied settings carry the main clip's loop flag.
    s.loop = false;
    a->voices().update(o.id, s);
  }
  // The group follows its lead.
  for (SoundSource* s : a->sources())
    if (s->lead_ == this) s->push_settings();
}

void SoundSource::prune_one_shots() const {
  Audio* a = audio();
  if (!a) return;
  std::erase_if(one_shots_, [&](const OneShot& o) { return !a->voices().playing(o.id); });
}

void SoundSource::on_created() {
  if (Audio* a = audio()) a->add_source(this);
}

void SoundSource::on_shown() {
  if (play_when_shown && clip_ && audio()) play();
}

void SoundSource::on_destroyed() {
  stop();
  if (Audio* a = audio()) {
    // Followers hold a raw pointer that heard() reads through, so they are unlinked before this
    // source goes.
    for (SoundSource* s : a->sources())
      if (s->lead_ == this) s->lead_ = nullptr;
    a->remove_source(this);
  }
}

std::string SoundSource::describe() const {
  char buf[160];
  // snprintf cuts the text at 159 characters, so a long clip name shortens the line instead of
  // overrunning buf.
  std::snprintf(buf, sizeof buf, "sound '%s' %s volume %.2f%s%s",
                clip_ ? clip_->name().c_str() : "",
                is_playing() ? "playing" : (is_paused() ? "paused" : "stopped"), settings_.volume,
                settings_.muted ? " muted" : "", settings_.loop ? " loop" : "");
  std::string out = buf;
  if (settings_.pitch != 1.0f) {
    std::snprintf(buf, sizeof buf, " pitch %.2f", settings_.pitch);
    out += buf;
  }
  return out;
}

}  // namespace engine
