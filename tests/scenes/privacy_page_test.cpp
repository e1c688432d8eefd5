#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/device/device.h"
#include "engine/runtime/log.h"
#include "game/menu/menu_scene.h"
#include "scenes/build/links.h"
#include "tests/scenes/semi_world.h"

using testing_support::SemiWorld;

// The notice's READ POLICY opens the game's own statement, a page installed
// with the data, as a local file link; nothing else local can be opened.
TEST(PrivacyPage, TheNoticeOpensTheGamesOwnStatementInstalledWithItsData) {
  SemiWorld w;
  w.open("Menu");
  w.frames(2);
  ASSERT_TRUE(w.shown("PolicyButton"));
  w.tap("PolicyButton");
  std::string url = w.get<game::MenuScene>("MenuScene").PrivacyLink;
  ASSERT_EQ(url.rfind("file:///", 0), 0u) << url;
  EXPECT_EQ(url.substr(url.size() - 13), "/privacy.html");
  EXPECT_TRUE(w.log().contains("open link: " + url));
  std::ifstream page(url.substr(7));
  std::stringstream text;
  text << page.rdbuf();
  EXPECT_NE(text.str().find("keeps everything it knows on this device"), std::string::npos);

  auto& device = w.rt.service<engine::Device>();
  EXPECT_FALSE(device.open_link(url + "x"));
  EXPECT_FALSE(device.open_link("file:///etc/passwd"));
}

TEST(PrivacyPage, OnlyAPlainPageOfTheDataFolderIsALocalPage) {
  struct Case {
    const char* value;
    bool page;
  };
  for (Case c : {Case{"privacy.html", true},
                 {"../privacy.html", false},
                 {"/etc/passwd", false},
                 {"no-such-page.html", false},
                 {".hidden", false},
                 {"", false}}) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(!scenes::Links::local_page(c.value).empty(), c.page);
  }
  // A setting that names no page gives no address: its button is not offered.
  SemiWorld w;
  engine::Log& log = w.rt.log();
  scenes::Links links =
      scenes::Links::parse(R"({"a": "gone.html", "b": "https://x.example/"})", log);
  auto& device = w.rt.service<engine::Device>();
  EXPECT_EQ(links.page("a", device, log), "");
  EXPECT_EQ(links.page("b", device, log), "https://x.example/");
  EXPECT_EQ(links.page("c", device, log), "");
}
