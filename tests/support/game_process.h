#pragma once
#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

// What a run of the real game printed, and how it ended.
struct GameRun {
  int status = -1;  // the exit status, or 128 + the signal that ended it
  bool killed = false;
  std::string out;
  std::string err;
};

// The built game executable run as its own process, its output captured. The
// child hook runs after the fork, before the game starts: limits, a smaller
// file size, another user.
class GameProcess {
 public:
  using Clock = std::chrono::steady_clock;

  explicit GameProcess(const std::vector<std::string>& args,
                       const std::function<void()>& in_child = {});
  // Another copy of the game: an installed or unpacked one.
  GameProcess(const std::string& program, const std::vector<std::string>& args,
              const std::function<void()>& in_child = {});
  ~GameProcess();
  GameProcess(const GameProcess&) = delete;
  GameProcess& operator=(const GameProcess&) = delete;

  // Reads its output until it ends; past the limit it is killed (a hang).
  GameRun finish(std::chrono::milliseconds limit = std::chrono::minutes(2));
  // Kills it with SIGKILL at that moment, unless it ended before.
  GameRun kill_at(Clock::time_point when);

 private:
  GameRun collect(Clock::time_point deadline, bool deadline_is_kill);

  pid_t pid_ = -1;
  int out_ = -1;
  int err_ = -1;
};

// Runs the game to its end.
GameRun run_game(const std::vector<std::string>& args, const std::function<void()>& in_child = {});
GameRun run_program(const std::string& program, const std::vector<std::string>& args,
                    const std::function<void()>& in_child = {});

}  // namespace testing_support
