/*
 * Turns a style into a track, either whole or as a stream. arrange lays the blocks of the form on
 * one timeline and plays notes and hits into four looping part buffers; compose_whole then echoes
 * the lead, balances the parts and limits the mix. compose hands the style to MusicStream, which
 * calls arrange again for each window it renders. arrange must therefore play the same notes on
 * every call, whatever the window, and the echo, balance and limit steps here must stay matched
 * with the stream's.
 */
#include "engine/audio/synth/music_composer.h"

#include <cmath>

#include "engine/audio/synth/drum_kit.h"
#include "engine/audio/synth/melody_writer.h"
#include "engine/audio/synth/music_stream.h"
#include "engine/audio/synth/sample_buffer.h"
#include "engine/audio/synth/synthesizer.h"

namespace engine::synth {

namespace {

constexpr double kMinLength = 60.0;

// Floors the octave for negative degrees too, keeping index in 0 to 6: degree -1 gives octave -1
// and index 6, the seventh degree just below the tonic. The scale needs seven entries.
int midi_of(const MusicStyle& s, int degree) {
  int octave = degree >= 0 ? degree / 7 : -((6 - degree) / 7);
  int index = degree - octave * 7;
  return s.root + 12 * octave + s.scale[static_cast<size_t>(index)];
}

float hit_velocity(char c) { return c == 'x' ? 1.0f : (c == 'o' ? 0.55f : 0.0f); }

// The chord's notes, kept within one octave above the tonic so the voicing
// moves little from chord to chord.
std::vector<int> chord_notes(const MusicStyle& s, int chord) {
  std::vector<int> out;
  int count = s.sevenths ? 4 : 3;
  for (int i = 0; i < count; ++i) {
    // Stacks every other scale degree. In a major scale chord 4 gives 7, 11 and 14 semitones, and
    // 14 folds to 2, so the notes are not in rising order.
    int midi = midi_of(s, chord + 2 * i);
    while (midi >= s.root + 12) midi -= 12;
    out.push_back(midi);
  }
  return out;
}

// Folds the note into the span from root - 17 to root - 5, which is just over an octave, so a step
// of 12 cannot jump across it.
int bass_note(const MusicStyle& s, int degree) {
  int midi = midi_of(s, degree) - 12;
  while (midi > s.root - 5) midi -= 12;
  while (midi < s.root - 17) midi += 12;
  return midi;
}

// A dotted-eighth echo on the lead, computed round the loop so it rings on
// over the loop point.
void echo(SampleBuffer& b, size_t delay, float feedback) {
  if (feedback <= 0 || delay == 0 || delay >= b.size()) return;
  std::vector<float> dry = b.data(), wet(b.size(), 0.0f);
  size_t n = b.size();
  // On the first lap, wet is still silent where it reaches back past the start; the second lap
  // finds the first one's tail there. Adding n before subtracting keeps the unsigned index from
  // going below zero.
  for (int lap = 0; lap < 2; ++lap)
    for (size_t i = 0; i < n; ++i) wet[i] = dry[i] + feedback * wet[(i + n - delay) % n];
  for (size_t i = 0; i < n; ++i) b[i] = 0.7f * dry[i] + 0.3f * wet[i];
}

float rms(SampleBuffer& b) {
  double sum = 0;
  for (float v : b.data()) sum += static_cast<double>(v) * v;
  return static_cast<float>(std::sqrt(sum / std::max<size_t>(1, b.size())));
}

}  // namespace

// At 100 bpm a bar is 2.4 s and a block 19.2 s; 60 / 19.2 rounds up to 4 blocks, so 32 bars.
int MusicComposer::bars(const MusicStyle& style) {
  double block = 8 * bar_seconds(style);
  return 8 * static_cast<int>(std::ceil(kMinLength / block));
}

// With lead_only the other parts get an empty window, so their notes reach no frames and cost
// little, and arrange needs no separate path.
MusicComposer::Parts::Parts(size_t frames, size_t first, size_t count, bool lead_only)
    : lead(kRate, frames, true, first, count),
      chords(kRate, frames, true, first, lead_only ? 0 : count),
      bass(kRate, frames, true, first, lead_only ? 0 : count),
      drums(kRate, frames, true, first, lead_only ? 0 : count) {}

size_t MusicComposer::frames(const MusicStyle& style) {
  return static_cast<size_t>(std::llround(bars(style) * bar_seconds(style) * kRate));
}

size_t MusicComposer::echo_delay(const MusicStyle& style) {
  return static_cast<size_t>(3 * (bar_seconds(style) / 16) * kRate);
}

void MusicComposer::arrange(const MusicStyle& s, Parts& parts) {
  const double bar = bar_seconds(s);
  const double sixteenth = bar / 16;
  const int total_bars = bars(s);
  Noise noise(s.seed);

  auto chorus_home = s.chorus.back() == 0, verse_home = s.verse.back() == 0;
  MelodyWriter writer(s, noise);
  auto verse_tune = writer.write(s.verse, verse_home);
  auto chorus_tune = writer.write(s.chorus, chorus_home);

  // Swing delays the off-beat eighths (steps 2, 6, 10 and 14) by that share of a sixteenth and odd
  // steps by half as much; steps on the beat stay put.
  auto step_time = [&](int global_bar, int step) {
    double t = global_bar * bar + step * sixteenth;
    if (step % 4 == 2) t += s.swing * sixteenth;
    if (step % 2 == 1) t += s.swing * sixteenth * 0.5;
    return t;
  };
  // Counts each hit of the track, even those outside the window, so a hit keeps its seed whichever
  // block is being rendered.
  uint64_t hit_seed = 1;
  auto drum_line = [&](const std::string& pattern, Drum drum, int global_bar, float gain) {
    for (int st = 0; st < 16 && st < static_cast<int>(pattern.size()); ++st)
      if (float v = hit_velocity(pattern[static_cast<size_t>(st)]); v > 0)
        DrumKit::hit(parts.drums, drum, step_time(global_bar, st), v * gain, hit_seed++);
  };

  for (int block = 0; block < total_bars / 8; ++block) {
    // The form repeats when the track has more blocks than letters, so it must not be empty.
    char kind = s.form[static_cast<size_t>(block) % s.form.size()];
    const auto& chords = kind == 'C' ? s.chorus : s.verse;
    const auto& tune = kind == 'C' ? chorus_tune : verse_tune;
    for (int b = 0; b < 8; ++b) {
      const int g = block * 8 + b;
      const int chord = chords[static_cast<size_t>(b)];
      const int next_chord = b < 7 ? chords[static_cast<size_t>(b + 1)] : chords[0];

      // Chords.
      auto notes = chord_notes(s, chord);
      int arp = 0;
      for (int st = 0; st < 16; ++st) {
        // comp and bass are indexed at all sixteen steps and must be that long; drum patterns may
        // be shorter.
        float v = hit_velocity(s.comp[static_cast<size_t>(st)]);
        if (v <= 0) continue;
        double gate = s.comp_length * sixteenth * 0.95;
        if (s.arpeggio) {
          int midi = notes[static_cast<size_t>(arp++) % notes.size()];
          Synthesizer::note(parts.chords, s.chords, step_time(g, st), gate,
                            Synthesizer::midi_hz(midi), v);
          continue;
        }
        for (size_t i = 0; i < notes.size(); ++i) {
          // A strum: strings sound a few milliseconds apart.
          double spread = s.chords == Timbre::pluck ? 0.009 * static_cast<double>(i) : 0.0;
          Synthesizer::note(parts.chords, s.chords, step_time(g, st) + spread, gate,
                            Synthesizer::midi_hz(notes[i]), v * 0.8f);
        }
      }

      // Bass: hits last until the next one; the last eighth leans into the next chord.
      int hit = 0;
      for (int st = 0; st < 16; ++st) {
        float v = hit_velocity(s.bass[static_cast<size_t>(st)]);
        if (v <= 0) continue;
        int len = 1;
        while (st + len < 16 && s.bass[static_cast<size_t>(st + len)] == '.') ++len;
        int midi = bass_note(s, chord);
        if (s.bass_fifths && hit % 2 == 1) midi = bass_note(s, chord + 4);
        // On the last two steps, a semitone below the next chord's bass note replaces the root or
        // fifth.
        if (st >= 14 && next_chord != chord) midi = bass_note(s, next_chord) - 1;
        Synthesizer::note(parts.bass, Timbre::bass, step_time(g, st), len * sixteenth * 0.9,
                          Synthesizer::midi_hz(midi), v);
        ++hit;
      }

      // Drums; a breakdown keeps only the hats, the last bar of a block has a fill.
      bool breakdown = kind == 'B';
      bool fill = b == 7;
      if (b == 0) DrumKit::hit(parts.drums, Drum::crash, step_time(g, 0), 0.7f, hit_seed++);
      drum_line(s.hat, Drum::closed_hat, g, 0.8f);
      drum_line(s.open_hat, Drum::open_hat, g, 0.7f);
      if (!breakdown) {
        drum_line(s.kick, Drum::kick, g, 1.0f);
        drum_line(s.clap, Drum::clap, g, 0.9f);
        drum_line(fill ? s.snare.substr(0, 8) + "x.o.xoxx" : s.snare, Drum::snare, g, 0.9f);
      } else if (fill) {
        drum_line("........o.o.xoxx", Drum::snare, g, 0.8f);
      }
    }
    // The tune; a breakdown leaves it out.
    if (kind != 'B')
      for (const ScoreNote& n : tune) {
        int g = block * 8 + n.bar;
        Synthesizer::note(parts.lead, s.lead, step_time(g, n.step), n.steps * sixteenth * 0.92,
                          Synthesizer::midi_hz(midi_of(s, n.degree)), n.velocity);
      }
  }
}

Clip MusicComposer::compose_whole(const MusicStyle& s) {
  const size_t frames = MusicComposer::frames(s);
  Parts parts(frames, 0, frames);
  arrange(s, parts);
  // Echoed before the loudness is measured, since the echo changes the lead's level.
  echo(parts.lead, echo_delay(s), static_cast<float>(s.echo));

  // Each part is brought to its intended loudness, then the whole to one level
  // shared by every track, with a soft limit instead of hard clipping.
  SampleBuffer mix(kRate, frames, true);
  auto add = [&](SampleBuffer& part, float target) {
    float r = rms(part);
    // A silent part is left out, as its gain would divide by zero.
    if (r > 0) mix.mix(part, target / r);
  };
  add(parts.lead, s.lead_gain);
  add(parts.chords, s.chord_gain);
  add(parts.bass, s.bass_gain);
  add(parts.drums, s.drum_gain);
  float level = rms(mix);
  // Brings the mix to an RMS of 0.2 ahead of tanh: a sample at that level is barely changed
  // (0.197), while one five times higher becomes 0.76.
  float k = level > 0 ? 0.2f / level : 0.0f;
  for (float& v : mix.data()) v = std::tanh(v * k);
  return Clip(s.name, kRate, 1, std::move(mix.data()));
}

Clip MusicComposer::compose(const MusicStyle& style) {
  auto stream = std::make_shared<MusicStream>(style);
  stream->prefetch(0, 1);  // the opening is ready before the first play
  return Clip(style.name, kRate, std::move(stream));
}

}  // namespace engine::synth
