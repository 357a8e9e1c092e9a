#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Object.h"

namespace lake {

class GameBoard;

/// One finished run of a level.
struct TestResult {
    int m_levelId = 0;
    bool m_wasWin = false;
    int m_cardsLeftCount = 0;
    int _countAddedCardsFromComboBar = 0;
};

/// The text of the test HUD, and the line of the result file, over the results of that level.
std::string TestInfoText(const std::vector<TestResult>& results, int levelId, int testCount);
std::string TestResultLine(const std::vector<TestResult>& results, int levelId);

/// Plays level after level by itself, to measure how hard they are. The board makes a new one at each normal start of
/// a level, and keeps it from one run to the next.
class LevelTester {
public:
    static constexpr std::string_view kResultFile = "LevelTestResult.txt";

    explicit LevelTester(GameBoard& gameBoard);

    /// Runs for each level, and how many of the present level's are over.
    int NeedCountTest = 0;
    int CurrentTestCount = 0;
    /// The number of the level file under test.
    int CurrentLevelId = 0;

    [[nodiscard]] bool IsRuning() const { return _isRuning; }
    [[nodiscard]] bool IsFinal() const { return _isFinal; }

    /// Plays each level that often, from the board's present one on, and writes a line of results for each.
    void StartAB(int testCount, float testSpeed);
    /// Plays each level until it is won.
    void StartFinal(float testSpeed);
    void Stop();
    void Update();

    /// The next move waits at least that long.
    void SetDelay(float value);
    void AddDelay(float delta) { m_delay += delta; }
    void AddResult(bool wasWin, int cardLeftCount, int countAddedCardsFromComboBar);
    void ShowResultForLevel();

private:
    void Start(float testSpeed);
    void ShowTestInfo() const;

    Ref<GameBoard> m_gameBoard;
    std::vector<TestResult> m_results;
    std::vector<std::string> _log;
    float m_delay = 0;
    bool _isRuning = false;
    bool _isFinal = false;
};

}  // namespace lake
