#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Paths (and the folders on the way to them) that are different names here
// but one name on a file system that ignores case, as pairs "a | b".
std::vector<std::string> folded_twins(const std::vector<std::string>& paths) {
  std::set<std::string> names;
  for (const std::string& p : paths)
    for (size_t slash = p.find('/');; slash = p.find('/', slash + 1)) {
      names.insert(p.substr(0, slash));
      if (slash == std::string::npos) break;
    }
  std::map<std::string, std::string> first_of;
  std::vector<std::string> out;
  for (const std::string& n : names) {
    std::string folded = n;
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto [it, fresh] = first_of.emplace(folded, n);
    if (!fresh) out.push_back(it->second + " | " + n);
  }
  return out;
}

// What `git ls-files` lists in the source folder; false where git cannot
// say (no git, or not a checkout).
bool tracked_paths(std::vector<std::string>& out) {
  int fds[2];
  if (::pipe(fds) != 0) return false;
  pid_t pid = ::fork();
  if (pid == 0) {
    ::dup2(fds[1], 1);
    int quiet = ::open("/dev/null", O_WRONLY);  // "not a git repository" is said by the skip
    if (quiet >= 0) ::dup2(quiet, 2);
    ::close(fds[0]);
    ::close(fds[1]);
    ::execlp("git", "git", "-C", FW_SOURCE_DIR, "ls-files", "-z", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(fds[1]);
  std::string all;
  char buf[65536];
  for (ssize_t n; (n = ::read(fds[0], buf, sizeof buf)) != 0;) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    all.append(buf, static_cast<size_t>(n));
  }
  ::close(fds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  for (size_t at = 0, end; (end = all.find('\0', at)) != std::string::npos; at = end + 1)
    out.push_back(all.substr(at, end - at));
  return true;
}

}  // namespace

TEST(CaseFold, FindsNamesThatDifferOnlyInCase) {
  EXPECT_EQ(folded_twins({"game/cameras/orbit.h", "game/cameras/Orbit.h", "README.md"}),
            std::vector<std::string>{"game/cameras/Orbit.h | game/cameras/orbit.h"});
  EXPECT_EQ(folded_twins({"Game/a.h", "game/b.h"}), std::vector<std::string>{"Game | game"})
      << "two folders that become one";
  EXPECT_TRUE(folded_twins({"game/a.h", "game/a_b.h", "scenes/a.h", "a"}).empty());
}

// A checkout on a file system that ignores case would lose one of each pair.
TEST(CaseFold, NoTwoTrackedPathsDifferOnlyInCase) {
  std::vector<std::string> paths;
  if (!tracked_paths(paths)) GTEST_SKIP() << FW_SOURCE_DIR " is not a git checkout";
  ASSERT_FALSE(paths.empty());
  std::vector<std::string> twins = folded_twins(paths);
  std::string list;
  for (const std::string& t : twins) list += "  " + t + "\n";
  EXPECT_TRUE(twins.empty()) << "paths that differ only in case:\n" << list;
}
