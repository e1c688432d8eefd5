#pragma once
#include <string>
#include <string_view>

// Every key the game keeps in the saved-data store, with its kind. Names are
// case-sensitive and must stay exactly as they are: they are what players'
// saves hold. Built keys join fixed text and indices in plain decimal (no sign,
// no leading zeros): truck index 0 gives "0", item 12 gives "12". An index
// below zero is a caller's fault; the builders throw std::out_of_range for it,
// which ends the current hook like any other bad index.
namespace game::keys {

// --- Semi-truck career and start-up ---

// int: non-zero once the first-run welcome was confirmed.
inline constexpr std::string_view kWelcomeConfirmed = "one";
// int: the semi-truck career's cash.
inline constexpr std::string_view kTotalCash = "TotalCash";
// int: semi-truck levels completed in order; level i is open when i <= value.
inline constexpr std::string_view kSemiLevelsDone = "semitruck";
// int: 1 = truck n owned in the showroom ("Vehicle0" ...).
std::string vehicle(int n);
// int: 1 = hood n owned in the showroom ("hood0" ...); the city customization
// shop writes "hood0" ... "hood3" too, which is how its hoods count here.
std::string hood(int n);
// float: music volume 0 ... 1, used only once kMusicChosen is 1.0.
inline constexpr std::string_view kMusicVolume = "Music";
// float: 1.0 once a music volume was chosen.
inline constexpr std::string_view kMusicChosen = "Music00";
// float: effects volume 0 ... 1.
inline constexpr std::string_view kSoundVolume = "Sound";
// float: 1.0 once an effects volume was chosen.
inline constexpr std::string_view kSoundChosen = "Sound00";

// --- City career: money, progress and menu ---

// int: the city career's coins.
inline constexpr std::string_view kCoins = "coins";
// int: 1 = career level k - 1 reached; k = 1 ... 30 gives "l1" ... "l30".
std::string city_level(int k);
// int: 1 = traffic-mode level k - 1 reached; k = 1 ... 10 gives "l2d1" ... "l2d10".
std::string traffic_level(int k);
// int: 1 once "play" was pressed in the garage menu.
inline constexpr std::string_view kPlayPressed = "startscene";
// int: 1 once the garage menu's privacy notice was accepted.
inline constexpr std::string_view kPrivacyAccepted = "privacy";
// int: only ever written 0, by the menu's reset path.
inline constexpr std::string_view kMenuStart = "start";
// int: 1 once the profile panel was offered after the intro.
inline constexpr std::string_view kProfileOffered = "profile";
// int: shadow choice, 0 soft, 1 hard, 2 none; nothing reads it back.
inline constexpr std::string_view kShadowChoice = "shadow";

// --- Player profile ---

// string: the player's name.
inline constexpr std::string_view kPlayerName = "PlayerName";
// int: 1 or 2, which gender mark is shown.
inline constexpr std::string_view kGender = "Gender";
// int: index of the chosen profile picture.
inline constexpr std::string_view kProfilePicture = "Profile";
// int: 1 once a profile was saved.
inline constexpr std::string_view kProfileSaved = "Setit";

// --- Truck store and paint ---

// int: 1 = truck k + 1 owned in the store ("car1" ... "car4"; "car5", "car6"
// are read but never written). In saves from before the paint slots had keys
// of their own, the same key owned paint slot k + 2 too (kPaintSlotsSettled).
std::string car(int k);
// int: 1 = paint slot k owned, k = 2 ... 5 ("paintslot2" ... "paintslot5").
std::string paint_slot(int k);
// int: 1 once the paint slots' own keys were taken over from "car1" ... "car4".
inline constexpr std::string_view kPaintSlotsSettled = "paintslots";
// int: current paint slot 1 ... 5.
inline constexpr std::string_view kPaintSlot = "Paint";
// int: 1 once kPaintSlot was set up.
inline constexpr std::string_view kPaintSetUp = "PaintOnce";

// --- Per-truck parts: t = 0-based truck index, i = 0-based item index ---

// int: the current item of each part kind on truck t.
std::string current_hood(int t);       // t + "truck_currentHood"
std::string current_grill(int t);      // t + "truck_currentGrill"
std::string current_steel(int t);      // t + "truck_currentsteel"
std::string current_headlight(int t);  // t + "truck_currentheadlight"
std::string current_ilight(int t);     // t + "truck_currentilight"
// int: item i owned on truck t when the key holds its kind's code (1 ... 5).
std::string hood_lock(int i, int t);       // i + "_hoodLockTruck_" + t, code 1
std::string grill_lock(int i, int t);      // i + "_GrillLockTruck_" + t, code 2
std::string steel_lock(int i, int t);      // i + "_steelLockTruck_" + t, code 3
std::string headlight_lock(int i, int t);  // i + "_headlightLocktruck_" + t, code 4
std::string ilight_lock(int i, int t);     // i + "_ilightLocktruck_" + t, code 5
// int: 1 = curtain / ornament i owned, on every truck.
std::string curtains_lock(int i);  // i + "_curtainsLock"
std::string monumant_lock(int i);  // i + "_monumantLock"
// int: curtain and ornament shown when a view is left without buying; never written.
inline constexpr std::string_view kRevertCurtain = "currentcurtains";
inline constexpr std::string_view kRevertOrnament = "currentmonument";
// int: when 1, grill light 1 / steel frame 1 shows at scene start; never written.
inline constexpr std::string_view kStartGrill = "currentgrill";
inline constexpr std::string_view kStartSteelFrame = "currentsteelframe";

// --- Flags of the older customization shop (all int, 1 = bought) ---

// "colour0" ... "colour3": red, blue, green, orange paint bought.
std::string shop_colour(int n);
// int: 1 whenever the red colour button is pressed.
inline constexpr std::string_view kRedPressed = "colour";
// int: 1 when a hood was bought there.
inline constexpr std::string_view kHoodBought = "hoods";
// int: 1 when a grill light, steel frame, ornament or headlight frame was bought there.
inline constexpr std::string_view kPartBought = "grills";
std::string shop_grill(int n);           // "grill0" ... "grill2"
std::string shop_steel_frame(int n);     // "steelf0" ... "steelf2"
std::string shop_ornament(int n);        // "monmnt0" ... "monmnt3"
std::string shop_headlight(int n);       // "head" + n
std::string shop_interior_light(int n);  // "ilights" + n

}  // namespace game::keys
