/*
 * Keeps a list of sounding voices and mixes them into stereo, with one mutex around the whole
 * list. A voice enters through start, is moved on by render or advance, and is marked finished at
 * its clip's end, but keeps its place until reap or stop takes it out. A voice without samples is
 * finished from birth, so the loops can use the clip pointer once they have skipped finished
 * voices.
 */
#include "engine/audio/voice_table.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Reads a streamed clip sample by sample, asking the stream for a block only
// when the position moves into a new one.
struct StreamReader {
  SampleStream& stream;
  SampleStream::Block block;
  size_t first = 0, count = 0;
  float operator()(size_t frame) {
    // count starts at 0, so the first read fetches a block. With blocks of 1024 frames, frame 2500
    // lies in block 2, which starts at 2048, so sample 452 of it is returned.
    if (frame < first || frame - first >= count) {
      size_t index = frame / stream.block_frames();
      block = stream.block(index);
      first = index * stream.block_frames();
      count = block->size();
    }
    return (*block)[frame - first];
  }
};

}  // namespace

uint32_t VoiceTable::start(ClipPtr clip, const VoiceSettings& settings, bool one_shot,
                           std::string owner) {
  std::lock_guard lock(mutex_);
  Voice v;
  v.id = next_id_++;
  if (next_id_ == 0) next_id_ = 1;  // 0 means "no voice" to callers
  // Tested before the move below empties clip. The caller still gets an id, but playing says false
  // for it.
  v.finished = !clip || clip->frames() == 0;
  v.clip = std::move(clip);
  v.settings = settings;
  v.one_shot = one_shot;
  v.owner = std::move(owner);
  voices_.push_back(std::move(v));
  return voices_.back().id;
}

void VoiceTable::stop(uint32_t id) {
  std::vector<Voice> gone;  // freed outside the lock, away from the audio thread
  {
    std::lock_guard lock(mutex_);
    auto it = std::find_if(voices_.begin(), voices_.end(), [&](auto& v) { return v.id == id; });
    if (it == voices_.end()) return;
    gone.push_back(std::move(*it));
    voices_.erase(it);
  }
}

void VoiceTable::update(uint32_t id, const VoiceSettings& settings) {
  std::lock_guard lock(mutex_);
  if (Voice* v = find(id)) v->settings = settings;
}

bool VoiceTable::playing(uint32_t id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  return v && !v->finished;
}

double VoiceTable::time(uint32_t id) const {
  std::lock_guard lock(mutex_);
  const Voice* v = find(id);
  return v && v->clip ? v->position / v->clip->sample_rate() : 0.0;
}

void VoiceTable::seek(uint32_t id, double seconds) {
  std::lock_guard lock(mutex_);
  Voice* v = find(id);
  if (!v || !v->clip || v->finished) return;
  double frame = std::max(0.0, seconds) * v->clip->sample_rate();
  double frames = static_cast<double>(v->clip->frames());
  // Seeking a 2 s clip at 44100 Hz to 5 s asks for frame 220500 of 88200. A looping voice wraps to
  // 44100, one second in; any other is held to 88200 and ends on the next line.
  v->position = v->settings.loop ? std::fmod(frame, frames) : std::min(frame, frames);
  if (v->position >= frames) v->finished = true;
}

std::vector<PlayingSound> VoiceTable::playing() const {
  std::lock_guard lock(mutex_);
  std::vector<PlayingSound> out;
  for (const Voice& v : voices_) {
    if (v.finished) continue;
    out.push_back({v.id, v.clip->name(), v.owner, v.one_shot, v.settings.muted, v.settings.paused,
                   v.settings.volume, v.position / v.clip->sample_rate()});
  }
  return out;
}

std::vector<std::pair<ClipPtr, size_t>> VoiceTable::streamed() const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<ClipPtr, size_t>> out;
  for (const Voice& v : voices_)
    if (!v.finished && !v.settings.paused && v.clip->stream())
      out.emplace_back(v.clip, static_cast<size_t>(v.position));
  return out;
}

