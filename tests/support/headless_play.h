#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/app.h"
#include "tests/engine/store/child_process.h"
#include "tests/engine/store/temp_dir.h"

namespace testing_support {

// Runs the headless game on a save with a play script, in a child process as
// a player's run would be; returns what it printed.
inline std::string play(const test::TempDir& dir, const std::string& script) {
  test::write_file(dir.file("play.txt"), script);
  std::string out_path = dir.file("out.txt");
  test::ChildProcess child([&](test::ChildProcess&) {
    if (!std::freopen(out_path.c_str(), "w", stdout)) return 3;
    int rc = app::run(std::vector<std::string>{"--headless", "--save", dir.file("save.db"),
                                               "--script", dir.file("play.txt")});
    std::fflush(stdout);
    return rc;
  });
  EXPECT_EQ(child.wait(), 0);
  return test::read_file(out_path);
}

}  // namespace testing_support
