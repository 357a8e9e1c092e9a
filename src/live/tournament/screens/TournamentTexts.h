#pragma once

/// The ids of the texts that the tournament's screens choose between.
namespace lake::TournamentTexts {

inline constexpr int kPlay = 1;
inline constexpr int kNoPrize = 63;
inline constexpr int kOver = 73;
inline constexpr int kClaimPrize = 74;
inline constexpr int kNothingToShow = 90;
inline constexpr int kInvitation = 2022;
inline constexpr int kRules = 2033;

}  // namespace lake::TournamentTexts
