/*
 * Builds a season's list of thirty chains from its id and answers how many keys each chain takes.
 * The builder first lays out the Free track, then the Pay track over the same chains, then redraws
 * the kinds of booster, and last appends the main chain. The types and amounts follow fixed
 * cycles, while the random generator, seeded with the id, picks only the booster kinds. Since the
 * main chain comes last, a chain's place in the list equals its id.
 */
#include "live/battlepass/BattlePassChainInfo.h"

#include <algorithm>
#include <array>
#include <deque>
#include <initializer_list>

#include "live/common/LiveEvents.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

using enum BattlePassTypeBooster;
using enum BattlePassTypeCost;
using enum BattlePassTypeReward;

/// Every fifth chain gives free starts on the Free track and coins on the Pay track.
constexpr int kMilestonePeriod = 5;
/// The Pay track's rewards grow with every tenth chain.
constexpr int kPayStepPeriod = 10;
constexpr int kCoinsPerStep = 500;
constexpr int kGeneratorBonus = 500;
constexpr float kMinute = 60;
constexpr float kUnlimBoosterTime = 10 * kMinute;

constexpr int kMainCoins = 10000;
constexpr float kMainFreeStartTime = 10 * kMinute;
constexpr int kMainBoosterCount = 3;

constexpr std::array kKeysForFirstChains{1, 3, 6, 9};
constexpr int kKeysForLaterChains = 10;

bool IsMilestone(int id) {
    // Ids start at 0, so below the main chain this holds for 4, 9, 14, 19 and 24.
    return (id + 1) % kMilestonePeriod == 0;
}

/// The kinds that follow one another on a track during one step.
std::deque<BattlePassTypeReward> GetOrderRewards(BattlePassTypeCost typeCost, int step) {
    if (typeCost == Pay) {
        // Steps 0 and 1 give counted boosters; from step 2, which is chain 19 on, they last for a
        // time instead.
        const BattlePassTypeReward booster = step < 2 ? BOOSTER : UNLIM_BOOSTER;
        return {booster, booster, booster, UNDO_OR_JOKER};
    }
    std::deque order{BOOSTER, BOOSTER, BOOSTER, UNDO};
    // The first cycle has four entries and later ones five: step 1 ends with a joker, the
    // following ones with coins.
    if (step > 0) order.push_back(step == 1 ? JOKER : COINS);
    return order;
}

// The order must not be empty; both callers refill it first.
BattlePassTypeReward TakeFirst(std::deque<BattlePassTypeReward>& order) {
    const BattlePassTypeReward type = order.front();
    order.pop_front();
    return type;
}

auto IsAnyOf(std::initializer_list<BattlePassTypeBooster> kinds) {
    // Copying an initializer_list does not copy its elements, so the predicate may be used only
    // while the caller's list lives. Here it is used up within the call.
    return [kinds](BattlePassTypeBooster kind) { return std::ranges::count(kinds, kind) > 0; };
}

/// Builds one season. The order of its draws decides the kinds of booster, so it must stay as it is.
class ChainBuilder {
public:
    // The season's id is the seed, which is what makes the same season come out again.
    explicit ChainBuilder(int sid) : _random(static_cast<std::uint64_t>(sid)) {}

    std::vector<BattlePassChainInfo> Build() {
        BuildFreeReward();
        BuildPayReward();
        // This must follow both tracks, for it compares a chain's two rewards with each other and
        // with those of the chain before.
        ReplaceDuplicateBoostersIfNeed();
        _chains.push_back({.Id = kBattlePassMainChainId, ._mainReward = GenerateRewardInfo(Free, MAIN, 0)});
        // Moves the list out of the member, so a builder serves for one Build only.
        return std::move(_chains);
    }

private:
    void BuildFreeReward() {
        int step = 0;
        // Coins count their own steps, apart from the cycle's: chains 16, 22 and 28 give 500, 1000
        // and 1500.
        int coinStep = 0;
        auto order = GetOrderRewards(Free, step);
        for (int id = 0; id < kBattlePassMainChainId; ++id) {
            BattlePassChainInfo& chain = _chains.emplace_back(BattlePassChainInfo{.Id = id});
            if (IsMilestone(id)) {
                chain._freeReward = GenerateRewardInfo(Free, FREE_START, id / kMilestonePeriod);
                // A milestone takes nothing from the order, so the cycle goes on after it: step 1
                // covers chains 5 to 8 and then 10.
                continue;
            }
            if (order.empty()) order = GetOrderRewards(Free, ++step);
            const BattlePassTypeReward type = TakeFirst(order);
            chain._freeReward = GenerateRewardInfo(Free, type, type == COINS ? coinStep++ : step);
        }
    }

