/*
 * Runs the game in its own process against one save and inspects that save when the test is over.
 * Each run first writes its script into the test's folder, then passes run_game an argument list
 * naming both files.
 */
#include "tests/support/play.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace testing_support {

// The body runs before the members are destroyed, so the folder still exists while the save is
// read. A test that left no save is not checked.
Play::~Play() {
  if (std::filesystem::exists(save)) {
    EXPECT_EQ(SaveReader(save).integrity(), "ok") << save;
  }
}

std::vector<std::string> Play::args(const std::string& script,
                                    const std::vector<std::string>& extra) {
  // Counting up gives each call its own file, play1.txt then play2.txt, so argument lists built
  // earlier keep their script.
  std::string file = dir.file("play" + std::to_string(++scripts_) + ".txt");
  write_file(file, script);
  std::vector<std::string> all{"--headless", "--save", save, "--script", file};
  all.insert(all.end(), extra.begin(), extra.end());
  return all;
}

GameRun Play::run(const std::string& script, const std::vector<std::string>& extra,
                  const std::function<void()>& in_child) {
  return run_game(args(script, extra), in_child);
}

std::string Play::play(const std::string& script) {
  GameRun r = run(script);
  EXPECT_EQ(r.status, 0) << r.err;
  return r.out;
}

bool Play::set(const std::string& key, const std::string& kind, const std::string& value) {
  return run_game({"save", "set", key, kind, value, "--save", save}).status == 0;
}

int lines_with(const std::string& text, const std::string& piece) {
  std::istringstream in(text);
  int n = 0;
  // A line holding the piece twice counts once.
  for (std::string line; std::getline(in, line);)
    if (line.find(piece) != std::string::npos) ++n;
  return n;
}

int line_count(const std::string& text) { return lines_with(text, ""); }

}  // namespace testing_support
