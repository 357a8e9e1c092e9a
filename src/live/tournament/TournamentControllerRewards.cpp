/*
 * Works out the prize for a place in a tournament and puts it into the player's profile. The two
 * steps are joined only by the list of items, so a prize can be looked up without being given.
 * Nothing here remembers what was given, so the caller must see to it that a claim is paid once.
 */
#include <algorithm>
#include <array>

#include "core/Game.h"
#include "live/tournament/TournamentController.h"

namespace lake {
namespace {

struct Prize {
    float freeStartSeconds;
    int coins;
    int ofEachBooster;
};

/// By place; the last one serves all the prize places after it too.
constexpr std::array<Prize, 4> kDailyPrizes{{{10'800, 10'000, 3}, {7'200, 5'000, 2}, {3'600, 3'000, 1}, {0, 1'000, 1}}};

}  // namespace

std::vector<TournamentRewardedData> TournamentController::GetTournamentRewardInfos(TournamentType tournamentType,
                                                                                   int place) {
    using enum TypeRewardedTournament;
    // The place has to be at least 1 before the index is worked out: 0 would wrap round when 1 is
    // taken from it as an unsigned number.
    if (tournamentType != TournamentType::Daily || place < 1 || place > kLastPrizePlace) return {};

    // Place 2 gives index 1, with 7,200 seconds and 5,000 coins; places 4 to 10 all give index 3,
    // with 1,000 coins and one of each booster.
    const Prize& prize = kDailyPrizes.at(std::min(static_cast<std::size_t>(place), kDailyPrizes.size()) - 1);
    std::vector<TournamentRewardedData> items;
    if (prize.freeStartSeconds > 0) {
        items.push_back({._typeRewardedTournament = UnlimFreStart, ._time = prize.freeStartSeconds});
    }
    items.push_back({._typeRewardedTournament = Coin, ._count = prize.coins});
    for (const TypeRewardedTournament booster : {StartMagnet, StartRocket, StartShield}) {
        items.push_back({._typeRewardedTournament = booster, ._count = prize.ofEachBooster});
    }
    return items;
}

void TournamentController::GiveReward(const std::vector<TournamentRewardedData>& tournamentRewardedDatas) {
    User& user = Profile();
    for (const TournamentRewardedData& item : tournamentRewardedDatas) {
        switch (item._typeRewardedTournament) {
            case TypeRewardedTournament::UnlimFreStart:
                // The time is added to what is there, so a second prize lengthens the first.
                user.UnlimFreeLevelStart += item._time;
                break;
            case TypeRewardedTournament::Coin:
                user.IncCoinsCount(item._count, false);
                break;
            case TypeRewardedTournament::StartMagnet:
                user.SetItemCountByType(ItemViewType::StartMagnet, item._count);
                break;
            case TypeRewardedTournament::StartShield:
                user.SetItemCountByType(ItemViewType::StartShield, item._count);
                break;
            case TypeRewardedTournament::StartRocket:
                user.SetItemCountByType(ItemViewType::StartRocket, item._count);
                break;
        }
    }
}

}  // namespace lake
