#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/GameOptions.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/GameSettings.h"
#include "platform/base/Math.h"
#include "platform/scene/Component.h"

namespace lake {

class AdsManager;
class BaseBoard;
class BuildObjectManager;
class BuildTester;
class DialogsController;
class GameResources;
class GameTextManager;
class LocalNotificationsController;
class MusicManager;
class RemoteController;
class SceneController;
class SoundManager;
class StoreOfferData;
class TournamentController;
class TutorialController;
class TutorialDialogEditorInfo;
class User;

/// The root of the game, which outlives every scene. It starts the services and hands them out, loads and saves the
/// profile, and passes the time spent away on to the timers. `core/Game.h` has the short forms.
class MainController final : public Component {
public:
    MainController();
    ~MainController() override;

    static MainController& Instance();
    [[nodiscard]] static bool Exists();

    /// Starts the services and loads the saved records; once, right after the root is made.
    void Init(const GameOptions& options);

    // --- Services ---

    [[nodiscard]] User& GetUser() const { return *_user; }
    [[nodiscard]] DialogsController& GetDialogsController() const { return *_dialogsController; }
    [[nodiscard]] SceneController& GetSceneController() const { return *_sceneController; }
    [[nodiscard]] SoundManager& GetSoundManager() const { return *_soundManager; }
    [[nodiscard]] MusicManager& GetMusicManager() const { return *_musicManager; }
    [[nodiscard]] GameTextManager& GetGameTextManager() const { return *_gameTextManager; }
    [[nodiscard]] AdsManager& GetAdsManager() const { return *_adsManager; }
    [[nodiscard]] GameResources& GetGameResources() const { return *_gameResources; }
    [[nodiscard]] RemoteController& GetRemoteController() const { return *_remoteController; }
    [[nodiscard]] const Ref<TutorialController>& GetTutorialController() const { return _tutorialController; }
    [[nodiscard]] const Ref<TournamentController>& GetTournamentController() const { return _tournamentController; }
    [[nodiscard]] BuildTester& GetBuildTester() const { return *_buildTester; }

    // --- Data ---

    [[nodiscard]] GameSettings& GetGameSettings() { return _gameSettings; }
    [[nodiscard]] BuildSettings& GetBuildSettings() { return _buildSettings; }
    [[nodiscard]] StoreOfferData& GetStoreOfferData() const { return *_storeOfferData; }
    [[nodiscard]] TutorialDialogEditorInfo& TutorialDlgData() const { return *_tutorialDialogData; }

    // --- The scene ---

    /// Empty until the scene "Game" is up.
    Ref<BaseBoard> Board;
    /// Of the location on screen.
    Ref<BuildObjectManager> BuildObjectsManager;
    /// How far the top of a HUD moves down to clear a notch: 0 to 50.
    [[nodiscard]] float SafeAreaHudShift() const { return _safeAreaHudShift; }

    // --- Saving ---

    /// With `delay` the profile is written once at the root's next frame; without, now. Before the scene "Game" is up
    /// nothing is written, and either waits for the first frame after it.
    void Save(bool delay);
    /// Seconds between the last save and this start.
    double DeltaTimeFromLastSave = 0;

    // --- What the running level has used up, for the analytics ---

    [[nodiscard]] const std::map<std::string, int>& SpendInLevelResources() const { return _spendInLevelResources; }
    void AddSpendInLevelResourcesForStat(const std::string& resName, int resCount);
    void ClearSpendInLevelResources() { _spendInLevelResources.clear(); }

    // --- Kept for the developer tools ---

    /// The next level takes `ForceLevelIdToLoad` in place of the profile's level file.
    bool NeedForceLoadLevel = false;
    int ForceLevelIdToLoad = -1;
    std::vector<std::string> CardNamesPull;
    std::vector<std::string> LastCadNammes;
    int LastLevelXmlId = 0;

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnFocusChanged(bool hasFocus) override;
    void OnDestroy() override;

    void InitAnalytics();
    void LoadProfile();
    void ApplyTimeAway();
    /// The wall-clock time up to which the profile's timers have been run.
    [[nodiscard]] std::int64_t TimersStamp() const;
    void UpdateAplaySafeArea();

    Ref<User> _user;
    Ref<DialogsController> _dialogsController;
    Ref<SceneController> _sceneController;
    Ref<SoundManager> _soundManager;
    Ref<MusicManager> _musicManager;
    Ref<GameTextManager> _gameTextManager;
    Ref<AdsManager> _adsManager;
    Ref<GameResources> _gameResources;
    Ref<TutorialController> _tutorialController;
    Ref<TournamentController> _tournamentController;
    std::unique_ptr<RemoteController> _remoteController;
    std::unique_ptr<LocalNotificationsController> _localNotificationsController;
    std::shared_ptr<BuildTester> _buildTester;

    GameSettings _gameSettings;
    BuildSettings _buildSettings;
    std::shared_ptr<StoreOfferData> _storeOfferData;
    std::shared_ptr<TutorialDialogEditorInfo> _tutorialDialogData;

    bool _isFocus = true;
    bool _isNeedSave = false;
    std::int64_t _lostFocusTime = 0;
    /// Time away that the timers have not been given yet.
    std::int64_t _millisecondsAway = 0;
    int _updatesToHandleGetFocus = -1;
    Rect _safeArea;
    float _safeAreaHudShift = 0;
    std::map<std::string, int> _spendInLevelResources;
};

}  // namespace lake
