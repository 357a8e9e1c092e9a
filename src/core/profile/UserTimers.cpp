#include <algorithm>

#include "core/Game.h"
#include "core/profile/User.h"
#include "live/battlepass/BattlePass.h"
#include "live/tournament/TournamentController.h"
#include "platform/scene/Time.h"

namespace lake {
namespace {

// What every battle-pass season gives at its start.
constexpr int kSeasonGeneratorBonus = 500;
constexpr double kSeasonFreeStartsTime = 3600;
constexpr const char* kGeneratorBonusRewardId = "0_Pay";

int DrawEventId() {
    return Random::Shared().Range(100, 100000);
}

/// Answers whether the clock ran out in this step.
bool CountDown(double& clock, double deltaTime) {
    if (clock <= 0) return false;
    clock = std::max(clock - deltaTime, 0.0);
    return clock == 0;
}

/// Runs an event's time, and after it the wait for the next one; answers whether that one is due. What is left of
/// the step in which the event ends doesn't shorten the wait.
template <class EventInfo>
bool RunEventClock(EventInfo& info, double deltaTime) {
    if (!info._wasGenerrate) return false;
    if (info._remainingActiveTime > 0) {
        if (CountDown(info._remainingActiveTime, deltaTime)) {
            info._remainingTimeToGenerate = EventInfo::_timeToNextGeneration;
        }
        return false;
    }
    if (info._remainingTimeToGenerate <= 0) return true;
    return !info._lastCast && CountDown(info._remainingTimeToGenerate, deltaTime);
}

}  // namespace

void User::OnFrame() {
    // A frame counts for a second at most; the rest of a long one arrives as time away.
    UpdateTime(Time::CountedDelta(), false);
}

void User::UpdateTime(double deltaTime, bool afterLoadGame) {
    UpdateUnlimBoosterTime(deltaTime);
    UpdateTimeForIcons(deltaTime);
    UpdateTimeForOffers(deltaTime, afterLoadGame);
    if (afterLoadGame) return;
    UpdatePlayTime(deltaTime);
    UpdateTimeShortageOfCoins(deltaTime);
}

void User::UpdatePlayTime(double deltaTime) {
    _playTime += deltaTime;
}

void User::UpdateTimeShortageOfCoins(double deltaTime) {
    _timeShortageOfCoins = IsShortageOfCoins() ? _timeShortageOfCoins + deltaTime : 0;
}

void User::UpdateUnlimBoosterTime(double deltaTime) {
    bool expired = CountDown(UnlimFreeLevelStart, deltaTime);
    for (Booster& booster : _boosters) expired |= CountDown(booster.unlimTime, deltaTime);
    if (expired) UnlimTimeExpired.Emit();
}

void User::UpdateTimeForIcons(double deltaTime) {
    UpdateTimeForGeneratorCoins(deltaTime);
    UpdateTimeForTipsRush(deltaTime);
    UpdateTimeForBattlePass(deltaTime);
    UpdateUpdateTimeForTournamentController(deltaTime);
}

void User::UpdateTimeForGeneratorCoins(double deltaTime) {
    if (_generatorCoinsInfo._wasGenerated) CountDown(_generatorCoinsInfo._remainingActiveTime, deltaTime);
}

void User::UpdateTimeForTipsRush(double deltaTime) {
    if (RunEventClock(_tipsRushInfo, deltaTime)) GenerateTipsRushInfo();
}

void User::UpdateTimeForBattlePass(double deltaTime) {
    if (!RunEventClock(_battlePassInfo, deltaTime)) return;
    // The ended season may have been shown without being closed.
    BattlePass::CheckNeedTakeRemainingRewards();
    GenerateBattlePassInfo();
}

void User::UpdateUpdateTimeForTournamentController(double deltaTime) {
    const Ref<TournamentController> tournaments = Tournaments();
    if (Utility::myassert(tournaments != nullptr)) tournaments->UpdateTournamentTime(deltaTime);
}

void User::UpdateTimeForOffers(double deltaTime, bool afterLoadGame) {
    SpecialOfferInfos& offers = _specialOfferInfos;
    if (!afterLoadGame && offers._needUpdateTimeWithoutOffer) offers._timeWithoutOffer += deltaTime;
    if (!afterLoadGame || !offers._offerInfo._needUpdateTimeOnlyPlayMode) {
        CountDown(offers._offerInfo._remainingActiveTime, deltaTime);
    }
}

void User::GenerateTipsRushInfo() {
    _tipsRushInfo = {._wasGenerrate = true, ._sid = DrawEventId(), ._remainingActiveTime = TipsRushInfo::_timeActive};
    RequestSave();
    TipsRushGenerated.Emit();
}

void User::GenerateBattlePassInfo() {
    _battlePassInfo = {._wasGenerrate = true,
                       ._sid = DrawEventId(),
                       ._remainingActiveTime = BattlePassInfo::_timeActive,
                       ._additionalCoinsForGenerator = kSeasonGeneratorBonus,
                       ._receivedRewardIds = {kGeneratorBonusRewardId}};
    UnlimFreeLevelStart += kSeasonFreeStartsTime;
    RequestSave();
    BattlePassGenerated.Emit();
}

}  // namespace lake
