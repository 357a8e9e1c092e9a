/*
 * Turns the server's raw text into records, cutting it at "|" and reading the pieces as JSON or,
 * in the list of tournaments, as fields parted by "_". An unreadable record is dropped and its
 * neighbours are kept. An empty optional is for a reply that is of no use as a whole.
 */
#include "live/tournament/ServerReplies.h"

#include <algorithm>
#include <span>

#include "core/util/Utility.h"
#include "platform/base/Json.h"
#include "platform/base/Utf8.h"

namespace lake {
namespace {

constexpr char kRecordSeparator = '|';
constexpr std::size_t kMaxUidLength = 64;
// "|" parts the records of a reply, and a comma joins the uids in the request for profiles, so
// either would split a uid in two.
constexpr std::u32string_view kNotInUid = U"|,<>";

// `Record` needs a static `FromJson`, which is given JSON objects only. The result keeps the order
// of the texts but can be shorter than they are.
template <class Record>
std::vector<Record> ReadRecords(std::span<const std::string> texts) {
    std::vector<Record> records;
    for (const std::string& text : texts) {
        const Json json = ParseJson(text).root;
        if (Utility::myassert(json.IsObject())) records.push_back(Record::FromJson(json));
    }
    return records;
}

}  // namespace

bool IsValidUid(std::string_view text) {
    // The limit is in bytes, so 64 ASCII letters pass but only 32 letters of two bytes each.
    // Validity is checked before the text is decoded below.
    if (text.empty() || text.size() > kMaxUidLength || !IsValidUtf8(text)) return false;
    return std::ranges::none_of(DecodeUtf8(text), [](char32_t character) {
        return IsControl(character) || IsWhiteSpace(character) ||
               kNotInUid.find(character) != std::u32string_view::npos;
    });
}

std::optional<ActiveList> ReadActiveList(std::string_view reply) {
    ActiveList list;
    // An empty reply is a proper answer, that no tournament runs, and gives an empty list instead
    // of none.
    if (reply.empty()) return list;

    for (const std::string& record : Utility::Split(reply, kRecordSeparator)) {
        const std::vector<std::string> fields = Utility::Split(record, '_');
        if (!Utility::myassert(fields.size() >= 3)) continue;

        const auto* typeName = std::ranges::find(kTournamentTypeNames, fields[0]);
        if (typeName == kTournamentTypeNames.end()) {
            list.hasUnknownType = true;
            continue;
        }
        const std::optional<int> timeLeft = Utility::ParseInt(fields[2]);
        if (!Utility::myassert(timeLeft.has_value()) || !timeLeft) continue;
        // The position of the name becomes the enum value, so `kTournamentTypeNames` must keep the
        // order of `TournamentType`.
        list.tournaments.push_back({._type = static_cast<TournamentType>(typeName - kTournamentTypeNames.begin()),
                                    ._tournamentUid = fields[1],
                                    ._tournamentTimeLeft = static_cast<double>(*timeLeft)});
    }
    // A reply with nothing but broken records gives none. One record of an unknown type is enough
    // for an empty list with `hasUnknownType` set.
    if (list.tournaments.empty() && !list.hasUnknownType) return std::nullopt;
    return list;
}

std::optional<RunningResults> ReadRunningResults(std::string_view reply) {
    const std::vector<std::string> fields = Utility::Split(reply, kRecordSeparator);
    if (fields.size() < 2) return std::nullopt;

    const std::optional<double> timeLeft = Utility::ParseNumber(fields[1]);
    // A time that can't be read asserts but doesn't spoil the reply: it is passed on empty, and
    // the tournament then keeps its own countdown.
    Utility::myassert(timeLeft.has_value());
    // "a|90|x|y" gives the uid "a", 90 seconds and the entries x and y. With just two fields the
    // leaderboard is empty.
    return RunningResults{fields[0], timeLeft, ReadRecords<TournamentPlayerData>(std::span(fields).subspan(2))};
}

std::vector<TournamentPlayerData> ReadLeaderboard(std::string_view reply) {
    return ReadRecords<TournamentPlayerData>(Utility::Split(reply, kRecordSeparator));
}

std::vector<InternetUserData> ReadProfiles(std::string_view reply) {
    return ReadRecords<InternetUserData>(Utility::Split(reply, kRecordSeparator));
}

std::optional<int> ReadAppliedScore(std::string_view reply) {
    const std::optional<int> applied = Utility::ParseInt(reply);
    // Zero is a valid count, meaning that nothing was applied, and differs from none, which the
    // tournament treats as a wrong reply.
    if (applied && *applied >= 0) return applied;
    return std::nullopt;
}

}  // namespace lake
