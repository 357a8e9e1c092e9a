#include "stress/Mutants.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <fmt/format.h>

#include "board/level/LevelFile.h"
#include "core/Game.h"
#include "drive/GameState.h"
#include "live/tournament/TournamentController.h"
#include "platform/base/Diagnostics.h"
#include "platform/base/Files.h"
#include "platform/base/Log.h"
#include "platform/desktop/Paths.h"
#include "platform/resources/Resources.h"
#include "stress/LockUp.h"
#include "stress/RoughPlayer.h"

namespace lake {

namespace {

constexpr int kInputsForAMutant = 120;
constexpr std::string_view kWordLetters = "-._0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";

/// A start and a length.
using Span = std::pair<std::size_t, std::size_t>;

/// The words and numbers of a text, without the keys of JSON and the element and attribute names of XML: a level
/// file with a broken name is refused whole, and then its values are never read.
std::vector<Span> ValuesOf(std::string_view text) {
    std::vector<Span> values;
    for (std::size_t start = text.find_first_of(kWordLetters); start != std::string_view::npos;) {
        const std::size_t end = std::min(text.find_first_not_of(kWordLetters, start), text.size());
        const std::string_view rest = text.substr(end);
        const std::string_view before = text.substr(0, start);
        const bool isName =
            rest.starts_with("\":") || rest.starts_with('=') || before.ends_with('<') || before.ends_with("</");
        if (!isName) values.emplace_back(start, end - start);
        start = text.find_first_of(kWordLetters, end);
    }
    return values;
}

/// Mostly by one of its own kind, so that the mutant gets past the parser.
void SwapValue(std::string& text, Random& dice) {
    static constexpr std::array kNumbers{"0",    "-1",  "1",     "2",          "7",           "31",        "246",
                                         "9999", "0.5", "1e300", "2147483647", "-2147483648", "2147483600"};
    static constexpr std::array kWords{
        "", "null", "{9}", "{", "<color=", "</b>", "\\n\\n", "湖湖湖湖湖湖", "random_card_rope", "card_key", "99_Free"};
    const std::vector<Span> values = ValuesOf(text);
    if (values.empty()) return;
    const auto [start, length] = PickFrom(dice, values);
    const std::string old = text.substr(start, length);
    const auto [otherStart, otherLength] = PickFrom(dice, values);

    std::string value = Chance(dice, 50) ? PickFrom(dice, kWords) : text.substr(otherStart, otherLength);
    if (Utility::ParseNumber(old)) value = PickFrom(dice, kNumbers);
    if (old == "true" || old == "false") value = old == "true" ? "false" : "true";
    text.replace(start, length, value);
}

void DamageBytes(std::string& text, Random& dice) {
    const auto place = [&] { return static_cast<std::size_t>(dice.Range(0, static_cast<int>(text.size()))); };
    const std::size_t start = place();
    const auto length = static_cast<std::size_t>(dice.Range(1, 200));
    switch (dice.Range(0, 5)) {
        case 0:
            text.resize(start);
            break;
        case 1:
            text.erase(start, length);
            break;
        case 2:
            text.insert(start, text.substr(place(), length));
            break;
        case 3:
            text.insert(start, length * length, PickFrom(dice, std::string_view("[{<|9 ")));
            break;
        default:
            text.replace(start, 1, 1, static_cast<char>(dice.Range(0, 256)));
    }
}

/// A network that damages half of what it brings, and counts the damaged replies that it hands to the game.
class GarblingHttp final : public Http {
public:
    GarblingHttp(std::unique_ptr<Http> network, Random& dice, int& garbled)
        : _network(std::move(network)), _dice(dice), _garbled(garbled) {}

