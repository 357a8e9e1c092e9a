#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "live/tournament/TournamentData.h"
#include "platform/base/Object.h"
#include "platform/services/Http.h"

namespace lake {

class TournamentController;

/// One tournament that the player is in or may join. It counts its time down, sends the player's score and keeps the
/// leaderboard. It owns its requests, so the replies for one that has been removed go nowhere.
class Tournament final : public Object {
public:
    Tournament(TournamentController& controller, std::shared_ptr<TournamentData> data);

    /// Asks the server for whatever is lacking.
    void Init();
    /// At 0 it asks for the final leaderboard, and again after a pause for as long as that fails.
    void UpdateTournamentTime(double deltaTime);

    void AddScores(int scoresDelta);
    /// Sends the score that the server has not confirmed, unless some is on its way.
    void TrySendLocalDataToServer();
    /// Asks for the names and regions of the leaderboard's players.
    void TryGetUsersInfo();
    /// Sorts and numbers the leaderboard, refreshes the menu's buttons and saves.
    void SortingPlayerData();

    [[nodiscard]] const std::shared_ptr<TournamentData>& GetTournamentData() const { return _data; }
    [[nodiscard]] TournamentType GetType() const { return _data->_type; }
    [[nodiscard]] bool IsFinished() const { return _data->_tournamentFinished; }
    /// It still takes score.
    [[nodiscard]] bool IsRunning() const { return !IsFinished() && GetTournamentTimeLeft() > 0; }
    [[nodiscard]] double GetTournamentTimeLeft() const { return _data->_tournamentTimeLeft; }
    [[nodiscard]] int WholeSecondsLeft() const;
    /// The player's own entry.
    [[nodiscard]] const TournamentPlayerData& GetMainTournamentData() const { return _data->_playerData; }
    [[nodiscard]] const std::vector<TournamentPlayerData>& GetAllPlayersTournamentData() const {
        return _data->_allPlayersTournamentData;
    }
    [[nodiscard]] const std::vector<InternetUserData>& GetPlayersInfo() const { return _data->_allPlayersInfo; }
    /// Null when it is not known.
    [[nodiscard]] const InternetUserData* GetPlayerInfoByUid(std::string_view uid) const;
    [[nodiscard]] bool IsOwnEntry(const TournamentPlayerData& entry) const;

private:
    [[nodiscard]] FormFields ResultsQuery() const;
    void AskRunningResults();
    void OnRunningResults(const std::string& reply);
    void AskFinalResults();
    void OnFinalResults(const std::string& reply);
    void OnFinalResultsFailed();
    void OnScoreReply(const std::string& reply);

    /// An empty list leaves the old leaderboard in place.
    void SetLeaderboard(std::vector<TournamentPlayerData> entries);
    /// Cuts a sorted leaderboard down to its best rows and the player's own.
    void KeepBestRows();
    /// Drops the profiles of the players who have no row. The player's own stays whatever the rows: a saved record
    /// whose identity can't be read finds it there.
    void KeepProfilesOfRows();
    /// The player's row of the leaderboard, or null.
    [[nodiscard]] TournamentPlayerData* FindOwnRow() const;
    /// Makes a row that came from the server the player's entry, keeping the score that is pending.
    void AdoptOwnRow(TournamentPlayerData& row);
    void CarryPendingScoreInto(TournamentPlayerData& row) const;
    TournamentPlayerData& GiveLastRowToPlayer();
    /// Copies the player's entry into the leaderboard.
    void UpdateOwnRow();

    Ref<TournamentController> _tournamentController;
    std::shared_ptr<TournamentData> _data;
    /// The final leaderboard has been asked for.
    bool _waitForResponseFromServer = false;
    double _pauseBeforeAskingAgain = 0;
    /// The score of the request that is on its way; 0 when there is none.
    int _scoresInFlight = 0;
};

}  // namespace lake
