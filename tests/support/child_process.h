#pragma once
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <functional>

namespace testing_support {

// Runs a body in a forked child, for what must happen in another process: a
// kill in the middle of saving, a second game, resource limits. The body
// returns the child's exit status; it may call ready() to let the parent go on.
class ChildProcess {
 public:
  explicit ChildProcess(const std::function<int(ChildProcess&)>& body) {
    int fds[2];
    if (::pipe(fds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::close(fds[0]);
      ready_fd_ = fds[1];
      ::_exit(body(*this));
    }
    ::close(fds[1]);
    wait_fd_ = fds[0];
  }
  ~ChildProcess() {
    if (pid_ > 0 && !reaped_) {
      ::kill(pid_, SIGKILL);
      wait();
    }
    if (wait_fd_ >= 0) ::close(wait_fd_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // In the child.
  void ready() {
    char c = 1;
    (void)!::write(ready_fd_, &c, 1);
  }
  // In the parent: true once the child called ready(), false if it ended first.
  bool wait_ready() {
    char c;
    return ::read(wait_fd_, &c, 1) == 1;
  }
  void kill() { ::kill(pid_, SIGKILL); }
  // The exit status, or 128 + the signal that ended the child.
  int wait() {
    int status = 0;
    while (::waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    reaped_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

 private:
  pid_t pid_ = -1;
  int ready_fd_ = -1;
  int wait_fd_ = -1;
  bool reaped_ = false;
};

}  // namespace testing_support
