#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>

#include "tests/support/play.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameProcess;
using testing_support::GameRun;
using testing_support::line_count;
using testing_support::lines_with;

// The environment of a machine with no display, plus what a caller chose.
std::function<void()> without_display(const char* video_driver = nullptr) {
  return [video_driver] {
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) ::unsetenv(name);
    if (video_driver) ::setenv("SDL_VIDEODRIVER", video_driver, 1);
  };
}

// A windowed start that has nowhere to show says so and stops; a driver the
// caller chose is honoured, and the runs that need no display still run.
TEST(FirstMinutes, WithoutADisplayAWindowedStartSaysSoAndStops) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* video_driver;
    int status;
  };
  testing_support::TempDir dir;
  const Case cases[] = {
      {"windowed", {"--frames", "5"}, nullptr, 2},
      {"windowed, portrait", {"--frames", "5", "--portrait"}, nullptr, 2},
      {"windowed, offscreen chosen", {"--frames", "5"}, "offscreen", 0},
      {"headless", {"--headless", "--frames", "5"}, nullptr, 0},
      {"screenshot", {"--screenshot", dir.file("shot.png")}, nullptr, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args = {"--save", dir.file("save.db")};
    args.insert(args.end(), c.args.begin(), c.args.end());
    auto start = std::chrono::steady_clock::now();
    GameRun run =
        GameProcess(args, without_display(c.video_driver)).finish(std::chrono::seconds(60));
    EXPECT_FALSE(run.killed) << "it ran on unseen";
    EXPECT_EQ(run.status, c.status) << run.err;
    if (c.status == 2) {
      EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
      EXPECT_EQ(line_count(run.err), 1) << run.err;
      EXPECT_EQ(lines_with(run.err,
                           "fifthwheel: no display to open the window on (DISPLAY is not "
                           "set, WAYLAND_DISPLAY is not set); --headless and "
                           "--screenshot FILE run without one"),
                1)
          << run.err;
    }
  }
  EXPECT_TRUE(fs::exists(dir.file("shot.png")));
}

// No sound card: one line of ours, none of the sound library's, and the game
// plays on silent.
TEST(FirstMinutes, WithoutASoundDeviceOneLineAndNoLibraryNoise) {
  testing_support::TempDir dir;
  // The sound library's settings pointed at a device that is not there, as on a
  // machine without one: it then writes its "Evaluate error" lines.
  testing_support::write_file(dir.file("sound.conf"),
                              "pcm.!default { @func refer name \"pcm.nothing\" }\n");
  const std::string conf = dir.file("sound.conf");
  GameRun run = GameProcess({"--save", dir.file("save.db"), "--frames", "20"}, [conf] {
                  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
                  ::setenv("SDL_AUDIODRIVER", "alsa", 1);
                  ::setenv("ALSA_CONFIG_PATH", conf.c_str(), 1);
                }).finish(std::chrono::seconds(60));
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "fifthwheel: no sound device: playing without sound\n");
  EXPECT_NE(run.out.find("scene Splash"), std::string::npos) << run.out;
}

// A stand-in tree: the play, build and deps scripts of this checkout, and a
// tiny project whose "game" prints its arguments.
struct StandInTree {
  testing_support::TempDir dir;
  StandInTree() {
    fs::create_directory(dir.file("scripts"));
    for (const char* script : {"play", "build", "deps"})
      fs::copy_file(std::string(FW_SOURCE_DIR) + "/scripts/" + script,
                    dir.file(std::string("scripts/") + script));
    testing_support::write_file(dir.file("CMakeLists.txt"),
                                "cmake_minimum_required(VERSION 3.20)\nproject(standin CXX)\n"
                                "add_executable(fifthwheel game.cpp)\n");
    write_game(
        "std::printf(\"stand-in game:\"); for (int i = 1; i < argc; ++i) "
        "std::printf(\" %s\", argv[i]); std::printf(\"\\n\");");
  }
  void write_game(const std::string& body) {
    testing_support::write_file(
        dir.file("game.cpp"),
        "#include <cstdio>\nint main(int argc, char** argv) { " + body + " }\n");
  }
  // Runs `bash scripts/play ARGS`: status, stdout, stderr.
  GameRun play(const std::string& args) {
    std::string out = dir.file("out.txt"), err = dir.file("err.txt");
    std::string command = "cd " + dir.path() + " && bash scripts/play " + args + " >" + out +
                          " 2>" + err + " </dev/null";
    int raw = std::system(command.c_str());
    GameRun run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    run.out = testing_support::read_file(out);
    run.err = testing_support::read_file(err);
    return run;
  }
};

// A first run says what it does and how far the build is; later runs are
// quiet; a failed build shows its whole output and its status.
TEST(FirstMinutes, PlayScriptShowsItsStagesOnAFirstRunOnly) {
  StandInTree tree;
  GameRun first = tree.play("--headless --frames 5");
  EXPECT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(first.out, "stand-in game: --headless --frames 5\n");
  for (const char* stage :
       {"play: checking packages", "play: configuring", "play: building\n", "play: building 100%"})
    EXPECT_NE(first.err.find(stage), std::string::npos) << stage << "\n" << first.err;
  EXPECT_EQ(lines_with(first.err, "Building CXX"), 0) << "the build's own lines stay out";

  GameRun again = tree.play("twice");
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, "stand-in game: twice\n");
  EXPECT_EQ(again.err, "");

  tree.write_game("return not_declared_anywhere;");
  GameRun broken = tree.play("never");
  EXPECT_NE(broken.status, 0);
  EXPECT_EQ(broken.out, "");
  EXPECT_NE(broken.err.find("game.cpp:2:"), std::string::npos) << broken.err;
  EXPECT_NE(broken.err.find("not_declared_anywhere"), std::string::npos) << broken.err;
  EXPECT_NE(
      broken.err.find("play: the build failed (status " + std::to_string(broken.status) + ")"),
      std::string::npos)
      << broken.err;
}

}  // namespace
