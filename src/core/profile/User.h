#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/profile/ItemViewType.h"
#include "core/profile/UserSaveData.h"
#include "platform/base/Callback.h"
#include "platform/scene/Component.h"

namespace lake {

class Dialog;
class Text;

/// How a player who lacks the coins is led to the store.
struct WayToStore {
    /// Hidden first.
    Dialog* dlg = nullptr;
    /// The store dialog, in place of the menu's store screen.
    bool needStoreDlg = false;
    float storeDlgDelay = 0;
};

/// The player's profile. Its operations request the save themselves unless they say otherwise; whoever writes a
/// public member or a record requests it.
class User final : public Component {
public:
    static constexpr int MaxCountLevelXml = 245;
    static constexpr int MaxCountLocation = 7;
    static constexpr int kMaxStartLevelCoeff = 3;

    // --- Flags ---

    [[nodiscard]] const std::vector<Flags>& GetFlags() const { return _flags; }
    /// Whatever its value.
    [[nodiscard]] bool IsHaveFlag(std::string_view flagName) const { return GetFlag(flagName) != nullptr; }
    /// Null when absent; good until the flags change.
    [[nodiscard]] const Flags* GetFlag(std::string_view flagName) const;
    void SetFlag(std::string_view flagName, std::string_view flagVal = kFlagTrue);
    void ClearFlag(std::string_view flagName);
    /// Appends the flag without looking for one of that name.
    void SetBuildingUnlocked(std::string_view buildingName);

    // --- Coins and stars ---

    /// Emitted by a change with `needUpdateLabel`: the menu shows the new count at once.
    Signal<> CoinsLabelOutdated;
    Signal<> StarsLabelOutdated;

    [[nodiscard]] int Coins() const { return _coins; }
    [[nodiscard]] int Stars() const { return _stars; }
    /// Leads to the store when the answer is no.
    bool IsHaveCoins(int coinsCount, const WayToStore& way);
    void IncCoinsCount(int delta, bool needUpdateLabel);
    void DecCoinsCount(int delta, std::string_view purchaseName, bool needUpdateLabel);
    void IncStarsCount(int delta, bool needUpdateLabel);
    void DecStarsCount(int delta, bool needUpdateLabel);
    /// A tenth of the level's launch cost at the plain stake, rounded up to whole tens.
    [[nodiscard]] int GetCountRewardForAds() const;
    void GiveRewardForShowInterstitial(std::string_view placement);

    // --- Boosters ---

    [[nodiscard]] bool IsBoosterUnlocked(ItemViewType type) const;
    [[nodiscard]] int GetItemCountByType(ItemViewType type) const;
    /// Adds `delta` to the stock. Requests no save.
    void SetItemCountByType(ItemViewType type, int delta);
    [[nodiscard]] double GetUnlimBoosterTime(ItemViewType type) const;
    /// Adds seconds of unlimited use. Requests no save.
    void SetUnlimBoosterTime(ItemViewType type, double time);

    // The start boosters and coins that went into a level that hasn't begun; the next load gives them back.
    [[nodiscard]] int GetUnusedCountBooster(ItemViewType type) const;
    void IncUnusedCountBooster(ItemViewType type, int delta);
    void DecUnusedCountBooster(ItemViewType type, int delta);
    void ClearUnusedCountBooster();
    [[nodiscard]] int CostPurchasedBoosters() const { return _costPurchasedBoosters; }
    void IncCostPurchasedBoosters(int delta);
    void DecCostPurchasedBoosters(int delta);
    void ClearCostPurchasedBoosters();

    // --- Levels ---

    /// The number that the player sees; it grows without limit.
    int CurrentLevelId = 1;
    /// The next new level file; see `GetLevelXml`.
    int CurrentLevelXml = 1;
    int CountLaunchGame = 0;
    int FreeLevelStart = 0;
    /// Seconds.
    double UnlimFreeLevelStart = 0;

    /// The bet, 1 to 3.
    [[nodiscard]] int StartLevelCoeff() const;
    /// Requests no save.
    void SetStartLevelCoeff(int coeff) { _startLevelCoeff = coeff; }
    void IncLevelId();
    /// After the last level file, draws one to replay.
    void IncLevelXml();
    /// The level file to play next.
    [[nodiscard]] int GetLevelXml() const;
    [[nodiscard]] bool NewLevelsAreOver() const { return _newLevelsAreOver; }
    [[nodiscard]] const std::vector<int>& RandomLevels() const { return _randomLevels; }
    /// The level files go on in order from `CurrentLevelXml`, and the replays drawn so far are forgotten. Requests
    /// no save.
    void ClearReplays();
    void IncCountLaunchGame();

    // --- Difficulty ---

    /// Wins in a row, or minus the losses in a row.
    [[nodiscard]] int CurrentCountGameResult() const { return _currentCountGameResult; }
    /// 0 is the base, -n the n-th easy row and +n the n-th hard one.
    [[nodiscard]] int DifficultyGame() const { return _difficultyGame; }
    void CalculateGameResult(bool win);
    /// Draws the number of moves after which the deck forces a playable card. `labelInfo` may be null.
    [[nodiscard]] int CountMoveToForceTrueCard(Text* labelInfo, bool forTest) const;
    [[nodiscard]] int DeltaCardForDeck(bool forTest) const;

