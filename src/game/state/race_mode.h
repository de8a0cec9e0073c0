#pragma once

#include <array>
#include <optional>

namespace game {

// What a run races for. The numbers are the ones the menus, the command line and the level
// scenes agree on; a two-player form is its one-player mode plus 100.
enum class RaceMode : int {
  TimeAttack = 0,  // against the clock; the opponents may ride along
  Race = 1,        // against the five computer opponents, who always ride
  EggHunt = 14,
  TrickOrTreat = 15,
  PresentHunt = 16,
  TimeAttack2P = 100,
  Race2P = 101,
  EggHunt2P = 114,
  TrickOrTreat2P = 115,
  PresentHunt2P = 116,
};

inline constexpr std::array<RaceMode, 10> kRaceModes{
    RaceMode::TimeAttack,     RaceMode::Race,         RaceMode::EggHunt, RaceMode::TrickOrTreat,
    RaceMode::PresentHunt,    RaceMode::TimeAttack2P, RaceMode::Race2P,  RaceMode::EggHunt2P,
    RaceMode::TrickOrTreat2P, RaceMode::PresentHunt2P};

// The offset between a mode and its two-player form.
inline constexpr int kTwoPlayerOffset = 100;

constexpr int to_int(RaceMode mode) {
  return static_cast<int>(mode);
}

// The mode of a stored number, or nothing when the number names no mode.
constexpr std::optional<RaceMode> race_mode_from_int(int number) {
  for (RaceMode mode : kRaceModes)
    if (to_int(mode) == number) return mode;
  return std::nullopt;
}

// Every number from 100 up counts as two players, listed or not: the split-screen level is the
// one that holds a second player.
constexpr bool is_two_players(RaceMode mode) {
  return to_int(mode) >= kTwoPlayerOffset;
}

// The seasonal hunts, in which the players gather things against a hunt timer.
constexpr bool is_collect(RaceMode mode) {
  switch (mode) {
    case RaceMode::EggHunt:
    case RaceMode::TrickOrTreat:
    case RaceMode::PresentHunt:
    case RaceMode::EggHunt2P:
    case RaceMode::TrickOrTreat2P:
    case RaceMode::PresentHunt2P:
      return true;
    default:
      return false;
  }
}

// The race against the computer opponents, alone or two.
constexpr bool is_against_opponents(RaceMode mode) {
  return mode == RaceMode::Race || mode == RaceMode::Race2P;
}

// The races over laps, timed and with checkpoints: time attack and the race, alone or two.
constexpr bool is_lap_race(RaceMode mode) {
  return mode == RaceMode::TimeAttack || mode == RaceMode::Race || mode == RaceMode::TimeAttack2P ||
         mode == RaceMode::Race2P;
}

// The one-player mode of a two-player form; a one-player or unlisted mode stays.
constexpr RaceMode one_player_form(RaceMode mode) {
  if (!race_mode_from_int(to_int(mode)) || !is_two_players(mode)) return mode;
  return static_cast<RaceMode>(to_int(mode) - kTwoPlayerOffset);
}

// The two-player form of a one-player mode; a two-player or unlisted mode stays.
constexpr RaceMode two_player_form(RaceMode mode) {
  if (!race_mode_from_int(to_int(mode)) || is_two_players(mode)) return mode;
  return static_cast<RaceMode>(to_int(mode) + kTwoPlayerOffset);
}

}  // namespace game
