/*
 * Runs the root's life: OnCreate loads settings and data, Init starts the services and reads the
 * profile, OnFrame does the regular work, and OnDestroy saves and takes the scene down. Saving
 * shares one flag, _isNeedSave, which OnFrame later turns into a write. Time away is added up in
 * OnFocusChanged, waits out a short countdown in OnFrame and reaches the timers in ApplyTimeAway;
 * TimersStamp keeps a save made in between correct.
 */
#include "core/MainController.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "core/Game.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundManager.h"
#include "core/scenes/SceneController.h"
#include "core/services/AdsManager.h"
#include "core/services/AnalyticsRealization.h"
#include "core/services/LocalNotificationsController.h"
#include "core/services/RemoteController.h"
#include "core/settings/DataFile.h"
#include "devtools/BuildTester.h"
#include "live/tournament/TournamentController.h"
#include "meta/carousel/ScrollScreen.h"
#include "meta/generator/GeneratorCoins.h"
#include "meta/hub/MenuBoard.h"
#include "platform/Engine.h"
#include "platform/base/Log.h"
#include "platform/scene/Bindings.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Time.h"
#include "platform/scene/World.h"
#include "platform/services/Services.h"
#include "shop/StoreOfferData.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {
namespace {

constexpr float kMaxSafeAreaHudShift = 50;
constexpr int kFramesBeforeTimeAway = 2;

/// Reads as empty again once the root is destroyed.
Ref<MainController> instance;

WallTime Now() {
    return Engine::GetServices().clock->Now();
}

}  // namespace

MainController::MainController() = default;
MainController::~MainController() = default;

MainController& MainController::Instance() {
    // The root must exist here; where it may be gone, ask Exists() first.
    return *instance;
}

bool MainController::Exists() {
    return static_cast<bool>(instance);
}

// --- Start-up and shutdown ---

void MainController::Bind(Bindings& bindings) {
    bindings.Own(_user);
    bindings.Own(_dialogsController);
    bindings.Own(_gameTextManager);
    bindings.Own(_gameResources);
    bindings.Own(_adsManager);
    bindings.Own(_tutorialController);
    bindings.Own(_tournamentController);
    bindings.Link("sceneController", _sceneController);
    bindings.Link("soundManager", _soundManager);
    bindings.Link("musicManager", _musicManager);
}

void MainController::OnCreate() {
    // Only the first root is taken; another one made while it lives doesn't replace it.
    if (!instance) instance = this;
    Time::SetScale(1);
    _buildSettings = BuildSettings::Load();
    _gameSettings = GameSettings::Load();
    _gameSettings.GameWidth = static_cast<int>(Screen::Size().x);
    _gameSettings.GameHeight = static_cast<int>(Screen::Size().y);
    _tutorialDialogData = std::make_shared<TutorialDialogEditorInfo>(LoadDataFile(TutorialDialogEditorInfo::kPath));
    _storeOfferData = std::make_shared<StoreOfferData>();
    _storeOfferData->Init();
}

void MainController::Init(const GameOptions& options) {
    if (!options.serverUrl.empty()) _buildSettings.ServerUrl = options.serverUrl;
    const std::string& deviceLanguage = Engine::GetServices().device.language;
    _gameTextManager->ForceSwitchLanguage(LanguageOfCode(options.language.empty() ? deviceLanguage : options.language));

    _buildTester = std::make_shared<BuildTester>();
    _remoteController = std::make_unique<RemoteController>();
    _adsManager->Init();
    InitAnalytics();
    _tournamentController->Load();
    LoadProfile();
    Engine::Get().TimeSkipped.Add(*this, [this](double seconds) { _user->UpdateTime(seconds, true); });
    _localNotificationsController = std::make_unique<LocalNotificationsController>();
}

void MainController::InitAnalytics() {
    // The alternate edition sends nothing; the facade refuses there.
    AnalyticsRealization::Init();
}

void MainController::OnDestroy() {
    // With no board up this writes nothing, since Save then only raises its flag.
    Save(false);
    // The scene goes while the services that it leans on can still be reached.
    for (Node* node : World::Get().SceneRoot().Children()) node->DestroyImmediately();
}

// --- The frame ---

