/*
 * Follows the player's record from stored JSON text into the live User and back into storage. It
 * pins the stored key names, checks that loading repairs values out of range and gives back what
 * an unstarted level had used, and that unreadable text is set aside. Further tests cover when
 * saves happen and the rules User applies to difficulty, replays and spending. Most go through a
 * started game, since the profile and its saving belong to the running controller.
 */
#include <climits>

#include <fmt/format.h>

#include "platform/base/Diagnostics.h"
#include "platform/base/Json.h"
#include "support/GameTest.h"

namespace lake {
namespace {

using testing::SizeIs;

class ProfileTest : public GameTest {
protected:
    void StartOnText(const std::string& text) {
        // The entries are replaced as a whole, so nothing saved by an earlier pass of a loop
        // reaches the next start.
        Options.entries = {{"profile_txt", text}, {"profile_txt_broken", ""}};
        Start();
    }
};

// Keys are joined in the order the object lists them, so a comparison pins the order as well as
// the names.
std::string KeysOf(const Json& object) {
    std::string keys;
    for (const auto& [key, value] : object.Members()) keys += (keys.empty() ? "" : " ") + key;
    return keys;
}

/// The same document with a value of its own in every number and text.
Json WithDistinctValues(const Json& json, int& next) {
    // Numbers and texts share one counter, so no two of them get the same value and a mixed-up
    // pair of keys shows.
    if (json.IsNumber()) return ++next;
    if (json.IsString()) return fmt::format("text {}", ++next);
    // Booleans, arrays and nulls come back as they are; a test that wants them filled has to set
    // them itself.
    if (!json.IsObject()) return json;
    Json object = Json::Object();
    for (const auto& [key, value] : json.Members()) object.Set(key, WithDistinctValues(value, next));
    return object;
}

// The spelling of these keys is the storage format, _wasGenerrate and _colectedProgress included.
// Under a changed name the value in an existing profile would no longer be found and would read as
// zero.
TEST(UserSaveDataTest, TheStoredKeysStayAsOlderProfilesHaveThem) {
    const Json json = ParseJson(UserSaveData().ToJson()).root;
    EXPECT_EQ(KeysOf(json),
              "startLevelCoeff currentLevelXml coins costPurchasedBoosters stars freeLevelStart currentLevelId "
              "currentLocationId currentCountGameResult difficultyGame countRequestsInterstitial "
              "lastLevelShowRateDialog lastLevelShowMoreGamesDialog countLaunchGame flags RandomLevels "
              "timeToRegenerateHeart timeStamp playTime timeShortageOfCoins newLevelsAreOver music sound vibration "
              "undo joker startMagnet unusedCountStartMagnet startShield unusedCountStartShield startRocket "
              "unusedCountRocket unlimMagnetTime unlimStartShieldTime unlimStartRocketTime unlimFreStart "
              "generatorCoinsInfo tipsRushInfo battlePassInfo specialOfferInfos lastBuildObject newObjectsForBuild");
    EXPECT_EQ(KeysOf(json["battlePassInfo"]),
              "_wasGenerrate _paidRewardsUnlocked _sid _lastCast _wasShownAboutDialog _remainingActiveTime "
              "_remainingTimeToGenerate _currentProgress _colectedProgress _additionalCoinsForGenerator "
              "_receivedRewardIds");
}

TEST_F(ProfileTest, EveryStoredValueComesBackUnderItsOwnKey) {
    Start(ProfileAtLevel(5));
    int next = 10;
    std::string error;
    const Json distinct = WithDistinctValues(ParseJson(UserSaveData().ToJson()).root, next);
    UserSaveData stored = UserSaveData::FromJson(distinct.ToText(), error).value();
    // From here on, fields that Load would correct get values within their ranges, and the arrays
    // and booleans that the generator left alone are filled in.
    stored.startLevelCoeff = 2;
    // Among the replays, so that the level file stays its own.
    stored.currentLevelId = User::MaxCountLevelXml + 20;
    stored.currentLocationId = 3;
    stored.difficultyGame = -1;
    stored.flags = {{"a", "True"}, {"b", "7"}};
    stored.RandomLevels = {40, 31};
    stored.newObjectsForBuild = {"pier"};
    stored.music = stored.newLevelsAreOver = stored.battlePassInfo._paidRewardsUnlocked = true;
    stored.timeStamp = INT64_MAX;
    Profile().Load(stored);

    // What went into a level that never began is given back.
    UserSaveData expected = stored;
    // The exchange empties the field while adding it to the stock. Numbering starts at 11 in key
    // order, so coins is 13 and costPurchasedBoosters 14, which makes 27 coins expected and a cost
    // of 0.
    expected.coins += std::exchange(expected.costPurchasedBoosters, 0);
    expected.startMagnet += std::exchange(expected.unusedCountStartMagnet, 0);
    expected.startShield += std::exchange(expected.unusedCountStartShield, 0);
    expected.startRocket += std::exchange(expected.unusedCountRocket, 0);
    // These two do not come back as stored: the saved record holds zero for both.
    expected.timeToRegenerateHeart = 0;
    expected.timeStamp = 0;
    // Comparing the whole text covers all stored keys at once, so a new field that is not carried
    // through Load and ToSaveData fails here.
    EXPECT_EQ(Profile().ToSaveData().ToJson(), expected.ToJson());
}

TEST_F(ProfileTest, AChangeIsWrittenInTheNextFrameAndSurvivesARestart) {
    Start(ProfileAtLevel(2));
    Profile().GetGeneratorCoinsInfo()._extraCoinsForShowAds = 40;
    Profile().IncStarsCount(3, false);
    // A change only marks the profile for saving; storage still has the old count until a frame
    // has run.
    EXPECT_EQ(SavedProfile().stars, 0);
    Game().RunFrame();
    EXPECT_EQ(SavedProfile().stars, 3);

    // No frame runs between this assignment and the restart, so the value survives only if
    // shutting down saves as well.
    Profile().FreeLevelStart = 2;
    Restart();
    EXPECT_EQ(Profile().FreeLevelStart, 2);
    EXPECT_EQ(Profile().GetGeneratorCoinsInfo()._extraCoinsForShowAds, 40) << "saved though there is no generator";

    Stop();
    EXPECT_FALSE(MainController::Exists());
}

TEST_F(ProfileTest, ARecordRepairedAtLoadIsWrittenOnceTheSceneIsUp) {
    // Nothing else in this start asks for a save: no live event begins, and no time has passed since the last one.
    UserSaveData damaged = ProfileAtLevel(15);
    damaged.joker = -3;
    // Level file 40 does not belong to level 15, so loading pulls it back to 15, just as it raises
    // the negative joker count to 0.
    damaged.currentLevelXml = 40;
    Start(damaged);
    const UserSaveData saved = SavedProfile();
    EXPECT_EQ(saved.joker, 0);
    EXPECT_EQ(saved.currentLevelXml, 15);
}

// The texts are empty, cut in half, an array instead of an object, a text where a number belongs,
// a malformed flag entry, and brackets nested a hundred thousand deep, which must end as a failed
// parse and not exhaust the stack. Each leads to a new player's 1000 coins and level 1, with the
// rejected text kept word for word in the second entry.
TEST_F(ProfileTest, AnUnreadableTextIsKeptAndTheGameStartsAfresh) {
    const std::string whole = ProfileAtLevel(9).ToJson();
    for (const std::string& text :
         {std::string(), whole.substr(0, whole.size() / 2), std::string("[1]"), std::string(R"({"coins": "many"})"),
          std::string(R"({"flags": [{"flagVal": 1}]})"), std::string(100'000, '[')}) {
        // Only the beginning is shown, as the last text would flood a failure message.
        SCOPED_TRACE(text.substr(0, 40));
        StartOnText(text);
        Main().Save(false);
        EXPECT_EQ(SavedProfile().coins, 1000);
        EXPECT_EQ(SavedProfile().currentLevelId, 1);
        EXPECT_EQ(Game().Get("profile_txt_broken"), text);
    }
}

// An empty object is readable, so it yields zeros and not a new player's 1000 coins; only level,
// level file and location are raised to 1.
TEST_F(ProfileTest, MissingKeysReadAsZeroButThereIsAlwaysALevelToPlay) {
    StartOnText("{}");
    EXPECT_EQ(Profile().Coins(), 0);
    EXPECT_FALSE(Profile().Music());
    EXPECT_TRUE(Profile().GetTipsRushInfo()._lastCast);
    EXPECT_EQ(Profile().CurrentLevelId, 1);
    EXPECT_EQ(Profile().GetLevelXml(), 1);
    EXPECT_EQ(Profile().CurrentLocationId, 1);

    // The numbers lie far outside their ranges and have to be clamped to the last level file, the
    // last location and the easiest difficulty row.
    Profile().Load({.currentLevelXml = 999,
                    .coins = INT_MAX,
                    .costPurchasedBoosters = 5,
                    .currentLevelId = 300,
                    .currentLocationId = 8,
                    .difficultyGame = INT_MIN,
                    .RandomLevels = {999},
                    .timeStamp = INT64_MIN,
                    .newLevelsAreOver = true});
    EXPECT_EQ(Profile().CurrentLevelXml, User::MaxCountLevelXml);
    EXPECT_EQ(Profile().GetLevelXml(), User::MaxCountLevelXml);
    EXPECT_EQ(Profile().CurrentLocationId, User::MaxCountLocation);
    EXPECT_EQ(Profile().DifficultyGame(), -Settings().CountEasilyDifficulties());
    // Refunding the 5 spent on boosters to a full purse has to stop at INT_MAX, as a plain int
    // addition would overflow.
    EXPECT_EQ(Profile().Coins(), INT_MAX);

    // A level's tutorial is only ever dealt that level's cards.
    Profile().Load({.currentLevelXml = INT_MIN, .currentLevelId = 1, .newLevelsAreOver = true});
    EXPECT_EQ(Profile().GetLevelXml(), 1);
    Profile().Load({.currentLevelXml = 245, .currentLevelId = 12});
    EXPECT_EQ(Profile().GetLevelXml(), 12);

    Profile().Load({.coins = INT_MIN, .generatorCoinsInfo = {._extraCoinsForShowAds = INT_MAX}});
    // The bound leaves room to add up several such amounts in an int without overflow.
    EXPECT_LT(Profile().GetGeneratorCoinsInfo()._extraCoinsForShowAds, INT_MAX / 4);
    EXPECT_EQ(Profile().Coins(), 0) << "no pack in the store would pay such a debt off";
}

TEST_F(ProfileTest, NegativeStocksReadAsNoneSoThatWhatIsGivenLaterCounts) {
    Start(ProfileAtLevel(5));
    Profile().Load({.freeLevelStart = -3,
                    .undo = -1,
                    .joker = -5,
                    .startMagnet = -2,
                    .unusedCountStartMagnet = 1,
                    .startShield = INT_MIN,
                    .startRocket = -1,
                    .unlimMagnetTime = -50,
                    .unlimStartShieldTime = -1e9,
                    .unlimStartRocketTime = -1,
                    .unlimFreStart = -100});
    for (const ItemViewType type : {ItemViewType::Undo, ItemViewType::Joker, ItemViewType::StartMagnet,
                                    ItemViewType::StartShield, ItemViewType::StartRocket}) {
        SCOPED_TRACE(NameOf(type));
        // The magnet stock of -2 is raised to 0 before the one unused magnet is given back, which
        // makes 1. Refunding first would give -1 and then 0, and the player would lose it.
        EXPECT_EQ(Profile().GetItemCountByType(type), type == ItemViewType::StartMagnet ? 1 : 0);
        EXPECT_EQ(Profile().GetUnlimBoosterTime(type), 0);
    }
    EXPECT_EQ(Profile().FreeLevelStart, 0);
    EXPECT_EQ(Profile().UnlimFreeLevelStart, 0);

    Profile().SetItemCountByType(ItemViewType::Joker, 3);
    Profile().SetUnlimBoosterTime(ItemViewType::StartShield, 60);
    EXPECT_EQ(Profile().GetItemCountByType(ItemViewType::Joker), 3);
    EXPECT_EQ(Profile().GetUnlimBoosterTime(ItemViewType::StartShield), 60);
}

// The result count is a signed run: wins count up from 1, losses down from -1, and a change of
// side starts a new run. Each time a run reaches a multiple of three, the difficulty moves one
// step, so WWW gives 3 and 1, and the LLL after it gives -3 and 0.
TEST_F(ProfileTest, EveryThirdLikeResultMovesTheDifficultyWithinItsRows) {
    Start(ProfileAtLevel(5));
    const auto play = [](std::string_view results) {
        for (const char result : results) Profile().CalculateGameResult(result == 'W');
        return std::pair(Profile().CurrentCountGameResult(), Profile().DifficultyGame());
    };
    EXPECT_EQ(play("WW"), std::pair(2, 0));
    EXPECT_EQ(play("W"), std::pair(3, 1));
    EXPECT_EQ(play("L"), std::pair(-1, 1));
    EXPECT_EQ(play("LL"), std::pair(-3, 0));
    // The run goes on from -3 to -33 and passes ten more multiples of three, but the difficulty
    // stops at the last of the easy rows.
    EXPECT_EQ(play(std::string(30, 'L')), std::pair(-33, -Settings().CountEasilyDifficulties()));

    EXPECT_GT(Profile().DeltaCardForDeck(false), 0);
    EXPECT_EQ(Profile().DeltaCardForDeck(true), 0);
    // Below the starting level the deck is not adjusted, even at the easiest difficulty set above.
    Profile().CurrentLevelId = Settings().GameDifficultyStartingFromLevel - 1;
    EXPECT_EQ(Profile().DeltaCardForDeck(false), 0);
}

TEST_F(ProfileTest, AfterTheLastLevelFileReplaysAreDrawnWithoutNearRepeats) {
    Start(ProfileAtLevel(5));
    User& user = Profile();
    user.CurrentLevelXml = User::MaxCountLevelXml - 1;
    // This step reaches the last level file, which is still a new level; only the next step begins
    // the replays.
    user.IncLevelXml();
    EXPECT_FALSE(user.NewLevelsAreOver());
    for (int replay = 0; replay < 200; ++replay) {
        // This must be a copy, because the draw below changes the list it is compared with.
        const std::vector<int> recent = user.RandomLevels();
        user.IncLevelXml();
        ASSERT_THAT(user.GetLevelXml(), testing::AllOf(testing::Ge(30), testing::Le(User::MaxCountLevelXml)));
        ASSERT_FALSE(Utility::Contains(recent, user.GetLevelXml()));
    }
    // The list stays at ten entries however many replays are drawn, so older levels become
    // available again.
    EXPECT_THAT(user.RandomLevels(), SizeIs(10));
}

// Spending more than there is takes what is left and stops at zero, and each of the three attempts
// raises its own assert.
TEST_F(ProfileTest, NothingIsSpentBelowZero) {
    Start(ProfileAtLevel(5));
    Profile().DecCoinsCount(Profile().Coins() + 1, "undo", false);
    Profile().DecCostPurchasedBoosters(1);
    Profile().DecUnusedCountBooster(ItemViewType::StartShield, 1);
    EXPECT_EQ(Profile().Coins(), 0);
    EXPECT_EQ(Profile().CostPurchasedBoosters(), 0);
    EXPECT_EQ(Profile().GetUnusedCountBooster(ItemViewType::StartShield), 0);
    EXPECT_THAT(TakeProblems().asserts, SizeIs(3));
}

}  // namespace

}  // namespace lake
