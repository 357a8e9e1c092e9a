#pragma once

#include <memory>
#include <string>
#include <vector>

#include "live/tournament/Tournament.h"
#include "live/tournament/TournamentButtonAbstract.h"
#include "live/tournament/TournamentRewardedData.h"
#include "platform/scene/Component.h"

namespace lake {

/// The tournament service, on the root. It keeps the saved record, the player's identity on the server and the live
/// tournaments, and refreshes them from time to time.
class TournamentController final : public Component {
public:
    static constexpr float TimeToSendRequest = 300;
    static constexpr int kFirstLevel = 50;
    static constexpr int kLastPrizePlace = 10;

    /// The switch of the whole feature.
    [[nodiscard]] static bool IsEnable() { return true; }

    // --- Life and refresh (TournamentController.cpp) ---

    /// Before the profile is loaded, whose timers count the tournaments down.
    void Load();
    void Save() const;
    /// Drops the tournaments that ended without a score, and starts the timed refresh.
    void Init();
    void OnUpdate();
    void OnFocus(bool hasFocus);
    void UpdateTournamentTime(double deltaTime);
    /// The refresh: the identity, the active tournaments and the pending scores.
    void UpdateTournamentsInfo();

    [[nodiscard]] const std::vector<std::unique_ptr<Tournament>>& ActiveTournament() const { return _activeTournament; }
    /// Null when there is none.
    [[nodiscard]] Tournament* GetTournamentByType(TournamentType type) const;
    /// Whether that tournament has a leaderboard.
    [[nodiscard]] bool IsPlayerInTournament(TournamentType type) const;
    /// False when no such tournament takes score. Without `needUpdateButton` the menu's button keeps its place until
    /// its `EnableUpdate` is set again.
    bool AddScores(TournamentType type, int scores, bool needUpdateButton);
    /// Destroys it and asks for the next one. One that is gone already is fine.
    void RemoveTournament(const Ref<Tournament>& tournament);

    // --- The player's identity (TournamentControllerIdentity.cpp) ---

    /// The uid and the name are empty until the player is registered.
    [[nodiscard]] const InternetUserData& GetUserData() const { return _tournamentControllerData.internetUserData; }
    [[nodiscard]] const std::string& GetUserUid() const { return GetUserData().player_uid; }
    [[nodiscard]] const std::string& GetUserName() const { return GetUserData().name; }
    /// The name changes once the server has taken it.
    void ChangeUserName(const std::string& name);
    [[nodiscard]] bool CheckWasShownChangeNameDialog() const;
    void WasShowChangeNameDialog();

    // --- Prizes (TournamentControllerRewards.cpp) ---

    /// Empty for a place without a prize.
    [[nodiscard]] static std::vector<TournamentRewardedData> GetTournamentRewardInfos(TournamentType tournamentType,
                                                                                      int place);
    /// Leaves the menu's coin label as it is.
    static void GiveReward(const std::vector<TournamentRewardedData>& tournamentRewardedDatas);

    // --- The menu's buttons (TournamentControllerButtons.cpp) ---

    /// The template paths for the tournaments that have no button yet.
    [[nodiscard]] std::vector<std::string> GetButtonsTemplateToCreate() const;
    void AddTournamentButton(Node& button);
    /// Null when there is none.
    [[nodiscard]] TournamentButtonAbstract* GetTournamentButtonByType(TournamentType type) const;
    void UpdateTournamentButtons() const;
    /// Those whose tournament is gone.
    [[nodiscard]] std::vector<Node*> GetButtonsToRemove() const;
    void RemoveTournamentButton(Node& button);
    void ClearButtonListForBuildTest() { _tournamentButtons.clear(); }

private:
    void CheckLevelGate();
    void AskActiveList();
    void OnActiveList(const std::string& reply);
    void MergeActiveList(const std::vector<TournamentData>& loaded);
    void StartTournaments();

    void CheckIdentity();
    void OnUidUnknown();
    void Register(const std::string& uid);
    void OnRegistered(const std::string& uid);

    void CreateMissingButtons() const;

    TournamentControllerData _tournamentControllerData;
    std::vector<std::unique_ptr<Tournament>> _activeTournament;
    std::vector<Ref<TournamentButtonAbstract>> _tournamentButtons;
    bool _wasInit = false;
    float _leftTimeToSendRequest = 0;
    bool _isRegistering = false;
};

}  // namespace lake
