/*
 * Turns the whole tournament record into JSON text and back. Reading goes part by part and yields
 * what it can: a damaged list or an unknown type costs only that part, and the caller learns of
 * the loss through a flag. The tournaments are read before the identity, because a damaged
 * identity is rebuilt from the entries that they hold. Writing mirrors the reading, so the field
 * names on the two sides have to stay the same.
 */
#include "live/tournament/TournamentData.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/util/Utility.h"
#include "live/tournament/ServerReplies.h"
#include "platform/base/Json.h"
#include "platform/base/Parse.h"

namespace lake {
namespace {

// The order is kept and no item is dropped; what a damaged one becomes is up to the defaults in
// Record::FromJson.
template <class Record>
std::vector<Record> ReadList(const Json& json) {
    std::vector<Record> records;
    for (const Json& item : json.Items()) records.push_back(Record::FromJson(item));
    return records;
}

template <class Record>
Json WriteList(const std::vector<Record>& records) {
    Json json = Json::Array();
    for (const Record& record : records) json.Add(record.ToJson());
    return json;
}

/// Whether the entry names a kind of tournament that this game has. One without a kind is a daily one.
bool HasKnownType(const Json& json) {
    const Json& type = json["_type"];
    if (type.IsNull()) return true;
    const double number = type.AsDouble(-1);
    // The number is tested as a double, before the cast to the enum: 1.5 fails the whole-number
    // test, -1 the lower bound, and the count of names itself the upper one.
    return type.IsNumber() && number == std::trunc(number) && number >= 0 &&
           number < static_cast<double>(kTournamentTypeNames.size());
}

/// Null when it is no tournament of a known type: a newer game's kind, or damage.
std::shared_ptr<TournamentData> ReadTournament(const Json& json) {
    if (!json.IsObject() || !HasKnownType(json)) return nullptr;
    const int type = json["_type"].AsInt();
    return std::make_shared<TournamentData>(
        TournamentData{._type = static_cast<TournamentType>(type),
                       ._tournamentUid = json["_tournamentUid"].AsString(),
                       ._tournamentTimeLeft = json["_tournamentTimeLeft"].AsDouble(),
                       ._tournamentFinished = json["_tournamentFinished"].AsBool(),
                       ._playerData = TournamentPlayerData::FromJson(json["_playerData"]),
                       ._allPlayersTournamentData = ReadList<TournamentPlayerData>(json["_allPlayersTournamentData"]),
                       ._allPlayersInfo = ReadList<InternetUserData>(json["_allPlayersInfo"])});
}

/// The player as a tournament knows them: the uid of its own entry, with that player's profile when it has one.
InternetUserData IdentityKeptBy(const std::vector<std::shared_ptr<TournamentData>>& tournaments) {
    for (const auto& tournament : tournaments) {
        const std::string& uid = tournament->_playerData.player_uid;
        // The first tournament with a valid uid decides, and later ones aren't looked at.
        if (!IsValidUid(uid)) continue;
        const auto profile = std::ranges::find(tournament->_allPlayersInfo, uid, &InternetUserData::player_uid);
        // Without a profile the name stays empty, which makes the next identity check register
        // again with this same uid.
        return profile != tournament->_allPlayersInfo.end() ? *profile : InternetUserData{.player_uid = uid};
    }
    return {};
}

Json WriteTournament(const TournamentData& data) {
    // The time is narrowed to a float, so it can come back slightly changed: near 100,000 seconds
    // the steps are 1/128 of a second.
    return Json::Object({{"_type", static_cast<int>(data._type)},
                         {"_tournamentUid", data._tournamentUid},
                         {"_tournamentTimeLeft", static_cast<float>(data._tournamentTimeLeft)},
                         {"_tournamentFinished", data._tournamentFinished},
                         {"_playerData", data._playerData.ToJson()},
                         {"_allPlayersTournamentData", WriteList(data._allPlayersTournamentData)},
                         {"_allPlayersInfo", WriteList(data._allPlayersInfo)}});
}

}  // namespace

TournamentPlayerData TournamentPlayerData::FromJson(const Json& json) {
    return {._number = json["_number"].AsInt(kNoPlace),
            .tournament_id = json["tournament_id"].AsString(),
            .player_uid = json["player_uid"].AsString(),
            .id = json["id"].AsString(),
            .scores = json["scores"].AsInt(),
            .scoresLocalDeltaCount = json["scoresLocalDeltaCount"].AsInt()};
}

Json TournamentPlayerData::ToJson() const {
    return Json::Object({{"_number", _number},
                         {"tournament_id", tournament_id},
                         {"player_uid", player_uid},
                         {"id", id},
                         {"scores", scores},
                         {"scoresLocalDeltaCount", scoresLocalDeltaCount}});
}

std::string InternetUserData::DefaultName(std::string_view uid) {
    return "Player " + std::string(uid);
}

InternetUserData InternetUserData::FromJson(const Json& json) {
    // The region ends up in lower case whatever the text had, so US reads as us.
    return {.player_uid = json["player_uid"].AsString(),
            .name = json["name"].AsString(),
            .region = ToLowerAscii(json["region"].AsString()),
            .ban = json["ban"].AsInt()};
}

Json InternetUserData::ToJson() const {
    return Json::Object({{"player_uid", player_uid}, {"name", name}, {"region", region}, {"ban", ban}});
}

std::optional<TournamentControllerData> TournamentControllerData::FromText(std::string_view text) {
    bool isWhole = true;
    return FromText(text, isWhole);
}

// Gives nothing only when the text isn't a JSON object. Otherwise isWhole tells whether something
// was left out: of three saved tournaments with one of an unknown type, the result holds two and
// isWhole is false.
std::optional<TournamentControllerData> TournamentControllerData::FromText(std::string_view text, bool& isWhole) {
    const Json json = ParseJson(text).root;
    isWhole = json.IsObject();
    if (!isWhole) return std::nullopt;

    // A part that can't be read costs only itself: the player's identity, and with it the rows on the server, must
    // outlast it.
    const auto canRead = [&isWhole](bool readable, const char* what) {
        // One bad part is enough, and a good one after it doesn't set the flag back.
        if (!Utility::myassert(readable, nullptr, what)) isWhole = false;
        return readable;
    };
    TournamentControllerData data{._enabel = json["_enabel"].AsBool(),
                                  ._wasShownChangeNameDialog = json["_wasShownChangeNameDialog"].AsBool()};
    const Json& tournaments = json["_tournamentDatas"];
    // A list that isn't there counts as an empty one, not as damage.
    if (canRead(tournaments.IsNull() || tournaments.IsArray(), "The saved list of tournaments can't be read")) {
        for (const Json& item : tournaments.Items()) {
            std::shared_ptr<TournamentData> tournament = ReadTournament(item);
            if (canRead(tournament != nullptr, "A saved tournament can't be read")) {
                data._tournamentDatas.push_back(std::move(tournament));
            }
        }
    }
    const Json& user = json["internetUserData"];
    // A missing identity isn't damage either and reads as an unregistered player; only a value of
    // the wrong kind falls back on the tournaments.
    data.internetUserData = canRead(user.IsNull() || user.IsObject(), "The player's saved identity can't be read")
                                ? InternetUserData::FromJson(user)
                                : IdentityKeptBy(data._tournamentDatas);
    return data;
}

std::string TournamentControllerData::ToText() const {
    Json tournaments = Json::Array();
    // Only what is in memory is written, so a tournament that couldn't be read is gone from the
    // new text; that is why Load sets the old text aside first.
    for (const auto& data : _tournamentDatas) tournaments.Add(WriteTournament(*data));
    return Json::Object({{"_enabel", _enabel},
                         {"_wasShownChangeNameDialog", _wasShownChangeNameDialog},
                         {"internetUserData", internetUserData.ToJson()},
                         {"_tournamentDatas", tournaments}})
        .ToPrettyText();
}

}  // namespace lake