    // --- Locations ---

    int CurrentLocationId = 1;

    [[nodiscard]] bool IsHaveAvailableLocation() const { return CurrentLocationId < MaxCountLocation; }
    [[nodiscard]] const std::string& LastBuildObject() const { return _lastBuildObject; }
    void SetLasBuildingObject(std::string buildingName);
    [[nodiscard]] const std::vector<std::string>& NewObjectsForBuild() const { return _newObjectsForBuild; }
    void AddNewObjectForBuild(const std::string& buildingName);
    void RemoveNewObjectForBuild(const std::string& buildingName);

    // --- Prompts and ads ---

    int LastLevelShowRateDialog = 0;
    int LastLevelShowMoreGamesDialog = 0;

    [[nodiscard]] int CountRequestsInterstitial() const { return _countRequestsInterstitial; }
    void IncrCountRequestsInterstitial();
    void ClearCountRequestsInterstitial();
    [[nodiscard]] bool CheckNeedShowInterstitial() const;

    // --- Options ---

    /// Not saved.
    int CardSetId = 1;
    int BackSetId = 1;

    [[nodiscard]] bool Music() const { return _music; }
    [[nodiscard]] bool Sound() const { return _sound; }
    [[nodiscard]] bool Vibration() const { return _vibration; }
    /// Also starts or stops the music.
    void EnableMusic(bool enable);
    void EnableSound(bool enable);
    void EnableVibration(bool enable);

    // --- The live features' records. Each stays at its address for the run; assign to replace one. ---

    [[nodiscard]] GeneratorCoinsInfo& GetGeneratorCoinsInfo() { return _generatorCoinsInfo; }
    [[nodiscard]] TipsRushInfo& GetTipsRushInfo() { return _tipsRushInfo; }
    [[nodiscard]] BattlePassInfo& GetBattlePassInfo() { return _battlePassInfo; }
    [[nodiscard]] SpecialOfferInfos& GetSpecialOfferInfos() { return _specialOfferInfos; }

    /// Replaces the record by that of a new event, and emits `TipsRushGenerated`.
    void GenerateTipsRushInfo();
    /// Replaces the record by that of a new season, gives its opening grant, and emits `BattlePassGenerated`.
    void GenerateBattlePassInfo();
    /// The models rebuild their chains on these.
    Signal<> TipsRushGenerated;
    Signal<> BattlePassGenerated;

    // --- Timers ---

    /// An unlimited booster or the unlimited free starts have just run out.
    Signal<> UnlimTimeExpired;

    [[nodiscard]] double PlayTime() const { return _playTime; }
    [[nodiscard]] double TimeShortageOfCoins() const { return _timeShortageOfCoins; }
    /// Runs every clock by that many seconds. With `afterLoadGame` they were spent away, and the clocks of play
    /// stand still.
    void UpdateTime(double deltaTime, bool afterLoadGame);

    // --- Saving and reporting ---

    /// Takes the record over, gives back what an unstarted level held, and runs the timers by the time since.
    void Load(const UserSaveData& saveData);
    /// Without a time stamp.
    [[nodiscard]] UserSaveData ToSaveData() const;
    void SendCustomProperty() const;

private:
    struct Booster {
        int count = 0;
        int unusedCount = 0;
        double unlimTime = 0;
    };

    void OnFrame() override;

    [[nodiscard]] Booster& BoosterOf(ItemViewType type) { return _boosters.at(static_cast<std::size_t>(type)); }
    [[nodiscard]] const Booster& BoosterOf(ItemViewType type) const {
        return _boosters.at(static_cast<std::size_t>(type));
    }
    [[nodiscard]] bool IsShortageOfCoins() const;
    [[nodiscard]] int EffectiveDifficulty(bool forTest) const;
    void ClampDifficulty();
    void DrawReplayLevel();
    void UpdateUnlimBoosterTime(double deltaTime);
    void UpdateTimeForIcons(double deltaTime);
    void UpdateTimeForGeneratorCoins(double deltaTime);
    void UpdateTimeForTipsRush(double deltaTime);
    void UpdateTimeForBattlePass(double deltaTime);
    static void UpdateUpdateTimeForTournamentController(double deltaTime);
    void UpdatePlayTime(double deltaTime);
    void UpdateTimeShortageOfCoins(double deltaTime);
    void UpdateTimeForOffers(double deltaTime, bool afterLoadGame);

    std::vector<Flags> _flags;
    int _coins = 1000;
    int _stars = 0;
    std::array<Booster, kItemViewTypeNames.size()> _boosters{};
    int _costPurchasedBoosters = 0;
    int _startLevelCoeff = 1;
    bool _newLevelsAreOver = false;
    std::vector<int> _randomLevels;
    int _currentCountGameResult = 0;
    int _difficultyGame = 0;
    std::string _lastBuildObject;
    std::vector<std::string> _newObjectsForBuild;
    int _countRequestsInterstitial = 0;
    bool _music = true;
    bool _sound = true;
    bool _vibration = true;
    GeneratorCoinsInfo _generatorCoinsInfo;
    TipsRushInfo _tipsRushInfo;
    BattlePassInfo _battlePassInfo;
    SpecialOfferInfos _specialOfferInfos;
    double _playTime = 0;
    double _timeShortageOfCoins = 0;
};

}  // namespace lake
