/*
 * Wires a panel of two tabs to the profile, the board and the testers. Bind fills the node
 * references, and OnFirstFrame then attaches handlers, shows current values and opens the main
 * tab. Number fields write to the profile as soon as their text is acceptable, and toggles write
 * straight to flags of the board. Button actions check their input and the place they are used in
 * first; if refused, they return and leave the panel open.
 */
#include "devtools/CheaterDialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "core/Game.h"
#include "core/scenes/SceneController.h"
#include "devtools/BuildTester.h"
#include "devtools/LevelTester.h"
#include "devtools/NextMechanics.h"
#include "meta/building/BuildObjectManager.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace lake {

namespace {

/// None for text that is no whole number, or one below the least.
std::optional<int> NumberFrom(std::string_view text, int least) {
    const std::optional<int> number = Utility::ParseInt(text);
    // An empty optional compares less than any number, so failed parsing also ends in none.
    return number >= least ? number : std::nullopt;
}

void SetStars(int stars) {
    // The profile takes a change rather than a total, so the difference is passed: with 5 held,
    // typing 12 adds 7, and typing 2 adds -3.
    Profile().IncStarsCount(stars - Profile().Stars(), true);
}

void SetCoins(int coins) {
    Profile().IncCoinsCount(coins - Profile().Coins(), true);
}

void PassToLevel(int level) {
    User& user = Profile();
    // The same number again changes nothing. This matters because EditNumber reports one edit
    // through both Changed and EditEnded.
    if (std::exchange(user.CurrentLevelId, level) == level) return;
    // The file number stops at the last level file, while the level number itself may go beyond
    // it.
    user.CurrentLevelXml = std::min(level, User::MaxCountLevelXml);
    // A level that has a file of its own is dealt that file, not the last replay.
    if (level <= User::MaxCountLevelXml) user.ClearReplays();
}

/// Shows the value, and hands on every acceptable number that is typed over it.
void EditNumber(const Object& owner, InputField& field, int value, int least, void (*apply)(int)) {
    // Captured by value, since the handler outlives this call. Unacceptable text, such as an
    // emptied field, leaves the last applied value in force.
    const auto onText = [least, apply](const std::string& text) {
        if (const std::optional<int> number = NumberFrom(text, least)) apply(*number);
    };
    // The text is set before the handlers are added, so showing the value does not apply it.
    field.SetText(std::to_string(value));
    field.Changed.Add(owner, onText);
    field.EditEnded.Add(owner, onText);
}

void SwitchBoardFlag(const Object& owner, Toggle& toggle, bool GameBoard::*flag) {
    // The board is looked up when the toggle changes, not when the handler is added. The member
    // pointer lets one function serve every flag.
    toggle.Changed.Add(owner, [flag](bool isOn) { (*LevelBoard()).*flag = isOn; });
}

}  // namespace

void CheaterDialog::Bind(Bindings& bindings) {
    Dialog::Bind(bindings);
    // The quoted names are lookup keys: they must agree with the names the bindings hold, whatever
    // the members are called.
    bindings.Link("buttonMainTab", _buttonMainTab);
    bindings.Link("buttonTestTab", _buttonTestTab);
    bindings.Link("mainTab", _mainTab);
    bindings.Link("testTab", _testTab);
    bindings.Link("buttonClose", _buttonClose);
    bindings.Link("buttonLoadNextMechanics", _buttonLoadNextMechanics);
    bindings.Link("buttonClearBuildSave", _buttonClearBuildSave);
    bindings.Link("buttonWinLevel", _buttonWinLevel);
    bindings.Link("buttonLevelTester", _buttonLevelTester);
    bindings.Link("buttonFinalLevelTester", _buttonFinalLevelTester);
    bindings.Link("buttonBuildTester", _buttonBuildTester);
    bindings.Link("enableMagnet", _enableMagnet);
    bindings.Link("enableRocket", _enableRocket);
    bindings.Link("enableShield", _enableShield);
    bindings.Link("toggleCheatMode", _toggleCheatMode);
    bindings.Link("inputFieldStars", _inputFieldStars);
    bindings.Link("inputFieldCoins", _inputFieldCoins);
    bindings.Link("inputFieldPassToLevel", _inputFieldPassToLevel);
    bindings.Link("inputFieldCountLevelTest", _inputFieldCountLevelTest);
    bindings.Link("inputFieldSpeedLevelTest", _inputFieldSpeedLevelTest);
    bindings.Link("inputFieldSpeedFinalLevelTest", _inputFieldSpeedFinalLevelTest);
    bindings.Link("inputFieldSpeedBuildTest", _inputFieldSpeedBuildTest);
    bindings.Link("countWinLoseLabel", _countWinLoseLabel);
    bindings.Link("difficultyGameLabel", _difficultyGameLabel);
    bindings.Link("minMaxMove", _minMaxMove);
    bindings.Link("countCardInDeck", _countCardInDeck);
    bindings.Link("countCardInDeckAterDelta", _countCardInDeckAterDelta);
}

void CheaterDialog::OnFirstFrame() {
    InitButtons();
    InitProfileFields();
    InitToggles();
    ShowInformation();
    ShowTab(*_mainTab);
}

