#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lake {

class Node;

/// The two tracks of a season. Both are open to every player.
enum class BattlePassTypeCost { Free, Pay };

enum class BattlePassTypeReward {
    COINS,
    COINS_GENERATOR,
    BOOSTER,
    UNLIM_BOOSTER,
    JOKER,
    FREE_START,
    /// Only while the chains are built: it comes out as `UNDO`.
    UNDO_OR_JOKER,
    UNDO,
    MAIN,
};

enum class BattlePassTypeBooster { NONE, ROCKET, MAGNET, COMBO_SHIELD };

/// One reward of a chain.
struct BattlePassRewardInfo {
    BattlePassTypeReward Type = BattlePassTypeReward::COINS;
    BattlePassTypeBooster TypeBooster = BattlePassTypeBooster::NONE;
    /// Coins or items, and seconds; -1 for the one that the reward lacks.
    int Count = -1;
    float Time = -1;

    /// The template of its picture.
    [[nodiscard]] std::string PathToIconReward() const;
    /// Makes its picture under `parent`; null, and reported, when the template is missing.
    Node* GetIconReward(Node& parent) const;
    bool operator==(const BattlePassRewardInfo&) const = default;
};

/// One step of a season: a reward on each track, or the main reward alone.
struct BattlePassChainInfo {
    int Id = 0;
    std::optional<BattlePassRewardInfo> _freeReward{};
    std::optional<BattlePassRewardInfo> _payReward{};
    std::optional<BattlePassRewardInfo> _mainReward{};

    [[nodiscard]] bool IsMainChain() const { return !_freeReward && !_payReward; }
    /// What a claim on that track gives. The main reward lies on the Pay track.
    [[nodiscard]] const std::optional<BattlePassRewardInfo>& RewardOn(BattlePassTypeCost typeCost) const;
    bool operator==(const BattlePassChainInfo&) const = default;
};

inline constexpr int kBattlePassChainCount = 30;
inline constexpr int kBattlePassMainChainId = kBattlePassChainCount - 1;

/// The chains of the season with that id, the same at every launch. Only the kinds of booster vary with the id.
std::vector<BattlePassChainInfo> BuildBattlePassChains(int sid);
/// What the main reward holds, in the order in which its row shows it.
std::vector<BattlePassRewardInfo> BattlePassMainRewardContent();

/// The keys that this chain takes.
int KeysForChain(int id);
/// The keys that this chain and all before it take.
int KeysThroughChain(int id);
/// The chain that a player with so many keys is working on; the main chain once all are reached.
int ChainIdForKeys(int keys);

}  // namespace lake