    void BuildPayReward() {
        std::deque<BattlePassTypeReward> order;
        for (BattlePassChainInfo& chain : _chains) {
            const int step = (chain.Id + 1) / kPayStepPeriod;
            // Every tenth chain starts a new cycle even if the old one has entries left. At chain
            // 9 the undo still queued from the cycle begun at chain 6 is dropped.
            if (order.empty() || (chain.Id + 1) % kPayStepPeriod == 0) order = GetOrderRewards(Pay, step);

            if (chain.Id == 0) {
                // The first chain takes nothing from the order either, so chains 1 to 3 get the
                // three boosters.
                chain._payReward = GenerateRewardInfo(Pay, COINS_GENERATOR, step);
            } else if (IsMilestone(chain.Id)) {
                chain._payReward = GenerateRewardInfo(Pay, COINS, chain.Id / kMilestonePeriod);
            } else {
                chain._payReward = GenerateRewardInfo(Pay, TakeFirst(order), step);
            }
        }
    }

    /// Draws every kind anew, so that none stands beside or above its like.
    void ReplaceDuplicateBoostersIfNeed() {
        BattlePassTypeBooster lastFree = NONE;
        BattlePassTypeBooster lastPay = NONE;
        for (BattlePassChainInfo& chain : _chains) {
            // A reward without a booster returns NONE, which lifts the ban for the next chain. The
            // Free kind is drawn first, so that the Pay reward can avoid both it and the Pay kind
            // of the chain before.
            lastFree = Redraw(*chain._freeReward, {lastFree});
            lastPay = Redraw(*chain._payReward, {lastFree, lastPay});
        }
    }

    BattlePassTypeBooster Redraw(BattlePassRewardInfo& reward, std::initializer_list<BattlePassTypeBooster> except) {
        if (reward.TypeBooster != NONE) reward.TypeBooster = GetRandomTypeBoosterForChain(except);
        return reward.TypeBooster;
    }

    // What the step means depends on the type: a multiplier for coins, the index of a timed reward
    // for free starts, and the growth of the track for boosters and items.
    BattlePassRewardInfo GenerateRewardInfo(BattlePassTypeCost typeCost, BattlePassTypeReward type, int step) {
        const bool isPay = typeCost == Pay;
        const int itemCount = isPay && step >= 2 ? 3 : 1;
        switch (type) {
            case COINS:
                // Step 0 already gives 500, so the Pay milestones run from 500 at chain 4 to 2500
                // at chain 24.
                return {.Type = type, .Count = kCoinsPerStep * (step + 1)};
            case COINS_GENERATOR:
                return {.Type = type, .Count = kGeneratorBonus};
            case BOOSTER:
                // This kind is provisional, as the later pass draws it anew. The draw still
                // advances the generator and the bag, so leaving it out would change the kinds in
                // the finished season.
                return {type, GetRandomTypeBoosterForChain({}), isPay ? step + 1 : 1};
            case UNLIM_BOOSTER:
                return {type, GetRandomTypeBoosterForChain({}), -1, kUnlimBoosterTime};
            case JOKER:
                return {.Type = type, .Count = itemCount};
            case FREE_START:
                return {.Type = type, .Time = TimedRewardSeconds(step)};
            case UNDO_OR_JOKER:
            case UNDO:
                return {.Type = UNDO, .Count = itemCount};
            case MAIN:
                break;
        }
        return {.Type = MAIN};
    }

