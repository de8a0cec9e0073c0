/*
 * Defines the six hunt screens as thin variants of CollectScreen: each constructor hands the base
 * a name, race mode, start text key, font list and hunt item. The make_ functions go through
 * build, which constructs the screen, has add_collect_elements fill it and passes ownership to the
 * caller. A constructor called on its own therefore does not run add_collect_elements, and the
 * fonts in a constructor's list must match those its make_ function names.
 */
#include "game/ui/race/collect_screens.h"

namespace game {

namespace {

// The start font of each screen: its stored size, and the smaller one for Russian.
constexpr RaceFont kEggStart{"UI/Font_RaceUI_egghunt_start", 24, 20};
constexpr RaceFont kEggStart2P{"UI/Font_RaceUI2P_egghunt_start", 24, 20};
constexpr RaceFont kTotStart{"UI/Font_RaceUI_trick_or_treat_start", 24, 20};
constexpr RaceFont kTotStart2P{"UI/Font_RaceUI2P_trick_or_treat_start", 24, 20};
constexpr RaceFont kTotGhost2P{"UI/Font_RaceUI2P_trick_or_treat_ghost", 24, 20};
constexpr RaceFont kXmasStart{"UI/Font_RaceUI_xmas_start", 24, 20};
constexpr RaceFont kXmasStart2P{"UI/Font_RaceUI2P_xmas_start", 24, 20};

// Only the font names go on from here; the sizes reach the base class through the constructor's
// font list. The ghost font matters for trick or treat alone, so the other hunts simply pass their
// start font twice.
template <class Screen>
std::unique_ptr<Screen> build(double hunt_length, const RaceFont& start, const RaceFont& ghost) {
  auto screen = std::make_unique<Screen>();
  add_collect_elements(*screen, hunt_length, start.name, ghost.name);
  return screen;
}

}  // namespace

RaceUI_egghunt::RaceUI_egghunt()
    : CollectScreen("RaceUI_egghunt", RaceMode::EggHunt, "TEXT_START_EGGHUNT", {kEggStart},
                    HuntItem::Egg) {}

RaceUI2Players_egghunt::RaceUI2Players_egghunt()
    : CollectScreen("RaceUI2Players_egghunt", RaceMode::EggHunt2P, "TEXT_START_EGGHUNT",
                    {kEggStart2P}, HuntItem::Egg) {}

// The one-player warning shows in the start font, the split screen's in a font of its own.
RaceUI_trick_or_treat::RaceUI_trick_or_treat()
    : CollectScreen("RaceUI_trick_or_treat", RaceMode::TrickOrTreat, "TEXT_START_TOT", {kTotStart},
                    HuntItem::Sweet) {}

// Both fonts handed over in the matching make_ function appear in this list, since the list is
// what carries their sizes.
RaceUI2Players_trick_or_treat::RaceUI2Players_trick_or_treat()
    : CollectScreen("RaceUI2Players_trick_or_treat", RaceMode::TrickOrTreat2P, "TEXT_START_TOT",
                    {kTotStart2P, kTotGhost2P}, HuntItem::Sweet) {}

RaceUI_Xmas_present_madness::RaceUI_Xmas_present_madness()
    : CollectScreen("RaceUI_Xmas_present_madness", RaceMode::PresentHunt, "TEXT_START_XMAS",
                    {kXmasStart}, HuntItem::Present) {}

RaceUI2Players_Xmas_present_madness::RaceUI2Players_Xmas_present_madness()
    : CollectScreen("RaceUI2Players_Xmas_present_madness", RaceMode::PresentHunt2P,
                    "TEXT_START_XMAS", {kXmasStart2P}, HuntItem::Present) {}

std::unique_ptr<RaceUI_egghunt> make_RaceUI_egghunt(double hunt_length) {
  return build<RaceUI_egghunt>(hunt_length, kEggStart, kEggStart);
}

std::unique_ptr<RaceUI2Players_egghunt> make_RaceUI2Players_egghunt(double hunt_length) {
  return build<RaceUI2Players_egghunt>(hunt_length, kEggStart2P, kEggStart2P);
}

std::unique_ptr<RaceUI_trick_or_treat> make_RaceUI_trick_or_treat(double hunt_length) {
  return build<RaceUI_trick_or_treat>(hunt_length, kTotStart, kTotStart);
}

// The one builder whose two font arguments differ: the screen takes kTotStart2P as its start font
// and kTotGhost2P for the warning.
std::unique_ptr<RaceUI2Players_trick_or_treat> make_RaceUI2Players_trick_or_treat(
    double hunt_length) {
  return build<RaceUI2Players_trick_or_treat>(hunt_length, kTotStart2P, kTotGhost2P);
}

std::unique_ptr<RaceUI_Xmas_present_madness> make_RaceUI_Xmas_present_madness(double hunt_length) {
  return build<RaceUI_Xmas_present_madness>(hunt_length, kXmasStart, kXmasStart);
}

std::unique_ptr<RaceUI2Players_Xmas_present_madness> make_RaceUI2Players_Xmas_present_madness(
    double hunt_length) {
  return build<RaceUI2Players_Xmas_present_madness>(hunt_length, kXmasStart2P, kXmasStart2P);
}

}  // namespace game
