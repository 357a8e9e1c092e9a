#pragma once

#include <string>
#include <vector>

namespace lake {

class Node;

enum class ChainType { COINS, UNLIMITED_BOOSTER, JOKER, FREE_START, SAFE };
enum class TypeBoosterForChain { ROCKET, MAGNET, COMBO_SHIELD };

/// One rung of the tips rush's ladder, or one of the rewards in its safe.
struct TipsRushChainInfo {
    int Id = 0;
    ChainType Type = ChainType::COINS;
    /// Only for `UNLIMITED_BOOSTER`.
    TypeBoosterForChain TypeBooster = TypeBoosterForChain::ROCKET;
    /// Coins or items, and seconds; -1 for the one that the reward lacks.
    int Count = -1;
    float Time = -1;

    /// The template of its picture.
    [[nodiscard]] std::string PathToIconReward() const;
    /// Makes its picture under `parent`; null, and reported, when the template is missing.
    Node* GetIconReward(Node& parent) const;
    bool operator==(const TipsRushChainInfo&) const = default;
};

inline constexpr int kTipsRushChainCount = 25;
inline constexpr int kTipsRushSafeId = kTipsRushChainCount - 1;

/// The ladder of the event with that id, the same at every launch. Only the kinds of booster vary with the id.
std::vector<TipsRushChainInfo> BuildTipsRushChains(int sid);

}  // namespace lake
