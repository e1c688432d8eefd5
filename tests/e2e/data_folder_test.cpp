#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::TempDir;

const std::string kSourceData = FW_SOURCE_DIR "/scenes/data";

// A copy of the built game in a folder of its own, out of its build tree, so
// it has nothing beside it and never plays from the checkout.
std::string lone_copy_of_the_game(const TempDir& dir) {
  fs::create_directories(dir.file("bin"));
  std::string program = dir.file("bin/fifthwheel");
  std::error_code linked;
  fs::create_hard_link(FW_GAME_BINARY, program, linked);
  if (linked) fs::copy_file(FW_GAME_BINARY, program);
  return program;
}

// The child's environment: FW_DATA_DIR as given (unset when null), run from `cwd`.
std::function<void()> in(const std::string& cwd, const char* data_dir) {
  return [cwd, data_dir] {
    if (data_dir)
      ::setenv("FW_DATA_DIR", data_dir, 1);
    else
      ::unsetenv("FW_DATA_DIR");
    if (::chdir(cwd.c_str()) != 0) ::_exit(126);
  };
}

const std::string kNameIt = ". Name the data folder with --data DIR or FW_DATA_DIR\n";

// Each way of naming the data folder, in its order, and each way of naming
// none that can be played: exactly one line saying where it looked, status 2.
TEST(DataFolder, FoundByFlagEnvironmentOrBuildTreeAndAMissingOneIsOneLine) {
  TempDir dir;
  std::string lone = lone_copy_of_the_game(dir);
  std::string data = dir.file("renamed data");
  fs::copy(kSourceData, data, fs::copy_options::recursive);
  fs::create_directories(dir.file("empty"));
  fs::create_directories(dir.file("elsewhere"));
  std::string save = dir.file("save.db");
  struct Case {
    const char* name;
    std::string program;
    std::vector<std::string> flag;
    const char* environment;
    int status;
    std::string err;  // the whole of stderr
  };
  const std::string beside = dir.file("share/fifthwheel");
  for (const Case& c : std::vector<Case>{
           {"--data", lone, {"--data", data}, nullptr, 0, ""},
           {"--data relative to the working folder",
            lone,
            {"--data", "../renamed data"},
            nullptr,
            0,
            ""},
           {"FW_DATA_DIR", lone, {}, data.c_str(), 0, ""},
           {"--data before FW_DATA_DIR", lone, {"--data", data}, "/nonexistent", 0, ""},
           {"the build tree's checkout", FW_GAME_BINARY, {}, nullptr, 0, ""},
           {"nothing beside the program",
            lone,
            {},
            nullptr,
            2,
            "fifthwheel: cannot find the game's data; tried " + beside + " (missing)" + kNameIt},
           {"an empty FW_DATA_DIR is unset",
            lone,
            {},
            "",
            2,
            "fifthwheel: cannot find the game's data; tried " + beside + " (missing)" + kNameIt},
           {"--data missing",
            lone,
            {"--data", dir.file("gone")},
            data.c_str(),
            2,
            "fifthwheel: cannot find the game's data; tried --data " + dir.file("gone") +
                " (missing)" + kNameIt},
           {"--data a file",
            lone,
            {"--data", data + "/links.json"},
            nullptr,
            2,
            "fifthwheel: cannot find the game's data; tried --data " + data +
                "/links.json (not a folder)" + kNameIt},
           {"--data a folder without data",
            lone,
            {"--data", dir.file("empty")},
            nullptr,
            2,
            "fifthwheel: cannot find the game's data; tried --data " + dir.file("empty") +
                " (holds no game data)" + kNameIt},
           // Named, it is the one used even in the build tree: never some other copy.
           {"FW_DATA_DIR missing in the build tree",
            FW_GAME_BINARY,
            {},
            "/nonexistent/data",
            2,
            "fifthwheel: cannot find the game's data; tried FW_DATA_DIR=/nonexistent/data "
            "(missing)" +
                kNameIt},
       }) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> args{"--headless", "--frames", "2",   "--save",
                                  save,         "--career", "semi"};
    args.insert(args.end(), c.flag.begin(), c.flag.end());
    GameRun r =
        testing_support::run_program(c.program, args, in(dir.file("elsewhere"), c.environment));
    EXPECT_EQ(r.status, c.status) << r.err;
    EXPECT_EQ(r.err, c.err);
    if (c.status == 0) {
      EXPECT_NE(r.out.find("scene Splash\n"), std::string::npos) << r.out;
    }
  }
}

// The level scene reads its levels and district from the folder it was given.
TEST(DataFolder, ALevelIsBuiltFromTheDataFolderGiven) {
  TempDir dir;
  std::string lone = lone_copy_of_the_game(dir);
  std::string data = dir.file("data");
  fs::copy(kSourceData, data, fs::copy_options::recursive);
  fs::remove(data + "/freight_district.json");
  GameRun r = testing_support::run_program(lone,
                                           {"--headless", "--frames", "2", "--scene", "GamePlay",
                                            "--save", dir.file("s.db"), "--data", data},
                                           in(dir.path(), nullptr));
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.err.find("cannot read " + data + "/freight_district.json"), std::string::npos)
      << r.err;
}

// A data file that is a FIFO (or any non-file) is refused at once, never waited on.
TEST(DataFolder, ADataFileThatIsAFifoIsRefusedWithoutWaiting) {
  TempDir dir;
  std::string data = dir.file("data");
  fs::copy(kSourceData, data, fs::copy_options::recursive);
  std::string levels = data + "/gameplay_levels.json";
  fs::remove(levels);
  ASSERT_EQ(::mkfifo(levels.c_str(), 0600), 0);
  testing_support::GameProcess game({"--headless", "--frames", "2", "--scene", "GamePlay", "--save",
                                     dir.file("s.db"), "--data", data});
  GameRun r = game.finish(std::chrono::seconds(20));
  EXPECT_EQ(r.status, 1) << r.err;
  EXPECT_NE(
      r.err.find("gameplay_levels.json: cannot read " + levels + ": a FIFO, not a regular file"),
      std::string::npos)
      << r.err;
}

// A data folder its player cannot read says so (as root, the game runs as nobody).
TEST(DataFolder, AnUnreadableDataFolderIsOneLine) {
  TempDir dir;
  fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::others_exec);
  std::string data = dir.file("data");
  fs::copy(kSourceData, data, fs::copy_options::recursive);
  ::chmod(data.c_str(), 0);
  GameRun r = testing_support::run_game({"--headless", "--frames", "1", "--data", data}, [] {
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(126);
  });
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err, "fifthwheel: cannot find the game's data; tried --data " + data +
                       " (cannot be read: Permission denied)" + kNameIt);
}

}  // namespace
