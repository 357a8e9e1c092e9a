/*
 * Holds the saved tournament records and the live tournaments, which share those records by
 * pointer, so that what a live one changes is what Save writes. Load fills both lists from the
 * store and has to run before Init, which saves whatever is in memory. A timer that Init starts,
 * or the return of focus, runs a refresh: the identity check, the level gate, then the pending
 * scores. An open gate asks the server for the active list, and the reply is merged before the
 * tournaments are started.
 */
#include "live/tournament/TournamentController.h"

#include <algorithm>
#include <string_view>

#include "core/Game.h"
#include "live/tournament/ServerReplies.h"
#include "live/tournament/WebClient.h"
#include "meta/hub/MenuBoard.h"
#include "platform/Engine.h"
#include "platform/base/Json.h"
#include "platform/scene/Time.h"
#include "platform/services/Services.h"

namespace lake {
namespace {

bool IsSameTournament(const TournamentData& one, const TournamentData& other) {
    return one._type == other._type && one._tournamentUid == other._tournamentUid;
}

/// Keeps the whole text of a record that couldn't all be read, so that a later game can still take what it holds: the
/// tournaments of kinds that this game doesn't know. A text of no record at all holds nothing to take, so it doesn't
/// replace a record kept aside before.
void KeepAside(Store& store, const std::string& text, bool isRecord) {
    const std::string_view key = TournamentControllerData::kBrokenStoreKey;
    if (!isRecord && ParseJson(store.Get(key).value_or("")).root.IsObject()) return;
    store.Set(key, text);
}

// Both conditions are needed: one with time left may still gain score, and one that ended with a
// score may have a prize to claim.
bool EndedWithoutScore(const std::shared_ptr<TournamentData>& data) {
    return data->_tournamentTimeLeft <= 0 && data->_playerData.scores <= 0;
}

}  // namespace

// --- The saved record ---

void TournamentController::Load() {
    Store& store = *Engine::GetServices().store;
    const std::string text = store.Get(TournamentControllerData::kStoreKey).value_or("");
    bool isWhole = true;
    std::optional<TournamentControllerData> loaded = TournamentControllerData::FromText(text, isWhole);
    const bool isFirstStart = text.empty();
    // The text is set aside before either Save below overwrites it. On a first start it is empty
    // and there is nothing to keep.
    if (!isWhole && !isFirstStart) KeepAside(store, text, loaded.has_value());
    if (!loaded) {
        Utility::myassert(isFirstStart, this, "The saved tournaments can't be read");
        Save();
        return;
    }
    _tournamentControllerData = std::move(*loaded);
    for (const auto& data : _tournamentControllerData._tournamentDatas) {
        _activeTournament.push_back(std::make_unique<Tournament>(*this, data));
    }
    // What is kept aside is not to be read again at the next start, nor to be kept aside again.
    if (!isWhole) Save();
}

void TournamentController::Save() const {
    Engine::GetServices().store->Set(TournamentControllerData::kStoreKey, _tournamentControllerData.ToText());
}

// --- Time ---

void TournamentController::Init() {
    // The same test goes over both lists, so a record and its live tournament leave together.
    std::erase_if(_tournamentControllerData._tournamentDatas, EndedWithoutScore);
    std::erase_if(_activeTournament, [](const auto& live) { return EndedWithoutScore(live->GetTournamentData()); });
    Save();
    _wasInit = true;
    _leftTimeToSendRequest = TimeToSendRequest;
}

void TournamentController::OnUpdate() {
    if (!_wasInit) return;
    _leftTimeToSendRequest -= Time::Delta();
    if (_leftTimeToSendRequest > 0) return;
    _leftTimeToSendRequest = TimeToSendRequest;
    UpdateTournamentsInfo();
}

void TournamentController::OnFocus(bool hasFocus) {
    if (hasFocus) UpdateTournamentsInfo();
}

void TournamentController::UpdateTournamentTime(double deltaTime) {
    for (const auto& tournament : _activeTournament) tournament->UpdateTournamentTime(deltaTime);
}

// --- The refresh ---

void TournamentController::UpdateTournamentsInfo() {
    CheckIdentity();
    CheckLevelGate();
    for (const auto& tournament : _activeTournament) tournament->TrySendLocalDataToServer();
}

void TournamentController::CheckLevelGate() {
    // Level 49 is closed and level 50 is open. While the gate is closed the records are emptied,
    // AddScores refuses score and this refresh doesn't ask for the active list.
    const bool isOpen = Profile().CurrentLevelId >= kFirstLevel;
    _tournamentControllerData._enabel = isOpen;
    if (!isOpen) _tournamentControllerData._tournamentDatas.clear();
    Save();
    if (isOpen) AskActiveList();
}

void TournamentController::AskActiveList() {
    // A failed request still starts the tournaments that are held already, so they don't wait for
    // the next refresh.
    WebClient::Request("get_active_tournaments.php", {},
                       {*this, [this](const std::string& reply) { OnActiveList(reply); }},
                       {*this, [this] { StartTournaments(); }});
}

void TournamentController::OnActiveList(const std::string& reply) {
    if (const std::optional<ActiveList> list = ReadActiveList(reply)) {
        // A list with an unknown type is dropped whole: nothing is merged and no tournament is
        // started. A reply that can't be read only skips the merge.
        if (list->hasUnknownType) return;
        MergeActiveList(list->tournaments);
    }
    StartTournaments();
}

void TournamentController::MergeActiveList(const std::vector<TournamentData>& loaded) {
    auto& saved = _tournamentControllerData._tournamentDatas;
    for (const auto& held : saved) {
        const auto isHeld = [&](const TournamentData& record) { return IsSameTournament(record, *held); };
        // One that the server no longer lists is ended, not erased, so its result can still be
        // fetched and its prize claimed.
        if (std::ranges::none_of(loaded, isHeld)) held->_tournamentTimeLeft = 0;
    }
    Save();

    for (const TournamentData& record : loaded) {
        // The next tournament of a type waits until the last one's prize has been claimed.
        const Tournament* live = GetTournamentByType(record._type);
        // With daily A held and only daily B listed, A's time has just become 0 and B is passed
        // over here; once RemoveTournament has erased A, its new request for the list can bring B
        // in.
        if (!live) {
            saved.push_back(std::make_shared<TournamentData>(record));
            _activeTournament.push_back(std::make_unique<Tournament>(*this, saved.back()));
        } else if (TournamentData& held = *live->GetTournamentData(); IsSameTournament(held, record)) {
            held._tournamentTimeLeft = record._tournamentTimeLeft;
            // The server's time wins over the local count, so one that had run out too early here
            // runs again.
            if (held._tournamentTimeLeft > 0) held._tournamentFinished = false;
        }
    }
}

void TournamentController::StartTournaments() {
    for (const auto& tournament : _activeTournament) tournament->Init();
    CreateMissingButtons();
}

// --- The live tournaments ---

Tournament* TournamentController::GetTournamentByType(TournamentType type) const {
    const auto found = std::ranges::find(_activeTournament, type, &Tournament::GetType);
    return found == _activeTournament.end() ? nullptr : found->get();
}

bool TournamentController::IsPlayerInTournament(TournamentType type) const {
    const Tournament* tournament = GetTournamentByType(type);
    return tournament && !tournament->GetAllPlayersTournamentData().empty();
}

bool TournamentController::AddScores(TournamentType type, int scores, bool needUpdateButton) {
    Tournament* tournament = GetTournamentByType(type);
    if (!_tournamentControllerData._enabel || !tournament || !tournament->IsRunning()) return false;

    TournamentButtonAbstract* button = GetTournamentButtonByType(type);
    // This comes before the sort, which refreshes the buttons and would otherwise move the place
    // at once.
    if (button && !needUpdateButton) button->EnableUpdate = false;
    tournament->AddScores(scores);
    tournament->SortingPlayerData();
    return true;
}

void TournamentController::RemoveTournament(const Ref<Tournament>& tournament) {
    if (const Tournament* leaving = tournament.Get()) {
        // The record goes first: it is reached through the live tournament, which the next line
        // destroys.
        std::erase(_tournamentControllerData._tournamentDatas, leaving->GetTournamentData());
        std::erase_if(_activeTournament, [leaving](const auto& live) { return live.get() == leaving; });
    }
    if (Menu()) Menu()->CheckNeedRemoveTournamentIcons();
    AskActiveList();
    Save();
}

}  // namespace lake
