#pragma once
#include <condition_variable>
#include <mutex>
#include <thread>

namespace engine {

class VoiceTable;

// Keeps the next blocks of every streamed clip that plays made ahead of the
// sound device, on a thread of its own, so the device's callback only reads.
class StreamFeeder {
 public:
  explicit StreamFeeder(VoiceTable& voices);
  ~StreamFeeder();
  StreamFeeder(const StreamFeeder&) = delete;
  StreamFeeder& operator=(const StreamFeeder&) = delete;

 private:
  void run(std::stop_token stop);

  VoiceTable& voices_;
  std::mutex mutex_;
  std::condition_variable_any wake_;  // only to sleep until stopped
  std::jthread thread_;               // last: started once the rest is ready
};

}  // namespace engine