size_t VoiceTable::size() const {
  std::lock_guard lock(mutex_);
  return voices_.size();
}

void VoiceTable::set_master_volume(float v) {
  std::lock_guard lock(mutex_);
  master_ = v;
}

float VoiceTable::master_volume() const {
  std::lock_guard lock(mutex_);
  return master_;
}

// The caller holds the lock and passes a voice with samples. Overshoot carries over a loop: at 98
// of 100 frames, a step of 5 lands on 3, not 0.
void VoiceTable::step(Voice& v, double frames) {
  double length = static_cast<double>(v.clip->frames());
  v.position += frames;
  if (v.position < length) return;
  if (v.settings.loop)
    v.position = std::fmod(v.position, length);
  else
    v.finished = true;
}

void VoiceTable::render(float* out, int frames, int rate) {
  // Voices are added onto out, so it has to start silent.
  std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.finished || v.settings.paused) continue;
    const Clip& clip = *v.clip;
    // Clip frames per output frame: a 22050 Hz clip mixed at 44100 with pitch 1 gives 0.5, so
    // every second output sample falls halfway between two clip frames.
    double step_frames = static_cast<double>(clip.sample_rate()) / rate * v.settings.pitch;
    float gain = v.settings.muted ? 0.0f : master_ * v.settings.volume;
    if (gain <= 0.0f) {
      // Silent voices still move on, so a sound unmuted later is where it should be.
      step(v, step_frames * frames);
      continue;
    }
    size_t length = clip.frames();
    if (SampleStream* stream = clip.stream()) {
      StreamReader read{*stream, nullptr};
      for (int i = 0; i < frames && !v.finished; ++i) {
        size_t a = static_cast<size_t>(v.position);
        // The neighbour to blend towards. After its last frame a looping clip blends into frame 0;
        // otherwise the last frame is blended with itself, which keeps the index within the clip.
        size_t b = a + 1 < length ? a + 1 : (v.settings.loop ? 0 : a);
        float t = static_cast<float>(v.position - static_cast<double>(a));
        float sa = read(a), s = (sa + (read(b) - sa) * t) * gain;
        out[2 * i] += s;
        out[2 * i + 1] += s;
        step(v, step_frames);
      }
      continue;
    }
    for (int i = 0; i < frames && !v.finished; ++i) {
      size_t a = static_cast<size_t>(v.position);
      size_t b = a + 1 < length ? a + 1 : (v.settings.loop ? 0 : a);
      float t = static_cast<float>(v.position - static_cast<double>(a));
      float left = clip.at(a, 0) + (clip.at(b, 0) - clip.at(a, 0)) * t;
      float right = clip.at(a, 1) + (clip.at(b, 1) - clip.at(a, 1)) * t;
      out[2 * i] += left * gain;
      out[2 * i + 1] += right * gain;
      step(v, step_frames);
    }
  }
  // Clamped only after the whole sum: voices at 0.8 and 0.7 add to 1.5, which becomes 1.0, while
  // 0.8 and -0.7 keep their true 0.1.
  for (int i = 0; i < frames * 2; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void VoiceTable::advance(double seconds) {
  std::lock_guard lock(mutex_);
  for (Voice& v : voices_) {
    if (v.finished || v.settings.paused) continue;
    step(v, seconds * v.clip->sample_rate() * v.settings.pitch);
  }
}

void VoiceTable::reap() {
  std::vector<Voice> gone;
  {
    std::lock_guard lock(mutex_);
    auto mid = std::stable_partition(voices_.begin(), voices_.end(),
                                     [](const Voice& v) { return !v.finished; });
    std::move(mid, voices_.end(), std::back_inserter(gone));
    voices_.erase(mid, voices_.end());
  }
}

// Takes no lock: callers already hold the mutex, which one thread cannot lock twice. The pointer
// holds only until voices_ changes.
Voice* VoiceTable::find(uint32_t id) {
  for (Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

const Voice* VoiceTable::find(uint32_t id) const {
  for (const Voice& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

}  // namespace engine
