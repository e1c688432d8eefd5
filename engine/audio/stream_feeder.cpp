#include "engine/audio/stream_feeder.h"

#include <chrono>

#include "engine/audio/voice_table.h"

namespace engine {

#ifndef __EMSCRIPTEN__
namespace {
// Well inside one block of music (most of a second), so the next is always made in time.
constexpr auto kTick = std::chrono::milliseconds(40);
constexpr size_t kAhead = 1;
}  // namespace
#endif

#ifdef __EMSCRIPTEN__
// A page has no threads: the sound callback makes each block as it comes to it.
StreamFeeder::StreamFeeder(VoiceTable& voices) : voices_(voices) {}
#else
StreamFeeder::StreamFeeder(VoiceTable& voices)
    : voices_(voices), thread_([this](std::stop_token stop) { run(stop); }) {}
#endif

StreamFeeder::~StreamFeeder() {
  thread_.request_stop();
  wake_.notify_all();
}

void StreamFeeder::run(std::stop_token stop) {
#ifndef __EMSCRIPTEN__
  while (!stop.stop_requested()) {
    for (auto& [clip, frame] : voices_.streamed()) clip->stream()->prefetch(frame, kAhead);
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, stop, kTick, [] { return false; });
  }
#else
  (void)stop;
  (void)voices_;
#endif
}

}  // namespace engine
