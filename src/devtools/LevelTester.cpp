/*
 * Paces automatic play and gathers its results. StartAB or StartFinal sets the mode and hands over
 * to Start, which blocks input, sets the speed and takes the board's level. Update then asks the
 * board for one move whenever the delay runs out. The board reports finished runs through
 * AddResult and asks for a summary through ShowResultForLevel, while Stop gives input, time scale
 * and music back.
 */
#include "devtools/LevelTester.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "devtools/TestSpeed.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/services/Services.h"

namespace lake {

namespace {

constexpr float kMoveInterval = 1.2f;

struct Totals {
    int wins = 0;
    int losses = 0;
    int cardsLeft = 0;
    int cardsLeftInLosses = 0;
    int comboCards = 0;

    // A positive sum means at least one result was counted, so the division is never by zero. A
    // sum of 5 over 2 runs gives 2.5.
    [[nodiscard]] double PerRun(int sum) const { return sum > 0 ? static_cast<double>(sum) / (wins + losses) : 0; }
};

Totals TotalsOf(const std::vector<TestResult>& results, int levelId) {
    Totals totals;
    for (const TestResult& result : results) {
        // The list holds results of several levels, so those of other levels are skipped.
        if (result.m_levelId != levelId) continue;
        ++(result.m_wasWin ? totals.wins : totals.losses);
        totals.cardsLeft += result.m_cardsLeftCount;
        if (!result.m_wasWin) totals.cardsLeftInLosses += result.m_cardsLeftCount;
        totals.comboCards += result._countAddedCardsFromComboBar;
    }
    return totals;
}

}  // namespace

std::string TestInfoText(const std::vector<TestResult>& results, int levelId, int testCount) {
    const Totals totals = TotalsOf(results, levelId);
    return fmt::format(
        "TEST COUNT [<color=#FF8069><b>{}</b></color>]\n"
        "WIN [<color=#FF8069><b>{}</b></color>]\n"
        "LOSE [<color=#FF8069><b>{}</b></color>]\n"
        "LEFT CARD [<color=#FF8069><b>{:.1f}</b></color>]\n"
        "COMBO BAR [<color=#FF8069><b>{:.1f}</b></color>]",
        testCount, totals.wins, totals.losses, totals.PerRun(totals.losses > 0 ? totals.cardsLeft : 0),
        totals.PerRun(totals.comboCards));
}

std::string TestResultLine(const std::vector<TestResult>& results, int levelId) {
    const Totals totals = TotalsOf(results, levelId);
    return fmt::format(
        "[CURRENT RESULTS] LEVEL ID [{}] WIN COUNT [{}] LOSE COUNT [{}] LEFT CARD [{:.1f} COMBO BAR {:.1f}]", levelId,
        totals.wins, totals.losses, totals.PerRun(totals.cardsLeftInLosses), totals.PerRun(totals.comboCards));
}

LevelTester::LevelTester(GameBoard& gameBoard) : m_gameBoard(gameBoard) {}

void LevelTester::StartAB(int testCount, float testSpeed) {
    _isFinal = false;
    NeedCountTest = testCount;
    CurrentTestCount = 0;
    // Results start afresh, but _log is kept, so later summaries are appended to those of earlier
    // tests on this tester.
    m_results.clear();
    m_gameBoard->CheatMode = false;
    // Must precede ShowTestInfo, which reads the CurrentLevelId set here.
    Start(testSpeed);
    m_gameBoard->ShowTestInfoHud();
    ShowTestInfo();
}

void LevelTester::StartFinal(float testSpeed) {
    _isFinal = true;
    CurrentTestCount = 1;
    Start(testSpeed);
}

void LevelTester::Start(float testSpeed) {
    MusicPlayer().StopMusic();
    SceneBoard()->SetLayersBlocked(true);
    SetTestSpeed(testSpeed);
    CurrentLevelId = m_gameBoard->CurrentLevelId();
    // A board that is still being dealt gets there by itself.
    if (m_gameBoard->IsInPlay()) m_gameBoard->SetGameBoardState(GameBoardState::LevelTest);
    // No wait is left, so the first Update makes a move at once.
    m_delay = 0;
    _isRuning = true;
}

void LevelTester::Stop() {
    SceneBoard()->SetLayersBlocked(false);
    Time::SetScale(1);
    _isRuning = false;
    if (m_gameBoard->IsInPlay()) m_gameBoard->SetGameBoardState(GameBoardState::Play);
    MusicPlayer().StartMusic();
}

void LevelTester::Update() {
    if (!_isRuning) return;
    m_delay -= Time::Delta();
    if (m_delay > 0) return;

    // Set before the move, so that a delay the move asks for extends the new interval instead of
    // being overwritten.
    m_delay = kMoveInterval;
    m_gameBoard->FindCarForLevelTest();
    // The move itself may have stopped the tester, so the flag is tested again to avoid a second
    // Stop.
    if (_isRuning && Input::KeyWentDown(Key::Escape)) Stop();
}

void LevelTester::SetDelay(float value) {
    // Can lengthen the wait but not shorten it: with 1.2 left, asking for 0.5 changes nothing and
    // asking for 3 gives 3.
    m_delay = std::max(m_delay, value);
}

void LevelTester::AddResult(bool wasWin, int cardLeftCount, int countAddedCardsFromComboBar) {
    m_results.push_back({CurrentLevelId, wasWin, cardLeftCount, countAddedCardsFromComboBar});
    ShowTestInfo();
}

void LevelTester::ShowTestInfo() const {
    m_gameBoard->SetValueForTestInfoLabel(TestInfoText(m_results, CurrentLevelId, CurrentTestCount));
}

void LevelTester::ShowResultForLevel() {
    _log.push_back(TestResultLine(m_results, CurrentLevelId));
    LogInfo(_log.back());
    // Passes the full list of lines so far, not just the new one.
    Engine::GetServices().dataFolder->WriteLines(kResultFile, _log);
}

}  // namespace lake
