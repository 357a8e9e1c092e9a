/*
 * Chooses the next tap of a simple player from the present state of the game, and can repeat that
 * until a goal is reached. `ChooseTap` hands the question to the part that fits what is on top:
 * tutorial, dialog, level or menu. An empty answer means wait, mostly because something is still
 * moving. `Step` makes the tap and lets a beat pass, and `PlayUntil` and `PlayToLevel` are loops
 * around it. The choice itself changes nothing, so other callers can ask for it and tap elsewhere.
 */
#include "drive/AutoPlayer.h"

#include <algorithm>
#include <initializer_list>
#include <tuple>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "drive/BoardState.h"
#include "drive/Driver.h"
#include "drive/GameState.h"
#include "drive/ScreenState.h"
#include "meta/building/BuildObject.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/building/BuildingQuestObject.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"

namespace lake {

namespace {

// In seconds of the game. It is also the unit in which `PlayUntil` counts its limit.
constexpr double kBeat = 0.25;
/// With every retry that it may take.
constexpr double kLongestLevel = 3600;
// Bounds the search in `LongestRun`, which copies the cards and branches at each level. Runs of
// six and longer rank alike.
constexpr int kLookAhead = 6;
/// Five more cards are worth their price with no more than this many left on the board.
constexpr int kCardsWorthBuyingFor = 3;

// --- Buttons ---

std::optional<Vec2> PointOfButton(const Node* node) {
    // A null node, a node without a button and a button that ignores taps all give no point, so
    // callers can pass on what the menu or board returns.
    const auto* button = node ? node->Get<Button>() : nullptr;
    return button && button->AnswersTaps() ? TapPointOf(*node) : std::nullopt;
}

/// The first of those names that a reachable button under `root` has.
std::optional<Vec2> FirstButton(const Node& root, std::initializer_list<std::string_view> names) {
    const std::vector<Button*> buttons = root.GetAllInChildren<Button>();
    // The order of the names outranks the order in the scene: a later name is tried only when no
    // button with an earlier one can be tapped.
    for (const std::string_view name : names) {
        for (const Button* button : buttons) {
            if (button->GetNode().Name != name) continue;
            if (const auto point = PointOfButton(&button->GetNode())) return point;
        }
    }
    return std::nullopt;
}

// --- Dialogs ---

Dialog* TopDialog() {
    const std::vector<Dialog*> dialogs = Dialogs().ActiveDialogs();
    return dialogs.empty() ? nullptr : dialogs.back();
}

// Tells a store opened for want of coins from one opened otherwise. With the start dialog still
// there, 150 coins and an entry of 200, the player takes a pack; with 200 coins it closes the
// store.
bool IsShortOfEntry() {
    const int entry = Economy().GetLaunchCost(Profile().StartLevelCoeff(), Profile().CurrentLevelId);
    return Dialogs().GetDialogByType(DialogType::LevelStart) && Profile().Coins() < entry;
}

bool WantsFiveCards() {
    // The first purchase is made regardless of its worth or the purse, until the profile has the
    // flag.
    if (!Profile().IsHaveFlag("was_used_buying_five_cards")) return true;
    const GameBoard& board = *LevelBoard();
    const int bet = Profile().StartLevelCoeff();
    const int level = Profile().CurrentLevelId;
    const int price = Economy().GetFiveCardCost(bet, level, board.CurrentBuy5CardsUseCount);
    // Keeps the next entry in hand: at a price of 300 and an entry of 200, it buys from 500 coins
    // up.
    return board.GetCountValidCard() <= kCardsWorthBuyingFor &&
           Profile().Coins() >= price + Economy().GetLaunchCost(bet, level);
}

std::optional<Vec2> ChooseInDialog(const Dialog& dialog) {
    // While it opens or closes, the dialog gets no tap.
    if (!dialog.IsFullShow() || dialog.OnClose()) return std::nullopt;
    const Node& root = dialog.GetNode();
    switch (dialog.Type()) {
        case DialogType::LevelStart:
            return FirstButton(root, {"ButtonPlay"});
        case DialogType::Lose:
            // The second name is the way out when the purchase is wanted but its button can't be
            // tapped.
            return FirstButton(root, {WantsFiveCards() ? "ButtonBuy" : "ButtonClose", "ButtonClose"});
        case DialogType::Store:
            return FirstButton(root, {IsShortOfEntry() ? "BuyButton" : "ButtonClose"});
        case DialogType::Reward:
            // A tournament's chest has no button, and takes a tap anywhere.
            return FirstButton(root, {"TakeButton"}).value_or(Vec2());
        case DialogType::Building:
            for (const BuildingQuestObject* row : root.GetAllInChildren<BuildingQuestObject>()) {
                const BuildObject& task = row->GetBuildObject();
                // Passes over tasks that are already active or cost more stars than the player
                // has. When none is left, the dialog is closed.
                if (task.IsActive || task.StarsToUnlock() > Profile().Stars()) continue;
                if (const auto point = PointOfButton(&row->GetButtonBuildObject())) return point;
            }
            return FirstButton(root, {"ButtonClose"});
        default:
            return FirstButton(root, {"ButtonContinue", "ButtonOk", "TakeCoinsButton", "GiveButton", "ButtonClose",
                                      "CloseButton", "ClodeButton", "PlayButton"});
    }
}

// --- The level ---

/// How many of `cards` can follow the open card, as far as their faces show.
int LongestRun(const Card& open, CardList cards, int depth) {
    std::erase(cards, &open);
    int longest = 0;
    for (const Ref<Card>& card : cards) {
        // At depth 0 this ends the recursion at once; higher up it stops the search when no longer
        // run can be found.
        if (longest == depth) break;
        if (!card->Opened || !PlaysOn(card->Name, open.Name)) continue;
        const auto covers = [&card](const Ref<Card>& other) {
            return other->GetNode().SiblingIndex() > card->GetNode().SiblingIndex() &&
                   other->IsIntersectedByCard(*card);
        };
        // A card is covered when another one left in the list intersects it and comes later among
        // the siblings.
        if (std::ranges::none_of(cards, covers)) {
            longest = std::max(longest, 1 + LongestRun(*card, cards, depth - 1));
        }
    }
    return longest;
}

const Card* ChooseCard(const GameBoard& board) {
    // A key that can open its lock goes before any other move.
    for (const Ref<Card>& key : board.GetCardsByType(CardTypes::Key, {.skipOverlap = true, .skipToBeUnlocked = true})) {
        if (board.IsMarkerAvailableToUnlock(*key)) return key.Get();
    }
    CardList moves = board.GetAvailableMoves(false);
    // These count as moves on a joker, but go only with each other.
    std::erase_if(moves,
                  [](const Ref<Card>& card) { return card->Type == CardTypes::Lock || card->Type == CardTypes::Key; });
    if (moves.empty()) return nullptr;
    // A bomb can't wait, and a joker keeps.
    const auto worth = [&board](const Ref<Card>& card) {
        // Compared from left to right: a bomb beats a long run, and an ordinary card with a run of
        // 1 beats a joker with a run of 5. The overlap matters only between equal runs.
        return std::tuple(card->Type == CardTypes::Bomb, !card->IsJoker(),
                          LongestRun(*card, board.AllCards(), kLookAhead), board.GetCardOverlap(*card).size());
    };
    return std::ranges::max(moves, {}, worth).Get();
}

bool IsBoardAtRest(const GameBoard& board) {
    const Deck& deck = board.GetDeck();
    if (!board.IsInPlay() || board.ActionMagnet || board.OnFlyRocket() || board.IsBeforeWin()) return false;
    // The null test must stay before the last line, which looks into the open card.
    if (!deck.OpenedDeckCard() || !deck.ChangeDeckCardCompleted() || deck.CheckFlyCard()) return false;
    const auto isBusy = [](const Ref<Card>& card) { return card->OnFlyAction || card->OnOpenAction; };
    return !isBusy(deck.OpenedDeckCard()) && std::ranges::none_of(board.AllCards(), isBusy);
}

std::optional<Vec2> ChooseInLevel() {
    const GameBoard& board = *LevelBoard();
    if (!IsBoardAtRest(board)) return std::nullopt;
    // Available rockets come first, then a card, then a draw. The button that ends the turn is
    // considered only with an empty deck.
    for (const Ref<CardLocker>& rocket : board.AllLockers()) {
        if (!rocket->Disabled && board.IsLockerAvailable(*rocket)) return rocket->GetNode().Position();
    }
    if (const Card* card = ChooseCard(board)) return TapPointOf(*card);
    return board.GetCountCardInDeck() > 0 ? DrawPoint() : PointOfButton(board.GetEndTurnButton());
}

}  // namespace

std::optional<Vec2> AutoPlayer::ChooseInTutorial() const {
    const TutorialDialog* tutorial = TutorialDialog::Playing();
    if (!tutorial || !tutorial->IsStepCompleted()) return std::nullopt;
    if (const auto skip = FirstButton(tutorial->GetNode(), {"SkipButton"}); skip && _options.skipsStory) return skip;
    // A step that takes a click anywhere gets the origin of the world; otherwise the tap goes
    // where the tutorial's hand points.
    return Tutorials()->CurrentStep()->NeedSkipByClick ? Vec2() : HandPoint();
}

std::optional<Vec2> AutoPlayer::ChooseInMenu() const {
    const MenuBoard& menu = *Menu();
    if (!menu.HudShown() || !menu.StayHud() || menu.NeedShowTutorialDialog()) return std::nullopt;
    const Node& root = menu.GetNode();
    const GeneratorCoins* generator = menu.GetGeneratorCoins();
    // Where the wanted button is out of reach, here and below, the home tab is tapped instead, and
    // a later step finds the button.
    if (generator && generator->IsCoinsGenerated()) return FirstButton(root, {"CoinsGeneratorIcon", "TabHome"});

    const BuildObjectManager& location = *Main().BuildObjectsManager;
    if (_options.builds && location.LocationComplete() && Profile().IsHaveAvailableLocation()) {
        return FirstButton(root, {"ButtonUnlockNextLocation", "TabHome"});
    }
    // Stars are spent before the next level is played. The build button leads to the dialog whose
    // tasks `ChooseInDialog` picks from.
    const bool builds = _options.builds && location.CountAffordableQuests() > 0;
    const auto point = PointOfButton(builds ? menu.GetStartBuildButton() : menu.GetOpenStartLevelButton());
    return point ? point : FirstButton(root, {"TabHome"});
}

std::optional<Vec2> AutoPlayer::ChooseTap() const {
    if (ScreenName() == "loading") return std::nullopt;
    // A tutorial is looked for among the open dialogs, not just on top, and its wishes go before
    // theirs.
    if (Dialogs().GetDialogByType(DialogType::Tutorial)) return ChooseInTutorial();
    if (const Dialog* dialog = TopDialog()) return ChooseInDialog(*dialog);
    return IsInLevel() ? ChooseInLevel() : ChooseInMenu();
}

bool AutoPlayer::Step() {
    const std::optional<Vec2> point = ChooseTap();
    // Noted before the tap, which may close the store. More coins after the beat then mean that a
    // pack was taken.
    const bool isShopping = TopDialog() && TopDialog()->Type() == DialogType::Store;
    const int coins = Profile().Coins();
    if (point) _driver.Tap(*point);
    _driver.Wait(kBeat);
    if (isShopping && Profile().Coins() > coins) ++_packsTaken;
    return point.has_value();
}

bool AutoPlayer::PlayUntil(const std::function<bool()>& condition, double seconds) {
    // At 0.25 seconds a step, a limit of 3600 allows 14400 steps. The condition is tested first,
    // so one that already holds costs no tap, and it gets a last test after the final step.
    for (auto steps = static_cast<int>(seconds / kBeat); !condition(); --steps) {
        if (steps <= 0) return false;
        Step();
    }
    return true;
}

bool AutoPlayer::PlayToLevel(int level) {
    while (Profile().CurrentLevelId < level) {
        const int present = Profile().CurrentLevelId;
        // The limit starts anew for each level, so a long way to the goal doesn't count as being
        // stuck.
        if (!PlayUntil([present] { return Profile().CurrentLevelId > present; }, kLongestLevel)) return false;
    }
    return PlayUntil([] { return ScreenName() == "menu"; }, kLongestLevel);
}

}  // namespace lake
