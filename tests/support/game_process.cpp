/*
 * Runs a program in a forked child, captures its output through two pipes and turns its end into a
 * GameRun. The constructor starts the child; finish and kill_at share collect and differ in
 * whether the deadline is a limit for a hang or a planned kill. collect reaps the child and clears
 * pid_, so a second call returns a default GameRun. A child that was not collected is killed and
 * reaped by the destructor.
 */
#include "tests/support/game_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace testing_support {

GameProcess::GameProcess(const std::vector<std::string>& args,
                         const std::function<void()>& in_child)
    : GameProcess(FW_GAME_BINARY, args, in_child) {}

GameProcess::GameProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::function<void()>& in_child) {
  int out[2], err[2];
  // O_CLOEXEC closes these descriptors at exec; the copies dup2 puts on 1 and 2 do not carry the
  // flag and stay open.
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return;
  std::vector<std::string> argv_words{program};
  argv_words.insert(argv_words.end(), args.begin(), args.end());
  // The pointers refer into argv_words, which must be complete by now, as growing it could move
  // the strings. execv needs the closing null.
  std::vector<char*> argv;
  for (auto& w : argv_words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_ = ::fork();
  if (pid_ == 0) {
    ::dup2(out[1], 1);
    ::dup2(err[1], 2);
    // Runs after the redirection, so its writes to 1 and 2 are captured. If execv fails, the child
    // exits with 127.
    if (in_child) in_child();
    ::execv(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  // With the parent's write ends closed, reads can reach end of file once the child's ends are
  // gone, which is what ends the loop in collect.
  out_ = out[0];
  err_ = err[0];
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGKILL);
    while (::waitpid(pid_, nullptr, 0) < 0 && errno == EINTR) {
    }
  }
  if (out_ >= 0) ::close(out_);
  if (err_ >= 0) ::close(err_);
}

GameRun GameProcess::finish(std::chrono::milliseconds limit) {
  return collect(Clock::now() + limit, false);
}

GameRun GameProcess::kill_at(Clock::time_point when) { return collect(when, true); }

GameRun GameProcess::collect(Clock::time_point deadline, bool deadline_is_kill) {
  GameRun run;
  if (pid_ <= 0) return run;
  // Both pipes are read as they fill, so a chatty game never blocks on its output.
  bool open[2] = {true, true};
  bool killed = false;
  while (open[0] || open[1]) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (!killed && left.count() <= 0) {
      ::kill(pid_, SIGKILL);
      killed = true;
      run.killed = deadline_is_kill;
    }
    pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
    // The cast drops fractions: with 2.7 ms left it gives 2, and adding 1 makes poll wake after
    // the deadline rather than just before it.
    int wait_ms = killed ? 1000 : static_cast<int>(std::min<long>(left.count() + 1, 1000));
    int ready = ::poll(fds, 2, wait_ms);
    if (ready < 0 && errno != EINTR) break;
    for (int i = 0; i < 2; ++i) {
      if (!open[i] || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buf[4096];
      ssize_t n = ::read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        (i == 0 ? run.out : run.err).append(buf, static_cast<size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        // Only end of file or a real error closes a stream, so output still buffered after a kill
        // is read first.
        open[i] = false;
      }
    }
  }
  int status = 0;
  while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // An exit with 3 gives 3; a SIGKILL, signal 9, gives 137.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  // A kill that came after the game had already ended is no kill.
  if (run.killed && WIFEXITED(status)) run.killed = false;
  if (!deadline_is_kill && killed) run.err += "\n(test: the game hung and was killed)\n";
  return run;
}

GameRun run_game(const std::vector<std::string>& args, const std::function<void()>& in_child) {
  return GameProcess(args, in_child).finish();
}

GameRun run_program(const std::string& program, const std::vector<std::string>& args,
                    const std::function<void()>& in_child) {
  return GameProcess(program, args, in_child).finish();
}

}  // namespace testing_support