void MainController::OnFrame() {
    // This stands above the focus check, so the coin generator is updated even in frames without
    // focus.
    if (Menu() && Menu()->GetGeneratorCoins()) Menu()->GetGeneratorCoins()->Update();
    if (!_isFocus) return;
    // The countdown starts at 2, drops to 1 in the first focused frame and reaches 0 in the
    // second, where the time is applied. At 0 or -1 it rests.
    if (_updatesToHandleGetFocus > 0 && --_updatesToHandleGetFocus == 0) ApplyTimeAway();
    _tournamentController->OnUpdate();
    UpdateAplaySafeArea();
    if (_isNeedSave) Save(false);
}

void MainController::UpdateAplaySafeArea() {
    if (!Board || Screen::SafeArea() == _safeArea) return;
    _safeArea = Screen::SafeArea();
    // Half the height lost to the safe area, capped at 50: a screen of 2400 with a safe height of
    // 2340 gives 30, and one of 2200 would give 100 but gets 50.
    _safeAreaHudShift = std::min(std::abs(_safeArea.Size().y - Screen::Size().y) * 0.5f, kMaxSafeAreaHudShift);
    LogInfo(fmt::format("[SAFE_AREA] SafeAreaHudShift {}", _safeAreaHudShift));
    Carousel()->AplaySafeArea();
}

// --- Time away ---

void MainController::OnFocusChanged(bool hasFocus) {
    // Before the scene "Game" is up the focus isn't followed at all: no time is taken, and none is given back.
    if (!Board) return;
    _localNotificationsController->OnFocus(hasFocus);
    _tournamentController->OnFocus(hasFocus);
    // The new state is stored and the old one compared, so a repeated report stops here and the
    // same gap isn't counted twice.
    if (hasFocus == std::exchange(_isFocus, hasFocus)) return;

    if (hasFocus) {
        const WallTime away = Now() - _lostFocusTime;
        // A clock set back while away gives a negative gap, which counts as one second. The sum is
        // added to, because an earlier gap may still be waiting.
        _millisecondsAway += away < 0 ? kWallSecond : away;
        _updatesToHandleGetFocus = kFramesBeforeTimeAway;
    } else {
        _lostFocusTime = Now();
        // Stops a countdown that is still running; its time stays in _millisecondsAway for the
        // next return.
        _updatesToHandleGetFocus = -1;
        Save(false);
    }
}

void MainController::ApplyTimeAway() {
    // The sum is set to zero as it is read, so no gap is handed out twice.
    _user->UpdateTime(static_cast<double>(std::exchange(_millisecondsAway, 0)) / kWallSecond, true);
}

std::int64_t MainController::TimersStamp() const {
    // If it is now second 100 and 30 seconds away are still to be applied, the timers have only
    // run up to second 70, and that is the stamp.
    return (_isFocus ? Now() : _lostFocusTime) - _millisecondsAway;
}

// --- The saved profile ---

void MainController::Save(bool delay) {
    // What is asked for before the board exists waits for it: the loader asks for one whenever it mends the record.
    _isNeedSave = delay || !Board;
    // A direct save with the board up has just cleared the flag, so it also settles a delayed one.
    if (_isNeedSave) return;

    _tournamentController->Save();
    UserSaveData saveData = _user->ToSaveData();
    saveData.timeStamp = TimersStamp();
    Engine::GetServices().store->Set(UserSaveData::kStoreKey, saveData.ToJson());
}

void MainController::LoadProfile() {
    Services& services = Engine::GetServices();
    Utility::LogMessage(this, "Save path = " + services.dataFolder->Path() + "/profile.txt");
    const std::string text = services.store->Get(UserSaveData::kStoreKey).value_or("");
    // With nothing stored, the user keeps the state it started with.
    if (text.empty()) return;

    std::string error;
    if (const std::optional<UserSaveData> saveData = UserSaveData::FromJson(text, error)) {
        _user->Load(*saveData);
        return;
    }
    // The unreadable text is copied under a key of its own, because the next save overwrites the
    // usual one.
    services.store->Set(UserSaveData::kBrokenStoreKey, text);
    AnalyticsRealization::CustomEvent("playerprefs_xml_exception");
    LogError("playerprefs xml broken!!! " + error);
}

void MainController::AddSpendInLevelResourcesForStat(const std::string& resName, int resCount) {
    if (resCount == 0) return;
    Utility::myassert(resCount > 0);
    // A name not seen before starts at 0, so adding 2 and then 3 gives 5.
    _spendInLevelResources[resName] += resCount;
}

}  // namespace lake
