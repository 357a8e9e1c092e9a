/*
 * Builds the ladder of rewards for an event id and finds the template of each reward's picture.
 * The kinds follow a fixed cycle of four, with amounts set by the round; only the boosters are
 * drawn at random, from a generator seeded with the event id. The safe closes the ladder.
 */
#include "live/tipsrush/TipsRushChainInfo.h"

#include <algorithm>

#include "live/common/LiveEvents.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

using enum ChainType;
using enum TypeBoosterForChain;

/// Every kind but the safe comes once in a round.
constexpr int kKindsInRound = static_cast<int>(SAFE);
constexpr int kFirstCoins = 300;
constexpr int kMoreCoinsEachRound = 200;
constexpr int kMostJokers = 3;

}  // namespace

std::string TipsRushChainInfo::PathToIconReward() const {
    const std::string folder = "Prefabs/TipsRush/IconsReward/";
    switch (Type) {
        case COINS:
            return folder + "coins";
        case JOKER:
            return folder + "jocker";
        case FREE_START:
            return folder + "freeStart";
        case SAFE:
            return folder + "safe";
        case UNLIMITED_BOOSTER:
            // A booster's picture depends on `TypeBooster` as well, so it is chosen below the
            // switch.
            break;
    }
    if (TypeBooster == ROCKET) return folder + "Boosters/rocket";
    return folder + (TypeBooster == MAGNET ? "Boosters/magnet" : "Boosters/comboShield");
}

Node* TipsRushChainInfo::GetIconReward(Node& parent) const {
    return Instantiate(PathToIconReward(), parent);
}

std::vector<TipsRushChainInfo> BuildTipsRushChains(int sid) {
    Random random(static_cast<std::uint64_t>(sid));
    std::vector<TypeBoosterForChain> bag;
    int refills = 0;

    std::vector<TipsRushChainInfo> chains;
    for (int id = 0; id < kTipsRushSafeId; ++id) {
        // Id 6 is in round 6 / 4 = 1 and of type 6 % 4 = 2, `JOKER`, so its count is min(1 + 1, 3)
        // = 2.
        const int round = id / kKindsInRound;
        TipsRushChainInfo chain{.Id = id, .Type = static_cast<ChainType>(id % kKindsInRound)};
        // Ids 0, 4 and 8 give 300, 500 and 700 coins.
        if (chain.Type == COINS) chain.Count = kFirstCoins + kMoreCoinsEachRound * round;
        if (chain.Type == JOKER) chain.Count = std::min(round + 1, kMostJokers);
        if (chain.Type == FREE_START) chain.Time = TimedRewardSeconds(round);
        if (chain.Type == UNLIMITED_BOOSTER) {
            if (bag.empty()) {
                bag = {ROCKET, MAGNET, COMBO_SHIELD};
                ++refills;
            }
            chain.TypeBooster = DrawFromBag(bag, random);
            // The time goes by fillings of the bag and not by rounds: boosters drawn from one
            // filling share a step, the first filling having step 0.
            chain.Time = TimedRewardSeconds(refills - 1);
        }
        chains.push_back(chain);
    }
    // The safe comes after ids 0 to 23, so an id is also the index in the list. Its `Count` and
    // `Time` stay at -1.
    chains.push_back({.Id = kTipsRushSafeId, .Type = SAFE});
    return chains;
}

}  // namespace lake
