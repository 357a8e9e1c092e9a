/*
 * Holds the part of the board that plays for the level tester. For each move it scores the
 * playable upper cards and clicks the best, or draws from the deck when none can be played. With
 * no move and an empty deck the run counts as lost. CheckNeedEndLevelTest then records the run,
 * picks the level to play next and restarts the board, or stops the tester after the last level
 * file.
 */
#include <algorithm>

#include "board/GameBoard.h"
#include "board/combo/ComboView.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "devtools/LevelTester.h"
#include "platform/base/Log.h"
#include "platform/resources/Resources.h"
#include "platform/scene/Node.h"
#include "platform/ui/Text.h"

namespace lake {

namespace {

// Matches are still counted at depth 0 but not followed, so a chain can reach six cards beyond the
// first.
constexpr int kChainDepth = 5;
constexpr float kLowestCardScore = 5;
constexpr float kSpecialCardScore = 1;
constexpr float kPauseBetweenRuns = 5;

/// The length of the chains of moves that the card opens. A card joins `ignoreCards` when it is counted.
int CalculateScoreByMoves(Card& card, const CardList& availableCards, CardList& ignoreCards, int depthLeft) {
    ignoreCards.emplace_back(card);
    const std::string value = SplitName(card.Name).front();
    CardList matches;
    for (const Ref<Card>& other : availableCards) {
        if (Utility::Contains(ignoreCards, other) || !MatchCardsName(value, SplitName(other->Name).front())) continue;
        // All direct matches are marked before any is followed, and the list is shared by the
        // whole recursion, so no card counts twice. If A matches B and B matches C, A scores 2.
        ignoreCards.push_back(other);
        matches.push_back(other);
    }
    int count = static_cast<int>(matches.size());
    if (depthLeft <= 0) return count;
    for (const Ref<Card>& match : matches) {
        count += CalculateScoreByMoves(*match, availableCards, ignoreCards, depthLeft - 1);
    }
    return count;
}

}  // namespace

bool GameBoard::IsLevelTesterRunning() const {
    // The tester may not exist yet, so the pointer is tested first. DelayLevelTester relies on
    // this check.
    return _levelTester && _levelTester->IsRuning();
}

void GameBoard::DelayLevelTester(float seconds) const {
    if (IsLevelTesterRunning()) _levelTester->SetDelay(seconds);
}

// --- A move ---

void GameBoard::FindCarForLevelTest() {
    const CardList upperCards = GetUpperCards();
    if (upperCards.empty()) {
        LogError("ERROR! WRONG UPPER CARDS COUNT");
        return _levelTester->Stop();
    }

    Card* best = nullptr;
    // Below any possible score, so a playable card that scores 0 is still chosen. On a tie the
    // earlier card stays.
    float bestScore = -1;
    for (const Ref<Card>& card : upperCards) {
        const bool isPlain = card->Type == CardTypes::Simple || card->Type == CardTypes::Double || card->IsColorCard();
        // Plain cards must fit the deck; other cards must have their marker available to unlock.
        if (!(isPlain ? IsCardCanFlyToDeck(*card) : IsMarkerAvailableToUnlock(*card))) continue;
        const float score = CalculateScore(*card, upperCards);
        if (score <= bestScore) continue;
        best = card.Get();
        bestScore = score;
    }

    if (best) return best->MakeClickOnCard();
    if (_deck->CardsCount() == 0) return CheckNeedEndLevelTest(false);
    _deck->ChangeDeckCard(kPlayersDraw);
}

float GameBoard::CalculateScore(Card& card, const CardList& upperCards) const {
    // A fresh list for each candidate, so that one card's chain does not shorten another's.
    CardList counted;
    const int count = CalculateScoreByMoves(card, upperCards, counted, kChainDepth) + CalculateScoreByDeep(card);
    return static_cast<float>(count) + (_sliderScreenEnabled ? CalculateScoreByHeight(card) : 0) +
           (card.Type == CardTypes::Simple ? 0 : kSpecialCardScore);
}

int GameBoard::CalculateScoreByDeep(const Card& card) const {
    return static_cast<int>(GetCardOverlap(card).size());
}

float GameBoard::CalculateScoreByHeight(const Card& card) const {
    const float belowTop = card.GetBottomPositionDummy().y - _topLimitYPosition;
    // Both differences run from the top limit, so their signs cancel. With limits 10 and -10, a
    // card at -5 gives 0.75 and scores 3.75; cards beyond the limits are clamped to 0 or 5.
    return kLowestCardScore * std::clamp(belowTop / (_bottomLimitYPosition - _topLimitYPosition), 0.f, 1.f);
}

// --- From run to run ---

void GameBoard::CheckNeedEndLevelTest(bool wasWin) {
    LevelTester& tester = *_levelTester;
    if (tester.IsFinal()) {
        // A lost run leaves the number alone, so the same level is played again.
        if (wasWin) ++tester.CurrentLevelId;
    } else {
        tester.AddResult(wasWin, static_cast<int>(_allCards.size()), _deck->CountAddedCardsFromComboBar());
        if (++tester.CurrentTestCount >= tester.NeedCountTest) {
            // Written before the level number moves on, since the result line is built for the
            // current level.
            tester.ShowResultForLevel();
            tester.CurrentTestCount = 0;
            ++tester.CurrentLevelId;
        }
    }

    const bool isPastLastLevel = !Resources::Has(LevelFilePath(tester.CurrentLevelId));
    // Steps back to the last level that has a file, so that the forced level can be loaded.
    if (isPastLastLevel) --tester.CurrentLevelId;
    Main().NeedForceLoadLevel = true;
    Main().ForceLevelIdToLoad = tester.CurrentLevelId;
    if (isPastLastLevel) {
        // Stopped before the normal restart, so the board goes back to ordinary play.
        tester.Stop();
        Utility::LogMessage(this, "TEST COMPLETED!!!");
        return RestartBoard(false, 0);
    }
    // Adds to the wait already set: after a loss found during a move, 1.2 + 5 gives 6.2 seconds.
    tester.AddDelay(kPauseBetweenRuns);
    RestartBoardForLevelTester();
}

void GameBoard::RestartBoardForLevelTester() {
    ClearBoard();
    ResetLevelState();
    _levelReward.LevelCollectedCoins = 0;
    // A bomb's sweep has given the layers back.
    SceneBoard()->SetLayersBlocked(true);
    CreateComboController();
    _comboView->Init(*_comboController, GetMaxRenderOrderOnField());
    if (!ParseLevelXml()) {
        // The tester stops first, so it makes no further moves on a board without a level.
        _levelTester->Stop();
        return AbandonUnreadableLevel();
    }
    BuildCardColumns();
    ShowLimitersAfterLoadBoard();
    BlockClickUi(false);
}

// --- The test HUD ---

void GameBoard::ShowTestInfoHud() {
    _testInfoHud->SetActive(true);
}

void GameBoard::SetValueForTestInfoLabel(const std::string& value) {
    _testInfoLabel->SetText(value);
}

}  // namespace lake
