/*
 * Lays some habits of its own over the taps of a plain `AutoPlayer`. `NextTap` asks the plain
 * player first: when that one waits, or a tutorial is open, its answer stands, and otherwise a
 * wish from here may replace it. `LookAround` and `PlanLevel` fill one queue of button names,
 * which `NextErrand` empties in the menu and on the level's start dialog. Remembered launch counts
 * and flags keep a choice from being made again, and the dice that the caller shares settle the
 * rest.
 */
#include "campaign/Spender.h"

#include <utility>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "drive/BoardState.h"
#include "drive/ScreenState.h"
#include "live/battlepass/BattlePassSlot.h"
#include "platform/scene/Node.h"
#include "stress/Session.h"
#include "tutorial/TutorialInfo.h"

namespace lake {

namespace {

// In stakes: what it wants in its purse before it buys, bets more, or stops counting.
constexpr int kReserveForBuying = 5;
constexpr int kReserveForBetting = 10;
constexpr int kRiches = 15;
// In percent.
constexpr int kBuysBooster = 8;
constexpr int kBuysBoosterWhenRich = 30;
constexpr int kUsesOwnBooster = 40;
constexpr int kBuysJoker = 50;
constexpr int kOverlooksMove = 10;

constexpr int kCardsWorthAJoker = 2;
constexpr int kFirstLevelWithSlips = 6;

std::optional<Vec2> PointOf(std::string_view pathEnd) {
    const std::vector<ReachableButton> buttons = ReachableButtons(pathEnd);
    return buttons.empty() ? std::nullopt : std::optional(buttons.front().point);
}

// With a launch cost of 200 at that bet, a count of 5 passes from 1000 coins up. Where a launch is
// free, an empty purse passes too.
bool HasStakes(int count, int bet) {
    return Profile().Coins() >= count * Economy().GetLaunchCost(bet, Profile().CurrentLevelId);
}

bool IsStillToLearn(std::string_view lesson) {
    return Profile().CurrentLevelId >= kFirstLevelWithSlips && !Profile().IsHaveFlag(TutorialFlag(lesson));
}

std::optional<Vec2> WaitingReward(const Dialog& pass) {
    for (const BattlePassSlot* slot : pass.GetNode().GetAllInChildren<BattlePassSlot>()) {
        // A waiting slot without a tap point is passed over, so that a later one in reach can
        // still be claimed.
        if (!slot->IsWaiting()) continue;
        if (const auto point = TapPointOf(slot->GetNode())) return point;
    }
    return std::nullopt;
}

}  // namespace

void Spender::LookAround() {
    _errands = {"BattlePassIcon", "TipsRushIcon", "DailyButton", "OfferButton"};
}

// A name leaves the queue whether or not its button can be reached, so an event that the menu
// doesn't show is dropped, not waited for.
std::optional<Vec2> Spender::NextErrand() {
    while (!_errands.empty()) {
        const std::optional<Vec2> point = PointOf(_errands.front());
        _errands.pop_front();
        if (point) return point;
    }
    return std::nullopt;
}

void Spender::PlanLevel() {
    const User& user = Profile();
    // The start dialog stays open over several taps. The first call in a launch stores the count
    // and plans; later ones return here and leave the queue to run down.
    if (std::exchange(_plannedLaunch, user.CountLaunchGame) == user.CountLaunchGame) return;
    int bet = 1;
    for (const int offered : Economy().GetAvailableStartCoeffs(user.CurrentLevelId)) {
        // The last affordable offer wins. If a launch costs 100 at bet 1 and 200 at bet 2, 1500
        // coins cover ten stakes of the first but not of the second, so the bet stays 1.
        if (HasStakes(kReserveForBetting, offered)) bet = offered;
    }
    const int raise = bet - user.StartLevelCoeff();
    // One tap for each unit of difference: from 3 down to 1 queues the decrease twice. The
    // assignment also clears what the menu left in the queue, even when the bet stays.
    _errands.assign(static_cast<std::size_t>(std::abs(raise)),
                    raise > 0 ? "ButtonIncStartCoeff" : "ButtonDecStartCoeff");

    const int buysBooster = HasStakes(kRiches, bet) ? kBuysBoosterWhenRich : kBuysBooster;
    for (const auto& [type, button] : {std::pair(ItemViewType::StartMagnet, "ButtonBoosterMagnet"),
                                       std::pair(ItemViewType::StartRocket, "ButtonBoosterRocket"),
                                       std::pair(ItemViewType::StartShield, "ButtonBoosterShield")}) {
        const bool isWanted = user.GetItemCountByType(type) > 0
                                  ? Chance(_dice, kUsesOwnBooster)
                                  : HasStakes(kReserveForBuying, bet) && Chance(_dice, buysBooster);
        if (isWanted && user.IsBoosterUnlocked(type) && user.GetUnlimBoosterTime(type) <= 0) {
            _errands.emplace_back(button);
        }
    }
}

std::optional<Vec2> Spender::ChooseInLevel() {
    const GameBoard& board = *LevelBoard();
    const User& user = Profile();
    // The open card is not tested for null: `NextTap` comes here only after the plain player has
    // chosen a tap in the level, and that takes a board at rest with an open card.
    if (board.GetDeck().OpenedDeckCard()->IsJoker()) {
        return IsStillToLearn("repeated_joker_info") ? PointOf("ButtonBoosterJoker") : std::nullopt;
    }
    const bool hasMove = !board.GetAvailableMoves(false).empty();
    if (board.GetCountCardInDeck() > 0) {
        const bool overlooksMove = hasMove && IsStillToLearn("missed_move") && Chance(_dice, kOverlooksMove);
        return overlooksMove ? std::optional(DrawPoint()) : std::nullopt;
    }
    if (hasMove || board.GetCountValidCard() > kCardsWorthAJoker) return std::nullopt;
    if (user.GetItemCountByType(ItemViewType::Joker) > 0) return PointOf("ButtonBoosterJoker");
    // The launch is stored before purse and dice are asked, so a refusal holds until the next
    // launch instead of being rolled again at each step.
    const bool buys = std::exchange(_jokerLaunch, user.CountLaunchGame) != user.CountLaunchGame &&
                      HasStakes(kReserveForBuying, user.StartLevelCoeff()) && Chance(_dice, kBuysJoker);
    return buys ? PointOf("ButtonBoosterJoker") : std::nullopt;
}

std::optional<Vec2> Spender::NextTap() {
    // The plain player knows when the game is ready for a tap, and what a tutorial wants.
    const std::optional<Vec2> plain = _player.ChooseTap();
    if (!plain || Dialogs().GetDialogByType(DialogType::Tutorial)) return plain;

    const std::vector<Dialog*> dialogs = Dialogs().ActiveDialogs();
    std::optional<Vec2> own;
    if (dialogs.empty()) {
        own = IsInLevel() ? ChooseInLevel() : NextErrand();
    } else if (dialogs.back()->Type() == DialogType::BattlePass) {
        own = WaitingReward(*dialogs.back());
        // While a reward waits, the flag stays as it is, so the rules are opened after the claims.
        if (!own && !std::exchange(_knowsPass, true)) own = PointOf("BattlePassInfoButton");
    } else if (dialogs.back()->Type() == DialogType::Tournament) {
        if (!std::exchange(_knowsTournament, true)) own = PointOf("TipsRushAboutButton");
    } else if (dialogs.back()->Type() == DialogType::LevelStart) {
        PlanLevel();
        own = NextErrand();
    }
    return own ? own : plain;
}

}  // namespace lake
