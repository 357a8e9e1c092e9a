#pragma once

namespace lake {

enum class TypeRewardedTournament { UnlimFreStart, Coin, StartMagnet, StartShield, StartRocket };

/// One item of a tournament's prize.
struct TournamentRewardedData {
    TypeRewardedTournament _typeRewardedTournament = TypeRewardedTournament::Coin;
    /// Seconds of `UnlimFreStart`.
    float _time = 0;
    /// Of every other kind.
    int _count = 0;

    bool operator==(const TournamentRewardedData&) const = default;
};

}  // namespace lake