    BattlePassTypeBooster GetRandomTypeBoosterForChain(std::initializer_list<BattlePassTypeBooster> except) {
        // The excepted kinds go before the check for an empty bag, because the bag may hold
        // nothing else. They stay out until the next refill.
        std::erase_if(_typeBoosterForChains, IsAnyOf(except));
        CheckNeedGeneratePullBoosterTypes(except);
        return DrawFromBag(_typeBoosterForChains, _random);
    }

    /// Refills an empty bag with every kind but those excepted, which never number more than two.
    void CheckNeedGeneratePullBoosterTypes(std::initializer_list<BattlePassTypeBooster> except) {
        if (!_typeBoosterForChains.empty()) return;
        _typeBoosterForChains = {ROCKET, MAGNET, COMBO_SHIELD};
        std::erase_if(_typeBoosterForChains, IsAnyOf(except));
    }

    Random _random;
    std::vector<BattlePassTypeBooster> _typeBoosterForChains;
    std::vector<BattlePassChainInfo> _chains;
};

}  // namespace

// The type decides first. Both sorts of booster fall through to the second switch and share the
// pictures of their kind; a reward with neither gives an empty path.
std::string BattlePassRewardInfo::PathToIconReward() const {
    const std::string folder = "Prefabs/BattlePass/IconsReward/";
    switch (Type) {
        case COINS:
            return folder + "coins";
        case COINS_GENERATOR:
            return folder + "coins_generator";
        case JOKER:
            return folder + "jocker";
        case FREE_START:
            return folder + "freeStart";
        case UNDO:
            return folder + "undo";
        case MAIN:
            return folder + "safe";
        default:
            break;
    }
    switch (TypeBooster) {
        case ROCKET:
            return folder + "Boosters/rocket";
        case MAGNET:
            return folder + "Boosters/magnet";
        case COMBO_SHIELD:
            return folder + "Boosters/comboShield";
        case NONE:
            break;
    }
    return {};
}

Node* BattlePassRewardInfo::GetIconReward(Node& parent) const {
    return Instantiate(PathToIconReward(), parent);
}

// The reference points into this chain and lives no longer than it does. Asking the main chain for
// its Free reward gives an empty optional.
const std::optional<BattlePassRewardInfo>& BattlePassChainInfo::RewardOn(BattlePassTypeCost typeCost) const {
    if (typeCost == Free) return _freeReward;
    return IsMainChain() ? _mainReward : _payReward;
}

std::vector<BattlePassChainInfo> BuildBattlePassChains(int sid) {
    return ChainBuilder(sid).Build();
}

// The main chain's own reward carries only the type MAIN, with no amount; the amounts stand here.
std::vector<BattlePassRewardInfo> BattlePassMainRewardContent() {
    return {{.Type = COINS, .Count = kMainCoins},
            {.Type = FREE_START, .Time = kMainFreeStartTime},
            {BOOSTER, MAGNET, kMainBoosterCount},
            {BOOSTER, COMBO_SHIELD, kMainBoosterCount},
            {BOOSTER, ROCKET, kMainBoosterCount}};
}

int KeysForChain(int id) {
    // The signed size keeps the comparison signed. Ids must not be negative, or at() throws.
    return id < std::ssize(kKeysForFirstChains) ? kKeysForFirstChains.at(static_cast<std::size_t>(id))
                                                : kKeysForLaterChains;
}

// The sums run 1, 4, 10, 19, 29 and then grow by 10, up to 269 for chain 28. An id below 0 gives
// 0.
int KeysThroughChain(int id) {
    int keys = 0;
    for (int earlier = 0; earlier <= id; ++earlier) keys += KeysForChain(earlier);
    return keys;
}

// A chain is passed once its whole sum is reached: 3 keys are still chain 1, 4 keys are chain 2,
// and from 269 on the result stays at the main chain.
int ChainIdForKeys(int keys) {
    int id = 0;
    while (id < kBattlePassMainChainId && KeysThroughChain(id) <= keys) ++id;
    return id;
}

}  // namespace lake
