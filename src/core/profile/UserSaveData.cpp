/*
 * Turns the profile record into JSON text and back. Each record type has one `ForEachKey` overload
 * that pairs keys with fields. `Write` and `Read` both walk these overloads, choose a branch by
 * the field's type at compile time, and call themselves for list items and nested records. A new
 * field therefore needs just one more line in its overload to be both stored and loaded.
 * `FromJson` hands out a record only when no value read had the wrong type, so a half-read profile
 * never leaves it.
 */
#include "core/profile/UserSaveData.h"

#include <algorithm>
#include <concepts>

#include "platform/base/Json.h"

namespace lake {
namespace {

/// About thirty years. Every stored duration is held within it, so that its whole seconds fit an int.
constexpr double kLongestTime = 1e9;

// Each record names its keys once, in their stored order, for both the writer and the reader.

template <class Record, class Kind>
concept Is = std::same_as<std::remove_const_t<Record>, Kind>;

// `Is` ignores const, so one overload takes both the const record that `Write` passes and the
// mutable one that `Read` fills.
void ForEachKey(Is<Flags> auto& r, auto&& key) {
    key("flagName", r.flagName);
    key("flagVal", r.flagVal);
}

void ForEachKey(Is<GeneratorCoinsInfo> auto& r, auto&& key) {
    key("_wasGenerated", r._wasGenerated);
    key("_extraCoinsForShowAds", r._extraCoinsForShowAds);
    key("_remainingActiveTime", r._remainingActiveTime);
    key("_coinsGenerated", r._coinsGenerated);
    key("_wasShownAds", r._wasShownAds);
}

void ForEachKey(Is<TipsRushInfo> auto& r, auto&& key) {
    // Keys are matched by their exact spelling, which makes it part of the stored format: under a
    // changed key, the value in an older text is no longer found and the field keeps its default.
    key("_wasGenerrate", r._wasGenerrate);
    key("_sid", r._sid);
    key("_lastCast", r._lastCast);
    key("_wasShownAboutDialog", r._wasShownAboutDialog);
    key("_remainingActiveTime", r._remainingActiveTime);
    key("_remainingTimeToGenerate", r._remainingTimeToGenerate);
    key("_currentChain", r._currentChain);
    key("_currentProgress", r._currentProgress);
    key("_mainRewardAvailable", r._mainRewardAvailable);
}

void ForEachKey(Is<BattlePassInfo> auto& r, auto&& key) {
    key("_wasGenerrate", r._wasGenerrate);
    key("_paidRewardsUnlocked", r._paidRewardsUnlocked);
    key("_sid", r._sid);
    key("_lastCast", r._lastCast);
    key("_wasShownAboutDialog", r._wasShownAboutDialog);
    key("_remainingActiveTime", r._remainingActiveTime);
    key("_remainingTimeToGenerate", r._remainingTimeToGenerate);
    key("_currentProgress", r._currentProgress);
    key("_colectedProgress", r._colectedProgress);
    key("_additionalCoinsForGenerator", r._additionalCoinsForGenerator);
    key("_receivedRewardIds", r._receivedRewardIds);
}

void ForEachKey(Is<OfferInfo> auto& r, auto&& key) {
    key("_name", r._name);
    key("_enable", r._enable);
    key("_lastCast", r._lastCast);
    key("_needUpdateTimeOnlyPlayMode", r._needUpdateTimeOnlyPlayMode);
    key("_wasShownDialogAfterCreate", r._wasShownDialogAfterCreate);
    key("_remainingActiveTime", r._remainingActiveTime);
}

void ForEachKey(Is<SpecialOfferInfos> auto& r, auto&& key) {
    key("_needUpdateTimeWithoutOffer", r._needUpdateTimeWithoutOffer);
    key("_timeWithoutOffer", r._timeWithoutOffer);
    key("_lastOffers", r._lastOffers);
    key("_doNotShow", r._doNotShow);
    key("_offerInfo", r._offerInfo);
}

// The overloads have to stand above `Write` and `Read`. They live in an unnamed namespace, where
// argument-dependent lookup from a template doesn't find them, so one declared further down would
// not be seen.
void ForEachKey(Is<UserSaveData> auto& r, auto&& key) {
    key("startLevelCoeff", r.startLevelCoeff);
    key("currentLevelXml", r.currentLevelXml);
    key("coins", r.coins);
    key("costPurchasedBoosters", r.costPurchasedBoosters);
    key("stars", r.stars);
    key("freeLevelStart", r.freeLevelStart);
    key("currentLevelId", r.currentLevelId);
    key("currentLocationId", r.currentLocationId);
    key("currentCountGameResult", r.currentCountGameResult);
    key("difficultyGame", r.difficultyGame);
    key("countRequestsInterstitial", r.countRequestsInterstitial);
    key("lastLevelShowRateDialog", r.lastLevelShowRateDialog);
    key("lastLevelShowMoreGamesDialog", r.lastLevelShowMoreGamesDialog);
    key("countLaunchGame", r.countLaunchGame);
    key("flags", r.flags);
    key("RandomLevels", r.RandomLevels);
    key("timeToRegenerateHeart", r.timeToRegenerateHeart);
    key("timeStamp", r.timeStamp);
    key("playTime", r.playTime);
    key("timeShortageOfCoins", r.timeShortageOfCoins);
    key("newLevelsAreOver", r.newLevelsAreOver);
    key("music", r.music);
    key("sound", r.sound);
    key("vibration", r.vibration);
    key("undo", r.undo);
    key("joker", r.joker);
    key("startMagnet", r.startMagnet);
    key("unusedCountStartMagnet", r.unusedCountStartMagnet);
    key("startShield", r.startShield);
    key("unusedCountStartShield", r.unusedCountStartShield);
    key("startRocket", r.startRocket);
    key("unusedCountRocket", r.unusedCountRocket);
    key("unlimMagnetTime", r.unlimMagnetTime);
    key("unlimStartShieldTime", r.unlimStartShieldTime);
    key("unlimStartRocketTime", r.unlimStartRocketTime);
    key("unlimFreStart", r.unlimFreStart);
    key("generatorCoinsInfo", r.generatorCoinsInfo);
    key("tipsRushInfo", r.tipsRushInfo);
    key("battlePassInfo", r.battlePassInfo);
    key("specialOfferInfos", r.specialOfferInfos);
    key("lastBuildObject", r.lastBuildObject);
    key("newObjectsForBuild", r.newObjectsForBuild);
}

// A type without a `value_type`, such as int, just fails the test instead of breaking the build. A
// std::string has one but is no vector, so it isn't taken for a list of characters.
template <class T>
concept List = Is<T, std::vector<typename T::value_type>>;

// Plain values convert directly, a vector becomes an array (`RandomLevels` of 4 and 7 gives [4,
// 7]), and whatever is left must have a `ForEachKey` overload or it doesn't compile.
template <class T>
Json Write(const T& value) {
    if constexpr (std::convertible_to<T, Json>) {
        return value;
    } else if constexpr (List<T>) {
        Json array = Json::Array();
        for (const auto& item : value) array.Add(Write(item));
        return array;
    } else {
        Json object = Json::Object();
        ForEachKey(value, [&](std::string_view key, const auto& field) { object.Set(key, Write(field)); });
        return object;
    }
}

/// Null keeps the default. A value of another type is noted in `wrongKey`.
template <class T>
void Read(std::string_view key, const Json& json, T& value, std::string& wrongKey) {
    // In a list the item has already been appended by then, so a null there leaves a default
    // element: [1, null, 3] is read as 1, 0, 3.
    if (json.IsNull()) return;
    // The number test serves the int, int64 and double branches; the others replace it with their
    // own.
    bool fits = json.IsNumber();
    if constexpr (Is<T, int>) {
        value = json.AsInt();
    } else if constexpr (Is<T, std::int64_t>) {
        value = json.AsInt64();
    } else if constexpr (Is<T, double>) {
        // Out-of-range durations are pulled in, not refused: -5 becomes 0 and 2e9 becomes 1e9.
        value = std::clamp(json.AsDouble(), 0.0, kLongestTime);
    } else if constexpr (Is<T, bool>) {
        fits = json.IsBool();
        value = json.AsBool();
    } else if constexpr (Is<T, std::string>) {
        fits = json.IsString();
        value = json.AsString();
    } else if constexpr (List<T>) {
        fits = json.IsArray();
        // Items go by the key of their list, so a string inside `RandomLevels` is reported as
        // "RandomLevels".
        for (const Json& item : json.Items()) Read(key, item, value.emplace_back(), wrongKey);
    } else {
        fits = json.IsObject();
        // Just the listed names are looked up, so extra keys in the text are ignored and are gone
        // after the next save.
        ForEachKey(value, [&](std::string_view name, auto& field) { Read(name, json[name], field, wrongKey); });
    }
    // Reading goes on after a mismatch and a later one overwrites the name: if both "coins" and
    // "stars" hold text, "stars" is reported.
    if (!fits) wrongKey = key;
}

}  // namespace

std::string UserSaveData::ToJson() const {
    return Write(*this).ToPrettyText();
}

std::optional<UserSaveData> UserSaveData::FromJson(std::string_view text, std::string& error) {
    const JsonResult parsed = ParseJson(text);
    // Valid JSON of another kind, such as [1, 2], gives "not a record"; for a text that didn't
    // parse, the parser's own message is passed on.
    if (!parsed.root.IsObject()) {
        error = parsed ? "not a record" : parsed.error;
        return std::nullopt;
    }
    UserSaveData saveData;
    std::string wrongKey;
    Read("", parsed.root, saveData, wrongKey);
    // `wrongKey` is the only sign of failure that `Read` gives; on success `error` is left
    // untouched.
    if (wrongKey.empty()) return saveData;
    error = "\"" + wrongKey + "\" has the wrong type";
    return std::nullopt;
}

}  // namespace lake
