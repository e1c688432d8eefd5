#include "engine/audio/stream_feeder.h"

#include <chrono>

#include "engine/audio/voice_table.h"

namespace engine {

namespace {
// Well inside one block of music (most of a second), so the next is always made in time.
constexpr auto kTick = std::chrono::milliseconds(40);
constexpr size_t kAhead = 1;
}  // namespace

StreamFeeder::StreamFeeder(VoiceTable& voices)
    : voices_(voices), thread_([this](std::stop_token stop) { run(stop); }) {}

StreamFeeder::~StreamFeeder() {
  thread_.request_stop();
  wake_.notify_all();
}

void StreamFeeder::run(std::stop_token stop) {
  while (!stop.stop_requested()) {
    for (auto& [clip, frame] : voices_.streamed()) clip->stream()->prefetch(frame, kAhead);
    std::unique_lock lock(mutex_);
    wake_.wait_for(lock, stop, kTick, [] { return false; });
  }
}

}  // namespace engine