    void Post(const HttpRequest& request, OnReply onReply) override {
        _network->Post(request, [this, onReply](HttpReply reply) {
            if (reply.Succeeded() && Chance(_dice, 50)) {
                reply.body = Mutate(reply.body, _dice);
                ++_garbled;
            }
            onReply(reply);
        });
    }
    void Poll() override { _network->Poll(); }
    void WaitForReplies(double maxSeconds) override { _network->WaitForReplies(maxSeconds); }

private:
    std::unique_ptr<Http> _network;
    Random& _dice;
    int& _garbled;
};

/// Written before the game starts, which lists its content files once.
std::string MutateContent(Session& session, const std::string& path, int times) {
    std::string text = ReadFile(std::filesystem::path(SourceContentFolder()) / path).value();
    for (int i = 0; i < times; ++i) text = Mutate(text, session.Dice);
    const std::filesystem::path file = session.Options.extraContent.front() / path;
    std::filesystem::create_directories(file.parent_path());
    WriteFile(file, text);
    return text;
}

/// A damaged content file, and the path that the game finds it by.
struct ContentMutant {
    std::string path;
    std::string text;
};

/// Whether the game took the mutant in, rather than refusing it whole and starting afresh. A table of texts is read
/// line by line, and is never refused; a content file must at least be the one that the game finds.
bool IsTakenIn(Reading reading, const std::string& record, const ContentMutant& content) {
    std::string error;
    if (reading == Reading::Profile) return UserSaveData::FromJson(record, error).has_value();
    if (reading == Reading::Tournaments) return TournamentControllerData::FromText(record).has_value();
    if (Resources::ReadText(content.path) != content.text) return false;
    return reading == Reading::Texts ||
           ParseLevelFile(content.text, Settings().DefaultGameWidth, Settings().DefaultGameHeight).has_value();
}

/// Answers whether the game took the mutant in. Replies are counted as they come.
bool StartOnMutant(Session& session, Reading reading, std::map<std::string, std::string> records, int& garbled) {
    std::string record;
    const auto mutateRecord = [&](std::string_view key) {
        std::string& stored = records[std::string(key)];
        record = stored = Mutate(stored, session.Dice);
        LogInfo("Mutant: " + record);
    };
    ContentMutant content;
    const auto mutateContent = [&](std::string path, int times) {
        content.text = MutateContent(session, path, times);
        content.path = std::move(path);
    };
    if (reading == Reading::Profile) mutateRecord(UserSaveData::kStoreKey);
    if (reading == Reading::Tournaments) mutateRecord(TournamentControllerData::kStoreKey);
    // A table has thousands of words, and few are on screen.
    if (reading == Reading::Texts) mutateContent(TextTablePath(LanguageOfCode(session.Options.language)), 15);
    const int level = session.Dice.Range(1, User::MaxCountLevelXml + 1);
    if (reading == Reading::Level) mutateContent(LevelFilePath(level), 1);
    session.Options.entries = std::move(records);
    session.Start();

    if (reading == Reading::Level) Profile().CurrentLevelXml = level;
    std::unique_ptr<Http>& http = session.Game().GetServices().http;
    if (reading == Reading::Replies) http = std::make_unique<GarblingHttp>(std::move(http), session.Dice, garbled);
    return reading != Reading::Replies && IsTakenIn(reading, record, content);
}

/// Plays a little, so that the events and the tournament are under way.
std::map<std::string, std::string> LivedInRecords(Session& session) {
    session.Start();
    std::ignore = FindLockUp(session);
    Tournaments()->AddScores(TournamentType::Daily, 1, true);
    session.Game().Wait(0.2);
    session.Game().SetFocus(false);
    std::map<std::string, std::string> records;
    for (const std::string_view key : {UserSaveData::kStoreKey, TournamentControllerData::kStoreKey}) {
        records[std::string(key)] = session.Game().Get(key).value_or("");
    }
    return records;
}

}  // namespace

std::string Mutate(std::string text, Random& dice) {
    for (int swaps = dice.Range(1, Chance(dice, 50) ? 8 : 80); swaps > 0; --swaps) SwapValue(text, dice);
    if (Chance(dice, 20)) DamageBytes(text, dice);
    return text;
}

Outcome FeedMutants(Session& session, Reading reading, int mutants) {
    const std::map<std::string, std::string> records = LivedInRecords(session);
    const bool mustStayPlayable = reading != Reading::Level && reading != Reading::Texts;
    Outcome outcome;
    int garbled = 0;
    while (outcome.count < mutants && outcome.faults.empty()) {
        outcome.takenIn += StartOnMutant(session, reading, records, garbled) ? 1 : 0;
        ++outcome.count;
        while (ScreenName() == "loading") session.RunSlowFrame();
        if (reading != Reading::Level) RoughPlayer(session).Burst(kInputsForAMutant);
        const std::string lockUp = FindLockUp(session);
        if (mustStayPlayable && !lockUp.empty()) outcome.faults.push_back(lockUp);
        if (reading == Reading::Replies) Tournaments()->AddScores(TournamentType::Daily, 1, true);
        RoughPlayer(session).Burst(kInputsForAMutant);
    }
    TakeProblems();
    if (reading == Reading::Replies) outcome.takenIn = garbled;
    LogInfo(fmt::format("Fed {} mutants of the {}; {} taken in", outcome.count, kReadingNames.at(std::size_t(reading)),
                        outcome.takenIn));
    return outcome;
}

}  // namespace lake
