// The installed game and the unpacked package: what they hold, and that they
// play from there. One install and one package, made before these run, are
// shared by them all.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/support/game_process.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using testing_support::GameRun;
using testing_support::TempDir;

const std::string kPrefix = FW_TEST_PREFIX;
const std::string kAppId = FW_APP_ID;

std::string read_all(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

GameRun shell(const std::string& command) {
  return testing_support::run_program("/bin/sh", {"-c", command});
}

std::string in_quotes(const std::string& path) { return "'" + path + "'"; }

// A PNG's width and height from its header.
std::pair<int, int> png_size(const std::string& path) {
  std::string head = read_all(path).substr(0, 24);
  if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return {0, 0};
  auto word = [&](size_t at) {
    int v = 0;
    for (size_t i = 0; i < 4; ++i) v = v * 256 + static_cast<unsigned char>(head[at + i]);
    return v;
  };
  return {word(16), word(20)};
}

// The files a tree installed under `root` (a prefix) must hold.
void expect_the_games_files(const std::string& root) {
  EXPECT_EQ(::access((root + "/bin/fifthwheel").c_str(), X_OK), 0);
  // Every data file of the checkout, as it stands there.
  int data_files = 0;
  for (const auto& entry : fs::directory_iterator(FW_SOURCE_DIR "/scenes/data")) {
    std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    EXPECT_EQ(read_all(root + "/share/fifthwheel/" + name), read_all(entry.path().string()));
    ++data_files;
  }
  EXPECT_GT(data_files, 0);
  EXPECT_TRUE(fs::is_regular_file(root + "/share/applications/" + kAppId + ".desktop"));
  EXPECT_TRUE(fs::is_regular_file(root + "/share/metainfo/" + kAppId + ".metainfo.xml"));
  for (int size : {64, 128, 256}) {
    std::string side = std::to_string(size);
    std::string icon =
        root + "/share/icons/hicolor/" + side + "x" + side + "/apps/" + kAppId + ".png";
    EXPECT_EQ(png_size(icon), std::make_pair(size, size)) << icon;
  }
}

// The demo's first run through level 1, by a game that is not the one built,
// from a working folder of its own.
void expect_the_demo_plays(const std::string& program, const std::vector<std::string>& extra = {}) {
  TempDir dir;
  fs::copy_file(FW_SOURCE_DIR "/scripts/demo.play", dir.file("demo.play"));
  std::vector<std::string> args{"--headless", "--save", dir.file("save.db"), "--script",
                                "demo.play"};
  args.insert(args.end(), extra.begin(), extra.end());
  GameRun r = testing_support::run_program(program, args, [&] {
    ::unsetenv("FW_DATA_DIR");
    if (::chdir(dir.path().c_str()) != 0) ::_exit(126);
  });
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  for (const char* line : {"scene GamePlay\n", "CompletePanel shown\n", "TotalCash = 1000\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << " not in:\n" << r.out;
}

TEST(Installed, HoldsTheProgramItsDataTheDesktopEntryIconsAndMetainfo) {
  expect_the_games_files(kPrefix);
}

// The desktop entry and metainfo pass their standard checkers, where installed.
TEST(Installed, TheDesktopEntryAndMetainfoPassTheirValidators) {
  struct Check {
    const char* tool;
    std::string command;
  };
  int ran = 0;
  for (const Check& c : std::vector<Check>{
           {"desktop-file-validate",
            "desktop-file-validate " +
                in_quotes(kPrefix + "/share/applications/" + kAppId + ".desktop")},
           {"appstreamcli", "appstreamcli validate --no-net " +
                                in_quotes(kPrefix + "/share/metainfo/" + kAppId + ".metainfo.xml")},
       }) {
    SCOPED_TRACE(c.tool);
    if (shell(std::string("command -v ") + c.tool).status != 0) continue;
    GameRun r = shell(c.command + " 2>&1");
    EXPECT_EQ(r.status, 0) << r.out;
    ++ran;
  }
  if (ran == 0) GTEST_SKIP() << "neither desktop-file-validate nor appstreamcli is installed";
}

TEST(Installed, PlaysTheDemoThroughLevelOneWithTheDataBesideIt) {
  expect_the_demo_plays(kPrefix + "/bin/fifthwheel");
}

TEST(Installed, SaysItsNameAndVersion) {
  GameRun r = testing_support::run_program(kPrefix + "/bin/fifthwheel", {"--version"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "fifthwheel " FW_VERSION "\n");
}

// The package, unpacked into a root of its own, holds the same tree under /usr,
// names the packages of every library the game links, and plays from there.
TEST(Package, UnpackedItPlaysTheDemoAndItNamesEveryLibraryItNeeds) {
  std::string deb;
  for (const auto& entry : fs::directory_iterator(FW_TEST_PACKAGE))
    if (entry.path().extension() == ".deb") deb = entry.path().string();
  ASSERT_FALSE(deb.empty()) << "no package in " FW_TEST_PACKAGE;
  TempDir root;
  GameRun unpacked = shell("dpkg -x " + in_quotes(deb) + " " + in_quotes(root.path()) + " 2>&1");
  ASSERT_EQ(unpacked.status, 0) << unpacked.out;
  expect_the_games_files(root.file("usr"));
  expect_the_demo_plays(root.file("usr/bin/fifthwheel"));

  GameRun depends = shell("dpkg-deb -f " + in_quotes(deb) + " Depends");
  ASSERT_EQ(depends.status, 0) << depends.err;
  std::set<std::string> named;
  std::istringstream words(depends.out);
  for (std::string word; std::getline(words, word, ',');) {
    std::istringstream parts(word);
    std::string name;
    parts >> name;
    named.insert(name);
  }
  // Who owns each library the game links (by the folder ldd finds it in), on this machine.
  std::string program = in_quotes(root.file("usr/bin/fifthwheel"));
  GameRun owners = shell("readelf -d " + program +
                         " | sed -n 's/.*Shared library: \\[\\(.*\\)\\]/\\1/p'"
                         " | while read -r lib; do"
                         "   path=$(ldd " +
                         program +
                         " | awk -v l=\"$lib\" '$1 == l {print $3}');"
                         "   dpkg -S \"*/$(basename \"$(dirname \"$path\")\")/$lib\""
                         "     | head -n 1 | cut -d: -f1;"
                         " done");
  ASSERT_EQ(owners.status, 0) << owners.err;
  std::istringstream lines(owners.out);
  int libraries = 0;
  for (std::string owner; std::getline(lines, owner);) {
    EXPECT_TRUE(named.count(owner)) << owner << " is not in Depends: " << depends.out;
    ++libraries;
  }
  EXPECT_GT(libraries, 3);
  for (const char* wanted :
       {"libsdl2-2.0-0", "libsqlite3-0", "libgl1", "libegl1", "fonts-dejavu-core"})
    EXPECT_TRUE(named.count(wanted)) << wanted << " is not in Depends: " << depends.out;
  bool bullet = false;
  for (const std::string& n : named) bullet = bullet || n.rfind("libbullet", 0) == 0;
  EXPECT_TRUE(bullet) << "no Bullet package in Depends: " << depends.out;
}

}  // namespace