void CheaterDialog::InitButtons() {
    _buttonMainTab->OnClick(*this, [this] { ShowTab(*_mainTab); });
    _buttonTestTab->OnClick(*this, [this] { ShowTab(*_testTab); });
    _buttonClose->OnClick(*this, [this] { Close(); });
    _buttonClearBuildSave->OnClick(*this, [this] { OnClearBuildSave(); });
    _buttonWinLevel->OnClick(*this, [this] { OnWinLevel(); });
    _buttonLoadNextMechanics->OnClick(*this, [this] { OnLoadNextMechanics(); });
    _buttonLevelTester->OnClick(*this, [this] { OnLevelTester(); });
    _buttonFinalLevelTester->OnClick(*this, [this] { OnFinalLevelTester(); });
    _buttonBuildTester->OnClick(*this, [this] { OnBuildTester(); });
}

void CheaterDialog::InitProfileFields() {
    EditNumber(*this, *_inputFieldStars, Profile().Stars(), 0, SetStars);
    EditNumber(*this, *_inputFieldCoins, Profile().Coins(), 0, SetCoins);
    EditNumber(*this, *_inputFieldPassToLevel, Profile().CurrentLevelId, 1, PassToLevel);
}

void CheaterDialog::InitToggles() {
    // Set before the handler is attached, so that showing the flag does not write it back.
    _toggleCheatMode->SetOn(LevelBoard()->CheatMode);
    SwitchBoardFlag(*this, *_toggleCheatMode, &GameBoard::CheatMode);
    SwitchBoardFlag(*this, *_enableMagnet, &GameBoard::NeedMagnetOnStart);
    SwitchBoardFlag(*this, *_enableRocket, &GameBoard::NeedRocketOnStart);
    SwitchBoardFlag(*this, *_enableShield, &GameBoard::NeedShieldOnStart);
}

void CheaterDialog::ShowInformation() {
    const User& user = Profile();
    const int streak = user.CurrentCountGameResult();
    const char* streakName = streak > 0 ? "WIN" : "LOSE";
    // The sign of the streak picks the word: 3 gives "[WIN] count 3", -2 gives "[LOSE] count -2",
    // and 0 gives "[RESULT] count 0".
    _countWinLoseLabel->SetText(fmt::format("[{}] count {}", streak == 0 ? "RESULT" : streakName, streak));
    _difficultyGameLabel->SetText(fmt::format("Difficulty game {}", user.DifficultyGame()));
    // The label itself is passed in, and the returned value is not needed here.
    std::ignore = user.CountMoveToForceTrueCard(_minMaxMove.Get(), false);

    const int delta = user.DeltaCardForDeck(false);
    const int count = LevelBoard()->GetCountCardInDeck();
    // The board's count already includes the delta, so it is subtracted to get the count before.
    // With 30 cards and a delta of 4, the labels show 26 and then 30.
    _countCardInDeck->SetText(fmt::format("Count card in deck = {}", count - delta));
    _countCardInDeckAterDelta->SetText(fmt::format("After apply delta ({}) = {}", delta, count));
}

void CheaterDialog::ShowTab(const Node& tab) {
    // Compares node identity, so the tab passed in is switched on and the other one off.
    _mainTab->SetActive(_mainTab == &tab);
    _testTab->SetActive(_testTab == &tab);
}

void CheaterDialog::Close() {
    Hide({.delay = kCloseDelay});
}

// --- The main tab ---

void CheaterDialog::OnClearBuildSave() {
    // The save is cleared before the scene loads, so the reload starts from the cleared state.
    Main().BuildObjectsManager->ClearBuildingSave();
    Scenes().StartLoadScene("Game", true);
    Close();
}

void CheaterDialog::OnWinLevel() {
    if (!IsInLevel()) return;
    LevelBoard()->AddProgressForTipsRushIfNeed(false);
    LevelBoard()->StartWin();
    Close();
}

void CheaterDialog::OnLoadNextMechanics() {
    const std::optional<int> level = FindLevelWithNextMechanics();
    if (!level) return;
    // The forced level is set before either start below, so that it is in place when the level
    // loads. Within a level the board restarts; otherwise the menu starts the game mode.
    Main().ForceLevelIdToLoad = *level;
    Main().NeedForceLoadLevel = true;
    if (IsInLevel()) {
        LevelBoard()->RestartBoard(true, 0);
    } else {
        Menu()->StartGameMode(true);
        Menu()->SetBackFadeActive(true);
    }
    Close();
}

// --- The test tab. A tester blocks the board until it stops, so the panel must not give it back as it closes. ---

void CheaterDialog::OnLevelTester() {
    const std::optional<int> count = NumberFrom(_inputFieldCountLevelTest->GetText(), 1);
    // Speed may be fractional, such as 1.5, unlike the run count. Unreadable text becomes 0 and is
    // refused by the minimum of 1 below.
    const double speed = Utility::ParseNumber(_inputFieldSpeedLevelTest->GetText()).value_or(0);
    if (!count || speed < 1 || !IsInLevel()) return;
    LevelBoard()->GetLevelTester().StartAB(*count, static_cast<float>(speed));
    Hide(kHideKeepingBoardBlocked);
}

void CheaterDialog::OnFinalLevelTester() {
    const std::optional<int> speed = NumberFrom(_inputFieldSpeedFinalLevelTest->GetText(), 1);
    if (!speed || !IsInLevel()) return;
    LevelBoard()->GetLevelTester().StartFinal(static_cast<float>(*speed));
    Hide(kHideKeepingBoardBlocked);
}

void CheaterDialog::OnBuildTester() {
    const std::optional<int> speed = NumberFrom(_inputFieldSpeedBuildTest->GetText(), 1);
    // Unlike the level testers, which need a running level, this one starts from the menu.
    if (!speed || !Menu()->IsEnabled()) return;
    Main().GetBuildTester().Start(*speed);
    Hide(kHideKeepingBoardBlocked);
}

}  // namespace lake
