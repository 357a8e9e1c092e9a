#include "live/tournament/Tournament.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <string_view>
#include <unordered_set>
#include <utility>

#include <fmt/format.h>

#include "core/util/Utility.h"
#include "live/tournament/ServerReplies.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/WebClient.h"

namespace lake {
namespace {

/// The countdown may differ this much from the server's before it is corrected.
constexpr double kTimeTolerance = 5;
constexpr double kPauseAfterFailure = 15;
/// Rows beyond these are dropped, whatever the server sends: the leaderboard is read, saved and shown whole. The
/// player's own row is always among them.
constexpr std::size_t kMaxLeaderboardRows = 100;
/// Of a wrong reply, this much goes into the log.
constexpr std::size_t kLoggedReplyLength = 200;

/// Best first. Stable, so that equal scores stay in the server's order and every player sees the same places.
void SortByScore(std::vector<TournamentPlayerData>& rows) {
    std::ranges::stable_sort(rows, std::greater(), &TournamentPlayerData::scores);
}

}  // namespace

Tournament::Tournament(TournamentController& controller, std::shared_ptr<TournamentData> data)
    : _tournamentController(controller), _data(std::move(data)) {
    SortByScore(_data->_allPlayersTournamentData);
    KeepBestRows();
    KeepProfilesOfRows();
}

void Tournament::Init() {
    const TournamentPlayerData& own = _data->_playerData;
    const bool hasConfirmedScore = own.scores > own.scoresLocalDeltaCount;
    if (!GetAllPlayersTournamentData().empty() || (IsRunning() && hasConfirmedScore)) {
        AskRunningResults();
    } else if (!IsRunning()) {
        AskFinalResults();
    }
}

void Tournament::UpdateTournamentTime(double deltaTime) {
    if (_waitForResponseFromServer || IsFinished()) return;
    _data->_tournamentTimeLeft = std::max(_data->_tournamentTimeLeft - deltaTime, 0.0);
    _pauseBeforeAskingAgain -= deltaTime;
    if (!IsRunning() && _pauseBeforeAskingAgain <= 0) AskFinalResults();
}

int Tournament::WholeSecondsLeft() const {
    return static_cast<int>(std::clamp<double>(GetTournamentTimeLeft(), 0, INT_MAX));
}

// --- The player's score ---

void Tournament::AddScores(int scoresDelta) {
    TournamentPlayerData& own = _data->_playerData;
    own.scores = Utility::SaturatingAdd(own.scores, scoresDelta);
    own.scoresLocalDeltaCount = Utility::SaturatingAdd(own.scoresLocalDeltaCount, scoresDelta);
    UpdateOwnRow();
    TrySendLocalDataToServer();
}

void Tournament::TrySendLocalDataToServer() {
    const int pending = _data->_playerData.scoresLocalDeltaCount;
    if (_scoresInFlight > 0 || pending <= 0 || IsFinished()) return;
    _scoresInFlight = pending;
    WebClient::Request("change_scores_count_in_tournament.php",
                       {{"uid", _tournamentController->GetUserUid()},
                        {"delta", std::to_string(pending)},
                        {"tournament_uid", _data->_tournamentUid}},
                       {*this, [this](const std::string& reply) { OnScoreReply(reply); }},
                       {*this, [this] { OnScoreReply(""); }});
}

void Tournament::OnScoreReply(const std::string& reply) {
    const int sent = std::exchange(_scoresInFlight, 0);
    const std::optional<int> applied = ReadAppliedScore(reply);
    if (!applied) {
        Utility::myassert(false, this, "Wrong delta from server" + reply.substr(0, kLoggedReplyLength));
        return;
    }
    // The reply can only tell of the score that was sent: more than that is all of it, and the score won while the
    // request was on its way stays to be sent.
    int& pending = _data->_playerData.scoresLocalDeltaCount;
    Utility::myassert(*applied <= std::min(sent, pending), this);
    pending = std::max(pending - std::min(*applied, sent), 0);
    if (!IsFinished()) UpdateOwnRow();
    // Were the game to stop before the leaderboard comes, it would send this score a second time.
    _tournamentController->Save();
    AskRunningResults();
}

// --- The leaderboard while the tournament runs ---

FormFields Tournament::ResultsQuery() const {
    return {{"player_uid", _tournamentController->GetUserUid()},
            {"tournament_uid", _data->_tournamentUid},
            {"tournament_name", std::string(NameOf(GetType()))}};
}

void Tournament::AskRunningResults() {
    if (IsFinished()) return;
    WebClient::Request("get_active_tournament_results.php", ResultsQuery(),
                       {*this, [this](const std::string& reply) { OnRunningResults(reply); }});
}

void Tournament::OnRunningResults(const std::string& reply) {
    if (IsFinished()) return;
    double& timeLeft = _data->_tournamentTimeLeft;
    if (reply.empty()) {
        timeLeft = 0;
        AskFinalResults();
        return;
    }

    std::optional<RunningResults> results = ReadRunningResults(reply);
    if (!results) return;
    if (results->tournamentUid != _data->_tournamentUid) {
        // Another tournament has begun. Without a time, though, this is only some page that holds a "|".
        if (results->timeLeft) timeLeft = 0;
        return;
    }
    const double serverTime = results->timeLeft.value_or(timeLeft);
    if (std::abs(serverTime - timeLeft) > kTimeTolerance) timeLeft = serverTime;

    const bool hasRows = !results->leaderboard.empty();
    SetLeaderboard(std::move(results->leaderboard));
    if (TournamentPlayerData* row = hasRows ? FindOwnRow() : nullptr) {
        CarryPendingScoreInto(*row);
        AdoptOwnRow(*row);
    }
    SortingPlayerData();
    TryGetUsersInfo();
}

void Tournament::CarryPendingScoreInto(TournamentPlayerData& row) const {
    const TournamentPlayerData& own = _data->_playerData;
    row.scores = Utility::SaturatingAdd(row.scores, own.scoresLocalDeltaCount - _scoresInFlight);
    // The row may or may not count the score that is on its way; the player's own total counts it once.
    if (_scoresInFlight > 0) row.scores = std::max(row.scores, own.scores);
}

// --- The final leaderboard ---

void Tournament::AskFinalResults() {
    if (IsFinished() || std::exchange(_waitForResponseFromServer, true)) return;
    FormFields query = ResultsQuery();
    query.emplace_back("was_member", GetAllPlayersTournamentData().empty() ? "False" : "True");
    WebClient::Request("get_finished_tournament_results.php", query,
                       {*this, [this](const std::string& reply) { OnFinalResults(reply); }},
                       {*this, [this] { OnFinalResultsFailed(); }});
}

void Tournament::OnFinalResultsFailed() {
    _waitForResponseFromServer = false;
    _pauseBeforeAskingAgain = kPauseAfterFailure;
}

void Tournament::OnFinalResults(const std::string& reply) {
    std::vector<TournamentPlayerData> entries;
    if (!reply.empty()) {
        entries = ReadLeaderboard(reply);
        const bool namesNobody = std::ranges::all_of(entries, &std::string::empty, &TournamentPlayerData::player_uid);
        if (namesNobody && _data->_playerData.scores > 0) return OnFinalResultsFailed();
    }

    _waitForResponseFromServer = false;
    _data->_tournamentFinished = true;
    if (reply.empty()) return _tournamentController->Save();

    SetLeaderboard(std::move(entries));
    // The player's own row counts even when no leaderboard had shown it yet: taking over the last row as well would
    // give the player two rows and the place of the one with no score.
    if (TournamentPlayerData* row = FindOwnRow()) {
        AdoptOwnRow(*row);
    } else if (_data->_playerData.player_uid.empty()) {
        _data->_playerData = GiveLastRowToPlayer();
    } else {
        // Left out of the final leaderboard, the player has no place in it, and the one it had while the tournament
        // ran wins no prize.
        _data->_playerData._number = TournamentPlayerData::kNoPlace;
    }
    SortingPlayerData();
    TryGetUsersInfo();
}

TournamentPlayerData& Tournament::GiveLastRowToPlayer() {
    std::vector<TournamentPlayerData>& rows = _data->_allPlayersTournamentData;
    if (rows.empty()) rows.push_back({._number = 1, .tournament_id = _data->_tournamentUid, .id = "1"});
    TournamentPlayerData& last = rows.back();
    last.player_uid = _tournamentController->GetUserUid();
    last.scores = 0;
    last.scoresLocalDeltaCount = 0;
    return last;
}

// --- Rows and places ---

void Tournament::SetLeaderboard(std::vector<TournamentPlayerData> entries) {
    if (entries.empty()) return;
    for (TournamentPlayerData& entry : entries) entry.tournament_id = _data->_tournamentUid;
    SortByScore(entries);
    _data->_allPlayersTournamentData = std::move(entries);
    KeepBestRows();
}

void Tournament::KeepBestRows() {
    std::vector<TournamentPlayerData>& rows = _data->_allPlayersTournamentData;
    if (rows.size() <= kMaxLeaderboardRows) return;
    const auto dropped = rows.begin() + kMaxLeaderboardRows;
    // As the server does it: a player below the best takes the last row.
    const auto own = std::ranges::find_if(dropped, rows.end(), [this](const auto& row) { return IsOwnEntry(row); });
    if (own != rows.end()) *std::prev(dropped) = std::move(*own);
    rows.erase(dropped, rows.end());
}

bool Tournament::IsOwnEntry(const TournamentPlayerData& entry) const {
    return entry.player_uid == _tournamentController->GetUserUid();
}

TournamentPlayerData* Tournament::FindOwnRow() const {
    for (TournamentPlayerData& row : _data->_allPlayersTournamentData) {
        if (IsOwnEntry(row)) return &row;
    }
    return nullptr;
}

void Tournament::AdoptOwnRow(TournamentPlayerData& row) {
    row.scoresLocalDeltaCount = _data->_playerData.scoresLocalDeltaCount;
    _data->_playerData = row;
}

void Tournament::UpdateOwnRow() {
    if (TournamentPlayerData* row = FindOwnRow()) {
        row->scores = _data->_playerData.scores;
        row->scoresLocalDeltaCount = _data->_playerData.scoresLocalDeltaCount;
    }
}

void Tournament::SortingPlayerData() {
    SortByScore(_data->_allPlayersTournamentData);
    int place = 1;
    for (TournamentPlayerData& row : _data->_allPlayersTournamentData) {
        const InternetUserData* profile = GetPlayerInfoByUid(row.player_uid);
        const bool isBanned = profile && profile->ban != 0 && !IsOwnEntry(row);
        row._number = isBanned ? TournamentPlayerData::kBannedPlace : place++;
    }
    if (const TournamentPlayerData* own = FindOwnRow()) _data->_playerData._number = own->_number;

    _tournamentController->UpdateTournamentButtons();
    _tournamentController->Save();
}

// --- Names and regions ---

void Tournament::TryGetUsersInfo() {
    std::vector<std::string_view> uids;
    for (const TournamentPlayerData& row : GetAllPlayersTournamentData()) {
        if (Utility::myassert(!row.player_uid.empty(), this)) uids.emplace_back(row.player_uid);
    }
    const auto onReply = [this](const std::string& reply) {
        if (reply.empty()) return;
        std::vector<InternetUserData> profiles = ReadProfiles(reply);
        if (profiles.empty()) return;
        _data->_allPlayersInfo = std::move(profiles);
        KeepProfilesOfRows();
        _tournamentController->Save();
    };
    WebClient::Request("get_users_info.php", {{"uids", fmt::to_string(fmt::join(uids, ","))}}, {*this, onReply});
}

void Tournament::KeepProfilesOfRows() {
    // Only the first profile of a player is ever read, so any further one goes as well.
    std::unordered_set<std::string_view> wanted{_tournamentController->GetUserUid()};
    for (const TournamentPlayerData& row : GetAllPlayersTournamentData()) wanted.insert(row.player_uid);
    std::vector<InternetUserData> kept;
    for (InternetUserData& profile : _data->_allPlayersInfo) {
        if (wanted.erase(profile.player_uid) > 0) kept.push_back(std::move(profile));
    }
    _data->_allPlayersInfo = std::move(kept);
}

const InternetUserData* Tournament::GetPlayerInfoByUid(std::string_view uid) const {
    const auto found = std::ranges::find(GetPlayersInfo(), uid, &InternetUserData::player_uid);
    return found == GetPlayersInfo().end() ? nullptr : &*found;
}

}  // namespace lake
