#include "engine/audio/synth/music_stream.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/synth/music_composer.h"
#include "engine/audio/voice_table.h"

using engine::synth::MusicComposer;
using engine::synth::MusicStyle;
using engine::synth::Timbre;

namespace {

MusicStyle style(const std::string& name) {
  MusicStyle s;
  s.name = name;
  s.scale = {0, 2, 4, 5, 7, 9, 11};
  s.verse = {0, 5, 3, 4, 0, 5, 3, 4};
  s.chorus = {3, 4, 0, 5, 3, 4, 5, 0};
  s.kick = "x.......x.......";
  s.snare = "....x.......x...";
  s.hat = "x.x.x.x.x.x.x.x.";
  s.open_hat = "..............x.";
  s.clap = "............x...";
  return s;
}

// Tracks that between them hold what makes streaming hard: long pad chords and
// the lead's echo ringing over block ends and the loop point, a breakdown with
// no lead, a shuffle, plucked strums, a lead with no echo at all.
std::vector<MusicStyle> tracks() {
  std::vector<MusicStyle> out;
  MusicStyle pads = style("pads and echo");
  pads.bpm = 84;
  pads.echo = 0.45;
  out.push_back(pads);
  MusicStyle strum = style("strummed shuffle");
  strum.bpm = 116;
  strum.chords = Timbre::pluck;
  strum.comp = "x..x..x...x..x..";
  strum.comp_length = 3;
  strum.swing = 0.33;
  strum.form = "VCBC";
  strum.lead = Timbre::square_lead;
  out.push_back(strum);
  MusicStyle dry = style("dry arpeggio");
  dry.bpm = 133;
  dry.echo = 0;
  dry.arpeggio = true;
  dry.comp = "x.x.x.x.x.x.x.x.";
  dry.comp_length = 2;
  dry.sevenths = true;
  dry.lead = Timbre::soft_lead;
  dry.chords = Timbre::organ;
  out.push_back(dry);
  return out;
}

}  // namespace

// The track played from its stream is the track made whole, sample for sample
// (the mix's loudness is summed another way, so within rounding), through a
// loop and on round it, while the stream holds only a few blocks.
TEST(MusicStream, PlaysTheWholeTracksSamplesHoldingAFewBlocks) {
  for (const MusicStyle& s : tracks()) {
    SCOPED_TRACE(s.name);
    const engine::Clip whole = MusicComposer::compose_whole(s);
    auto streamed = std::make_shared<const engine::Clip>(MusicComposer::compose(s));
    ASSERT_NE(streamed->stream(), nullptr);
    ASSERT_EQ(streamed->frames(), whole.frames());

    engine::VoiceTable voices;
    engine::VoiceSettings loop;
    loop.loop = true;
    voices.start(streamed, loop, false, "test");
    const size_t n = whole.frames(), lap = n + n / 3;
    std::vector<float> out(2 * 1000);
    size_t held = 0;
    float worst = 0;
    for (size_t played = 0; played < lap; played += 1000) {
      voices.render(out.data(), 1000, MusicComposer::kRate);
      for (size_t i = 0; i < 1000; ++i)
        worst = std::max(worst, std::fabs(out[2 * i] - whole.samples()[(played + i) % n]));
      held = std::max(held, streamed->bytes());
    }
    EXPECT_LT(worst, 1e-5f);
    EXPECT_LE(held, 4 * engine::synth::MusicStream::kBlock * sizeof(float));
    EXPECT_LT(held * 10, whole.bytes()) << "a tenth of the track at most";

    // Jumps back and forth (a seek) land on the same samples too.
    const size_t block = engine::synth::MusicStream::kBlock;
    for (size_t frame : {n - 1, n / 2, size_t{7}, n / 3, 8 * block + 100, 9 * block + 50, n - 5000})
      EXPECT_NEAR(streamed->at(frame, 0), whole.samples()[frame], 1e-5f) << frame;
  }
}
