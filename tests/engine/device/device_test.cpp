/*
 * Exercises the device service in a headless world, where requests change stored values or write
 * log lines and no real screen or browser is involved. Memory, quality, links and screen settings
 * each get a test, and each installs its own Device on a new runtime. Installing a hook changes
 * how an orientation request is handled, so the order of steps in the screen test matters.
 */
#include "engine/device/device.h"

#include <gtest/gtest.h>

#include "engine/device/system_memory.h"
#include "tests/support/test_world.h"

using engine::Device;
using engine::Orientation;
using testing_support::TestWorld;

TEST(Device, MemoryComesFromTheSystemUnlessOverridden) {
  struct Case {
    const char* text;
    int mb;
  };
  // The kB figure is divided by 1024 and cut down: 16318412 / 1024 is 15935.9, kept as 15935, and
  // 2099200 gives exactly 2050. The total may stand on any line and needs no newline after it,
  // while a missing or unreadable one gives -1.
  for (Case c : {Case{"MemTotal:       16318412 kB\nMemFree: 1 kB\n", 15935},
                 {"MemFree:  100 kB\nMemTotal:\t2099200 kB", 2050},
                 {"MemFree: 100 kB\n", -1},
                 {"MemTotal: lots\n", -1},
                 {"", -1}})
    EXPECT_EQ(engine::SystemMemory::parse_meminfo(c.text), c.mb) << c.text;

  TestWorld w;
  Device& d = Device::install(w.rt);
  EXPECT_GT(d.system_memory_mb(), 0) << "this machine reports its memory";
  EXPECT_EQ(d.memory_mb(), d.system_memory_mb());
  d.set_memory_override(2050);
  EXPECT_EQ(d.memory_mb(), 2050);
  d.set_memory_override(0);
  EXPECT_EQ(d.memory_mb(), d.system_memory_mb()) << "0 removes the override";
}

TEST(Device, QualityLevelsClampAndExpensiveChangesCanWait) {
  TestWorld w;
  Device& d = Device::install(w.rt);
  EXPECT_EQ(d.quality(), Device::kDefaultQuality);
  EXPECT_EQ(Device::quality_names().size(), 6u);
  struct Case {
    int asked, kept;
  };
  // With six levels the valid range is 0 to 5, so -3 is raised to 0 and 9 is lowered to 5.
  for (Case c : {Case{0, 0}, {5, 5}, {2, 2}, {-3, 0}, {9, 5}}) {
    d.set_quality(c.asked);
    EXPECT_EQ(d.quality(), c.kept) << c.asked;
    EXPECT_EQ(d.quality_settings().name, Device::quality_names()[static_cast<size_t>(c.kept)]);
  }
  d.set_quality(5);
  int smooth = d.quality_settings().anti_aliasing;
  // Passing false puts off the expensive part. quality() reports the new level at once, so until
  // the pending part is applied the settings are a mix of level 0 and level 5.
  d.set_quality(0, false);
  EXPECT_EQ(d.quality(), 0);
  EXPECT_EQ(d.quality_settings().max_shadows, engine::ShadowMode::none) << "cheap parts change now";
  EXPECT_EQ(d.quality_settings().anti_aliasing, smooth) << "expensive parts wait";
  EXPECT_TRUE(d.quality_pending());
  d.apply_pending_quality();
  EXPECT_FALSE(d.quality_pending());
  EXPECT_EQ(d.quality_settings().anti_aliasing, 1);
}

TEST(Device, LinksOnlyOpenForWebAddressesAndHeadlessRunsLogThem) {
  TestWorld w;
  Device& d = Device::install(w.rt);
  struct Case {
    const char* url;
    bool opens;
  };
  // The accepted rows vary the case of the scheme, the port, a user name and a bracketed IPv6
  // host. The refused ones have another scheme, no host, characters that do not belong in a host,
  // or a port that is not a number.
  for (Case c : {Case{"https://example.com/privacy", true},
                 {"HTTP://Example.com:8080/a?b=c#d", true},
                 {"https://user@example.com/", true},
                 {"http://[::1]:8080/", true},
                 {"javascript:alert(1)", false},
                 {"file:///etc/passwd", false},
                 {"mailto:someone@example.com", false},
                 {"ftp://example.com/", false},
                 {"https://", false},
                 {"https://exa mple.com", false},
                 {"https://example.com;rm -rf ~", false},
                 {"https://example.com:http/", false},
                 {"https://$(reboot)/", false},
                 {"", false}}) {
    // Cleared for each row, because every call is expected to write exactly one line whether the
    // link opens or not.
    w.rt.log().clear();
    EXPECT_EQ(d.open_link(c.url), c.opens) << c.url;
    ASSERT_EQ(w.log().lines().size(), 1u) << c.url;
    const std::string& line = w.log().lines()[0];
    // Searching backwards from position 0 can match only at the start, so the rfind() below is a
    // starts-with test.
    if (c.opens)
      EXPECT_EQ(line, std::string("open link: ") + c.url);
    else
      EXPECT_EQ(line.rfind("open link refused", 0), 0u) << line;
  }
  w.rt.log().clear();
  d.open_link("https://a.example\nopen link: https://evil.example");
  ASSERT_EQ(w.log().lines().size(), 1u);
  EXPECT_EQ(w.log().lines()[0].find('\n'), std::string::npos) << "one line, no forged second one";
}

TEST(Device, ScreenRequestsAreKeptAndHeadlessOrientationTurnsTheScreen) {
  TestWorld w;
  Device& d = Device::install(w.rt);
  EXPECT_EQ(d.target_frame_rate(), -1);
  // With no target rate the interval is 0, not the -1 s that dividing by the stored rate would
  // give.
  EXPECT_EQ(d.frame_interval(), 0.0);
  d.set_target_frame_rate(60);
  EXPECT_DOUBLE_EQ(d.frame_interval(), 1.0 / 60);
  d.set_target_frame_rate(0);
  EXPECT_EQ(d.target_frame_rate(), -1) << "0 asks for the display's own rate";

  d.set_screen_size(1280, 720);
  EXPECT_EQ(d.orientation(), Orientation::landscape_left);
  // Turning from landscape to portrait swaps the stored 1280 by 720 to 720 by 1280.
  d.set_orientation(Orientation::portrait);
  EXPECT_EQ(d.screen_width(), 720);
  EXPECT_EQ(d.screen_height(), 1280);
  d.set_orientation(Orientation::portrait);
  EXPECT_EQ(d.screen_width(), 720) << "asking twice turns once";
  d.set_orientation(Orientation::landscape_left);
  EXPECT_EQ(d.screen_width(), 1280);

  std::vector<Orientation> asked;
  // Once this hook is set, a request is handed to it and the stored size is left alone.
  d.on_orientation = [&](Orientation o) { asked.push_back(o); };
  d.set_orientation(Orientation::portrait);
  EXPECT_EQ(asked, std::vector<Orientation>{Orientation::portrait});
  EXPECT_EQ(d.screen_width(), 1280) << "a window reports its own new size";

  d.set_keep_awake(true);
  EXPECT_TRUE(d.keep_awake());
  EXPECT_FALSE(w.rt.quit_requested());
  // Raises a request on the runtime and returns, which is why the flag can be read afterwards.
  d.quit();
  EXPECT_TRUE(w.rt.quit_requested());
}
