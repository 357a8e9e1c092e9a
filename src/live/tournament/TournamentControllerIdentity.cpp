/*
 * Gets the player a uid from the server and keeps it with the name and region in the saved record.
 * A player without a name is registered; one with a name has the uid checked, and if the server
 * doesn't know it, the tournaments are dropped and a new uid is asked for. One registration runs
 * at a time, guarded by a flag that both the reply and the failure clear.
 */
#include <utility>

#include "live/tournament/ServerReplies.h"
#include "live/tournament/TournamentController.h"
#include "live/tournament/WebClient.h"
#include "platform/base/Log.h"

namespace lake {
namespace {

/// The server answers with the player's uid: a new one when it doesn't know the one that it was sent.
void PostIdentity(const std::string& name, const std::string& uid, const Callback<const std::string&>& onUid,
                  const Callback<>& onError = {}) {
    WebClient::Request("create_uid.php", {{"name", name}, {"uid", uid}, {"region", CountryInfo::GetCountry()}}, onUid,
                       onError);
}

}  // namespace

void TournamentController::CheckIdentity() {
    if (GetUserName().empty()) return Register(GetUserUid());

    // The uid is copied when the question is asked, so a late answer about an old uid can be told
    // apart.
    const auto onReply = [this, askedUid = GetUserUid()](const std::string& reply) {
        // Refreshes overlap, so another's answer may have been acted on already.
        if (reply.empty() && askedUid == GetUserUid() && !_isRegistering) OnUidUnknown();
    };
    WebClient::Request("get_users_info.php", {{"uids", GetUserUid()}}, {*this, onReply});
}

void TournamentController::OnUidUnknown() {
    while (!_activeTournament.empty()) RemoveTournament(*_activeTournament.back());
    // The name is kept and sent along, so only the uid changes.
    Register("");
}

void TournamentController::Register(const std::string& uid) {
    if (std::exchange(_isRegistering, true)) return;
    PostIdentity(GetUserName(), uid, {*this, [this](const std::string& reply) { OnRegistered(reply); }},
                 {*this, [this] { _isRegistering = false; }});
}

void TournamentController::OnRegistered(const std::string& uid) {
    _isRegistering = false;
    // An invalid answer changes nothing but the flag, which leaves the next refresh free to try
    // again.
    if (!IsValidUid(uid)) return;

    LogInfo("<color=green>[Server]:</color> register user " + uid + ".");
    InternetUserData& user = _tournamentControllerData.internetUserData;
    user.player_uid = uid;
    // The first registration takes two rounds: the name is made from the uid, so 42 gives Player
    // 42, and a second request sends it. The flag has to be cleared by then, or Register would
    // drop that request.
    if (user.name.empty()) {
        user.name = InternetUserData::DefaultName(uid);
        user.region = CountryInfo::GetCountry();
        Register(uid);
    }
    Save();
}

void TournamentController::ChangeUserName(const std::string& name) {
    const auto onReply = [this, name](const std::string& uid) {
        // Another uid in the answer means that the server didn't know this one, so the new name
        // isn't taken.
        if (uid != GetUserUid()) return;
        _tournamentControllerData.internetUserData.name = name;
        _tournamentControllerData.internetUserData.region = CountryInfo::GetCountry();
        Save();
        for (const auto& tournament : _activeTournament) {
            if (!tournament->GetAllPlayersTournamentData().empty()) tournament->TryGetUsersInfo();
        }
    };
    PostIdentity(name, GetUserUid(), {*this, onReply});
}

bool TournamentController::CheckWasShownChangeNameDialog() const {
    return _tournamentControllerData._wasShownChangeNameDialog;
}

void TournamentController::WasShowChangeNameDialog() {
    _tournamentControllerData._wasShownChangeNameDialog = true;
    Save();
}

}  // namespace lake
