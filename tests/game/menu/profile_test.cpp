/*
 * Checks the profile panel, the name rules behind it, the bg row component and the typing field,
 * each in a small scene built in code. The profile tests share World: a test fills the store,
 * calls open(), which builds the panel and runs its first frame, and then works on the component
 * through s.p and on the scene's objects by name. The store must be filled before open(), because
 * the saved profile is read at start. Name, gender and picture go from the panel to the store, and
 * to the menu and job copies, only when save() accepts them.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/menu/bg.h"
#include "game/menu/name_field.h"
#include "game/menu/profile.h"
#include "game/menu/profile_name.h"
#include "tests/support/test_world.h"

using engine::Entity;
using engine::Scene;
using testing_support::TestWorld;

namespace {

// The profile panel: its labels and pictures as the scene sets them ("blank"
// pictures, empty names), both gender marks hidden, eight pictures to choose.
struct ProfileScene {
  game::Profile* p = nullptr;

  void build(Scene& sc) {
    p = &sc.create("Profile").add<game::Profile>();
    auto label = [&](const char* name) {
      return engine::ref_to(sc.create(name).add<engine::Label>(""));
    };
    auto image = [&](const char* name) {
      return engine::ref_to(sc.create(name).add<engine::Image>("blank"));
    };
    auto object = [&](const char* name, bool shown) {
      Entity& e = sc.create(name);
      e.set_shown(shown);
      return engine::Ref<Entity>(e);
    };
    p->Nametext = label("Nametext");
    p->Nameholder = label("Nameholder");
    p->Menunameholder = label("Menunameholder");
    p->Jobnameholder = label("Jobnameholder");
    p->ProfilePanel = object("Chooser", false);
    p->editprofilepnl = object("Edit", true);
    p->mainpnl = object("Main", false);
    p->fillpnl = object("Fill", false);
    p->ProfileImage = image("ProfileImage");
    p->MenuProfileImage = image("MenuProfileImage");
    p->JobProfileImage = image("JobProfileImage");
    p->CheckMarkGender.push_back(object("Mark1", false));
    p->CheckMarkGender.push_back(object("Mark2", false));
    for (int i = 0; i < 8; ++i) p->Picture.push_back("face" + std::to_string(i));
  }
};

std::string repeat(const char* piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

struct World : TestWorld {
  ProfileScene s;
  void open() {
    load([this](Scene& sc) { s.build(sc); });
    frames(1);
  }
  Entity& at(const char* name) { return *rt.scene().find_any(name); }
  std::string text(const char* name) { return at(name).get<engine::Label>()->text; }
  std::string picture(const char* name) { return at(name).get<engine::Image>()->picture; }
};

}  // namespace

TEST(ProfileName, KeepsUpToTwentyFourCharactersAndNoControlCharacters) {
  // The limit counts characters, not bytes, and a character is never split. Control characters and
  // malformed UTF-8 are dropped while the text after them stays. Where a b or c follows a hex
  // escape the literal is broken in two, because the escape would otherwise take that letter as
  // another digit.
  const std::pair<std::string, std::string> cases[] = {
      {"Ada", "Ada"},
      {"", ""},
      {std::string(30, 'x'), std::string(24, 'x')},
      // 24 two-byte letters are 48 bytes: all kept; the 25th goes whole.
      {repeat("\xc3\xa9", 25), repeat("\xc3\xa9", 24)},
      // A four-byte character at the cut is kept whole or not at all.
      {std::string(23, 'b') + "\xf0\x9f\x9a\x9a" + "c", std::string(23, 'b') + "\xf0\x9f\x9a\x9a"},
      {"Tab\there\nnew\rline\x7f", "Tabherenewline"},
      {"C1\xc2\x85mark", "C1mark"},  // U+0085, a control character
      {"cut\xc3", "cut"},            // a sequence cut short
      {"stray\x80\xbf"
       "bytes",
       "straybytes"},                                          // lone continuation bytes
      {"over\xc0\xaflong", "overlong"},                        // an overlong '/'
      {"surrogate\xed\xa0\x80", "surrogate"},                  // U+D800
      {"Zo\xc3\xab \xe6\x9d\xb1", "Zo\xc3\xab \xe6\x9d\xb1"},  // spaces and letters stay
  };
  for (auto& [typed, kept] : cases) EXPECT_EQ(game::clean_profile_name(typed), kept) << typed;

  EXPECT_EQ(game::without_last_character("ab\xc3\xa9"), "ab");
  EXPECT_EQ(game::without_last_character("a\xf0\x9f\x9a\x9a"), "a");
  EXPECT_EQ(game::without_last_character("a"), "");
  EXPECT_EQ(game::without_last_character(""), "");
}

TEST(Profile, LoadsTheSavedProfileOnlyOnceOneWasSaved) {
  struct Case {
    int gender, setit, picture;
    bool mark1, mark2;
    const char* shown_picture;
  };
  // Setit decides only about the pictures: in the last row it is 0, so they stay "blank" while the
  // name, the first mark and ProfileIndex 4 still load. Gender 7 shows neither mark but is kept as
  // it is.
  for (Case c : {Case{1, 1, 3, true, false, "face3"}, Case{2, 1, 5, false, true, "face5"},
                 Case{7, 1, 0, false, false, "face0"}, Case{1, 0, 4, true, false, "blank"}}) {
    SCOPED_TRACE(c.gender * 100 + c.setit * 10 + c.picture);
    World w;
    w.store->set_string("PlayerName", "Rosa");
    w.store->set_int("Gender", c.gender);
    w.store->set_int("Setit", c.setit);
    w.store->set_int("Profile", c.picture);
    w.open();
    for (auto* n : {"Nameholder", "Menunameholder", "Jobnameholder"}) EXPECT_EQ(w.text(n), "Rosa");
    EXPECT_EQ(w.at("Mark1").shown(), c.mark1);
    EXPECT_EQ(w.at("Mark2").shown(), c.mark2);
    for (auto* n : {"ProfileImage", "MenuProfileImage", "JobProfileImage"})
      EXPECT_EQ(w.picture(n), c.shown_picture) << n;
    EXPECT_EQ(w.s.p->ProfileIndex, c.picture);
    EXPECT_EQ(w.s.p->GenderStatus, c.gender);
  }
}

TEST(Profile, APictureIndexPastTheListLeavesThePicturesAndStillLoadsTheRest) {
  // Eight pictures make 0 to 7 valid, so 8 is the first index past the end and -1 lies before the
  // start.
  for (int index : {8, 1000, -1}) {
    SCOPED_TRACE(index);
    World w;
    // Needed here: with Setit 0 the pictures would stay "blank" for any index.
    w.store->set_int("Setit", 1);
    w.store->set_int("Profile", index);
    w.store->set_int("Gender", 2);
    w.open();
    EXPECT_EQ(w.picture("MenuProfileImage"), "blank");
    EXPECT_EQ(w.s.p->GenderStatus, 2);
    EXPECT_EQ(w.s.p->ProfileIndex, 0);
    EXPECT_EQ(w.store->get_int("Profile"), index) << "the save is left as it was";
    EXPECT_TRUE(w.log().contains("profile picture " + std::to_string(index)));
  }
}

TEST(Profile, SaveChecksTheMarksAndThePicture) {
  struct Case {
    const char* what;
    bool mark1, mark2;
    int chosen;         // picture chosen in the panel, -1 none
    // Must be set in rows with chosen -1, where it is copied into a string; the rows with a chosen
    // picture leave it null and never read it.
    const char* image;  // what ProfileImage shows when none was chosen
    bool saves;
  };
  // The first mark saves with or without a picture, the second only when ProfileImage shows
  // something other than "blank", and with no mark nothing is saved. The "face0" row makes no
  // SelectProfile() call, so ProfileIndex is still 0; it shows that the picture on screen decides,
  // not the index.
  const Case cases[] = {
      {"first mark, no picture", true, false, -1, "blank", true},
      {"first mark, picture", true, false, 6, nullptr, true},
      {"second mark, no picture", false, true, -1, "blank", false},
      {"second mark, picture", false, true, 2, nullptr, true},
      {"second mark, picture 0 already shown", false, true, -1, "face0", true},
      {"no mark", false, false, 4, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    w.open();
    w.at("Mark1").set_shown(c.mark1);
    w.at("Mark2").set_shown(c.mark2);
    // Gender() records the value but does not show a mark, so the row with no mark stays without
    // one; save() goes by the marks for its check.
    w.s.p->Gender(c.mark1 ? 1 : 2);
    if (c.chosen >= 0) {
      w.s.p->EditProfile();
      EXPECT_TRUE(w.at("Chooser").shown());
      w.s.p->SelectProfile(c.chosen);
      EXPECT_FALSE(w.at("Chooser").shown());
    } else {
      w.at("ProfileImage").get<engine::Image>()->picture = c.image;
    }
    w.at("Nametext").get<engine::Label>()->text = "Kit";
    w.s.p->save();
    EXPECT_EQ(w.store->get_int("Setit"), c.saves ? 1 : 0);
    EXPECT_EQ(w.at("Fill").shown(), !c.saves);
    EXPECT_EQ(w.log().contains(c.saves ? "666" : "jjj"), true);
    // A refused save writes nothing and raises the Fill notice; ok() closes that and leaves the
    // edit panel open for another try.
    if (!c.saves) {
      EXPECT_EQ(w.store->get_string("PlayerName"), "");
      w.s.p->ok();
      EXPECT_FALSE(w.at("Fill").shown());
      EXPECT_TRUE(w.at("Edit").shown());
      continue;
    }
    // Without a choice ProfileIndex is 0, so the first mark with no picture saves 0 and the menu
    // and job pictures become "face0".
    int picture = c.chosen >= 0 ? c.chosen : 0;
    EXPECT_EQ(w.store->get_string("PlayerName"), "Kit");
    EXPECT_EQ(w.store->get_int("Gender"), c.mark1 ? 1 : 2);
    EXPECT_EQ(w.store->get_int("Profile"), picture);
    EXPECT_EQ(w.picture("MenuProfileImage"), "face" + std::to_string(picture));
    EXPECT_EQ(w.picture("JobProfileImage"), "face" + std::to_string(picture));
    EXPECT_EQ(w.text("Menunameholder"), "Kit");
    EXPECT_EQ(w.text("Jobnameholder"), "Kit");
    EXPECT_FALSE(w.at("Edit").shown());
    EXPECT_TRUE(w.at("Main").shown());
  }
}

TEST(Profile, SavedGenderIsTheChosenValueNotTheShownMark) {
  World w;
  w.open();
  w.at("Mark1").set_shown(true);
  w.s.p->Gender(2);
  w.s.p->save();
  EXPECT_EQ(w.store->get_int("Gender"), 2);
}

TEST(Profile, AnEmptyFieldKeepsTheNameLoadedAtStartAndNamesKeepTheRules) {
  World w;
  w.store->set_string("PlayerName", "Loaded");
  w.open();
  w.at("Mark1").set_shown(true);
  auto& field = *w.at("Nametext").get<engine::Label>();
  field.text = "Newer";
  w.s.p->save();
  EXPECT_EQ(w.store->get_string("PlayerName"), "Newer");
  // An empty field falls back on the name read when the scene opened, so "Loaded" replaces the
  // "Newer" saved just before.
  field.text = "";
  w.s.p->save();
  EXPECT_EQ(w.store->get_string("PlayerName"), "Loaded")
      << "the edit panel's name is not refreshed";
  // The control character does not count towards the limit: "Badname" takes 7 of the 24 places,
  // leaving 17 for the z's.
  field.text = std::string("Bad\x01name") + std::string(40, 'z');
  w.s.p->save();
  EXPECT_EQ(w.store->get_string("PlayerName"), "Badname" + std::string(17, 'z'));
}

TEST(Bg, FirstEntryShownWhenItOpensAllHiddenWhenItCloses) {
  TestWorld w;
  Entity* panel = nullptr;
  std::vector<Entity*> entries;
  w.load([&](Scene& sc) {
    panel = &sc.create("Panel");
    panel->set_shown(false);
    auto& b = sc.create("Row", panel).add<game::bg>();
    for (int i = 0; i < 4; ++i) {
      // The entries are not children of the panel, so hiding it does not hide them by itself;
      // their state here comes from bg.
      entries.push_back(&sc.create("Bg" + std::to_string(i)));
      b.Bg.push_back(engine::Ref<Entity>(entries.back()));
    }
  });
  entries[0]->set_shown(false);
  panel->set_shown(true);
  EXPECT_TRUE(entries[0]->shown());
  EXPECT_TRUE(entries[2]->shown()) << "only the first is touched on opening";
  panel->set_shown(false);
  for (auto* e : entries) EXPECT_FALSE(e->shown());
  panel->set_shown(true);
  EXPECT_TRUE(entries[0]->shown());
  EXPECT_FALSE(entries[1]->shown());
}

TEST(NameField, TypingFollowsTheNameRulesWhileTheFieldHasFocus) {
  TestWorld w;
  game::NameField* field = nullptr;
  Entity* caret = nullptr;
  w.load([&](Scene& sc) {
    Entity& e = sc.create("Field");
    field = &e.add<game::NameField>();
    field->Text = engine::ref_to(e.add<engine::Label>(""));
    caret = &sc.create("Caret");
    caret->set_shown(false);
    field->Caret = engine::Ref<Entity>(caret);
  });
  auto& input = w.rt.service<engine::Input>();
  auto& text = field->Text->text;
  // Releasing the key in a frame of its own makes the next press of the same key a new one, as the
  // two Backspaces need.
  auto press = [&](engine::Key k) {
    input.press_key(k);
    w.frames(1);
    input.release_key(k);
    w.frames(1);
  };
  input.type_text("ignored");
  w.frames(1);
  EXPECT_EQ(text, "") << "no typing before the field is tapped";

  field->Focus();
  EXPECT_TRUE(input.text_wanted());
  EXPECT_TRUE(caret->shown());
  // Both pieces arrive in one frame; the control character is dropped and the "!" after it stays.
  input.type_text("Zo\xc3\xab");
  input.type_text("\x07!");
  w.frames(1);
  EXPECT_EQ(text, "Zo\xc3\xab!");
  press(engine::Key::Backspace);
  press(engine::Key::Backspace);
  EXPECT_EQ(text, "Zo");
  // Only 24 - 2 = 22 of the 40 letters fit.
  input.type_text(std::string(40, 'q'));
  w.frames(1);
  EXPECT_EQ(text, "Zo" + std::string(22, 'q'));

  press(engine::Key::Return);
  EXPECT_FALSE(field->focused());
  EXPECT_FALSE(input.text_wanted());
  EXPECT_FALSE(caret->shown());
  press(engine::Key::Backspace);
  EXPECT_EQ(text.size(), 24u) << "nothing reaches it once typing ended";

  field->Focus();
  // No frame runs before the check, so hiding the field must end the typing at once.
  field->entity().set_shown(false);
  EXPECT_FALSE(input.text_wanted()) << "closing the panel ends the typing";
}
