/*
 * Fills in one style record per background track and returns them as a list. SoundBank goes
 * through that list twice over: once for the track names, and once to wrap each record in a recipe
 * that MusicComposer turns into a clip. A record is a fresh local, so a field that a block leaves
 * out keeps the value MusicStyle starts with. The order of the push_back calls is the order of the
 * playlist.
 */
#include "scenes/build/sounds/music_tracks.h"

namespace scenes {

using engine::synth::MusicStyle;
using engine::synth::Timbre;

namespace {
// Semitone offsets from the tonic within one octave. Indices count from zero, so index 4 is 7
// semitones up, the fifth.
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
// The minor scale with its sixth note raised from 8 to 9.
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
}  // namespace

std::vector<MusicStyle> music_tracks() {
  std::vector<MusicStyle> out;

  MusicStyle road;  // bright driving rock
  // SoundBank registers the track under this name, so whoever plays it must use the same spelling.
  road.name = "music_open_road";
  road.bpm = 116;
  road.root = 55;
  road.scale = kMajor;
  // In each track the verse and chorus hold eight entries between 0 and 6, which stay inside the
  // seven notes of the scale.
  road.verse = {0, 4, 5, 3, 0, 4, 5, 3};
  road.chorus = {3, 0, 4, 5, 3, 0, 4, 4};
  road.form = "VCVC";
  road.lead = Timbre::piano;
  road.chords = Timbre::pluck;
  road.comp = "x.x.x.x.x.x.x.x.";
  road.comp_length = 2;
  road.bass = "x.x.x.x.x.x.x.x.";
  road.kick = "x.......x.x.....";
  road.snare = "....x.......x...";
  road.hat = "x.x.x.x.x.x.x.x.";
  road.open_hat = "..............x.";
  road.lead_gain = 0.55f;
  road.chord_gain = 0.22f;
  road.seed = 11;
  // The list takes a copy here, so a field set after this line would not reach it.
  out.push_back(road);

  MusicStyle night;  // slow minor cruise with pads and echoing lead
  night.name = "music_night_drive";
  night.bpm = 84;
  night.root = 57;
  night.scale = kMinor;
  night.verse = {0, 5, 2, 6, 0, 5, 2, 6};
  night.chorus = {3, 0, 5, 6, 3, 0, 5, 4};
  night.form = "VCB";
  night.lead = Timbre::square_lead;
  night.chords = Timbre::pad;
  night.comp = "x...............";
  // Sixteen is the whole length of the comp pattern with its single strike, as 2 is the spacing of
  // the strikes in the first track.
  night.comp_length = 16;
  night.bass = "x.........x...x.";
  night.kick = "x.........x.....";
  night.snare = "....x.......x...";
  night.hat = "xoxoxoxoxoxoxoxo";
  night.lead_gain = 0.38f;
  night.chord_gain = 0.26f;
  night.echo = 0.42;
  night.melody_density = 0;
  night.seed = 23;
  out.push_back(night);

  MusicStyle country;  // shuffling boom-chick with a plucked lead
  country.name = "music_country_mile";
  country.bpm = 120;
  country.root = 50;
  country.scale = kMajor;
  country.verse = {0, 3, 0, 4, 0, 3, 4, 0};
  country.chorus = {3, 3, 0, 0, 4, 4, 0, 4};
  country.form = "VCVC";
  country.lead = Timbre::pluck;
  country.chords = Timbre::organ;
  country.comp = "....x.......x...";
  country.comp_length = 2;
  country.bass = "x.......x.......";
  country.bass_fifths = true;
  country.kick = "x.......x.......";
  country.snare = "....o.......o...";
  country.hat = "x.xxx.xxx.xxx.xx";
  country.swing = 0.3;
  country.lead_gain = 0.6f;
  country.chord_gain = 0.2f;
  country.echo = 0.15;
  country.melody_density = 2;
  country.seed = 37;
  out.push_back(country);

  MusicStyle city;  // dorian groove, four on the floor, piano stabs
  city.name = "music_city_lights";
  city.bpm = 100;
  city.root = 50;
  city.scale = kDorian;
  city.verse = {0, 3, 0, 3, 0, 3, 0, 4};
  city.chorus = {2, 3, 0, 0, 2, 3, 4, 4};
  city.form = "VCBC";
  city.sevenths = true;
  city.lead = Timbre::soft_lead;
  city.chords = Timbre::piano;
  city.comp = "..x...x...x..x..";
  city.comp_length = 2;
  city.bass = "x..x..x.x.x...x.";
  city.kick = "x...x...x...x...";
  // The clap takes places 4 and 12, where the other tracks put their snare; the snare is left
  // unset.
  city.clap = "....x.......x...";
  city.hat = "o.x.o.x.o.x.o.x.";
  city.lead_gain = 0.5f;
  city.chord_gain = 0.24f;
  city.echo = 0.3;
  city.seed = 53;
  out.push_back(city);

  return out;
}

}  // namespace scenes
