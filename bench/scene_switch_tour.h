#pragma once
#include <string>
#include <vector>

namespace bench {

// A player's session through every scene change the game offers, in the order
// a player makes them, so each scene is opened first once and later again.
// The first stay in the city is short: the way back leaves while its music is
// still being made.
struct SwitchStep {
  std::string from, to;
  bool first = false;  // `to` had not been opened before in this run
  int stay = 0;        // frames in `to` before the next change, when fewer than usual
};
const std::vector<SwitchStep>& switch_tour();

// What one scene change cost, in ms of the frames around it.
struct SwitchCost {
  double leave_ms = 0;      // the old scene's end, at the end of the frame that asks for it
  double build_ms = 0;      // the longest frame building the new scene in parts (it draws nothing)
  double build_frames = 0;  // how many frames that took
  double first_extra_ms = 0;    // the new scene's first frame (its whole build, when not in
                                // parts) over one of its plain frames
  double after_extra_ms = 0;    // the worst of its next frames over a plain one (work spread on)
  double plain_ms = 0;          // a plain frame of the new scene (the median)
  double tracks_in_making = 0;  // music being made while it switched
  double worst_ms() const;      // the most the switch added to any one frame
};

// Plays the tour in this process, headless or drawn offscreen at 1280×720, a
// paced 1/60 s a frame (as the window's frame pacing plays it), `frames` in
// each scene. Empty, with *error set, when no window can be drawn in.
std::vector<SwitchCost> play_switch_tour(bool drawn, int frames, std::string* error);

}  // namespace bench
