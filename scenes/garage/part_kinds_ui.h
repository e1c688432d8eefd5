#pragma once

namespace scenes {

// The seven part kinds as both garage shops show them, in the per-truck
// shop's order: the five kept per truck, then curtains and ornaments.
struct PartKindUi {
  const char* caption;  // on its kind button
  const char* id;       // in element names: "HoodKind", "HoodItems", "HoodItem1"
  const char* panel;    // the name the per-truck shop's panel passes
  int count;
  const char* items[8];  // item captions
};

inline constexpr int kPartKindsUi = 7;
inline constexpr int kCurtainKind = 5;
inline constexpr int kOrnamentKind = 6;

inline constexpr PartKindUi kPartKindUi[kPartKindsUi] = {
    {"HOODS", "Hood", "hoods", 4, {"SCOOP", "STRIPES", "DOME", "VENTS"}},
    {"GRILL LIGHTS", "GrillLight", "grills", 3, {"AMBER", "BLUE", "RED"}},
    {"STEEL FRAMES", "SteelFrame", "steelframe", 3, {"FRAME", "BARS", "BULL BAR"}},
    {"HEADLIGHTS", "HeadlightFrame", "headlight", 4, {"SQUARE", "ROUND", "BROW", "GOLD"}},
    {"INTERIOR",
     "InteriorLight",
     "ilights",
     8,
     {"RED", "ORANGE", "YELLOW", "GREEN", "CYAN", "BLUE", "VIOLET", "PINK"}},
    {"CURTAINS", "Curtain", "curtains", 3, {"VELVET", "DRAPES", "POMPOM"}},
    {"ORNAMENTS", "Ornament", "ornaments", 4, {"BULLDOG", "EAGLE", "DANCER", "DICE"}},
};

}  // namespace scenes
