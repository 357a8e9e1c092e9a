/*
 * Runs the coin cycle on the profile's record. Update marks the cycle as ready once no time is
 * left, and GiveAwayGeneratedCoins pays only a marked cycle, then puts a fresh record in its
 * place. In between, an ad can add to the amount or shorten the wait.
 */
#include "meta/generator/GeneratorCoins.h"

#include <algorithm>

#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "meta/generator/GeneratorCoinsDialog.h"
#include "platform/tween/Tween.h"

namespace lake {
namespace {

constexpr int kFirstLevel = 3;
constexpr int kReadyText = 38;
constexpr float kTimeCutDuration = 0.3f;

}  // namespace

bool GeneratorCoins::IsAvailable() {
    return Profile().CurrentLevelId >= kFirstLevel && Profile().IsHaveFlag(kHotelBuiltFlag);
}

GeneratorCoinsInfo& GeneratorCoins::Info() const {
    return Profile().GetGeneratorCoinsInfo();
}

void GeneratorCoins::Update() {
    if (Info()._coinsGenerated || !IsCoinsGenerated()) return;
    Info()._coinsGenerated = true;
    if (auto* dialog = Dialogs().GetDialogByType<GeneratorCoinsDialog>(DialogType::GeneratorCoins)) {
        dialog->OnUpdateDialog();
    }
}

int GeneratorCoins::GetCountCoins() const {
    const BattlePassInfo& season = Profile().GetBattlePassInfo();
    const int seasonExtra = BattlePass::IsRunning() ? season._additionalCoinsForGenerator : 0;
    return Economy().GetCountGeneratedCoins(Profile().CurrentLocationId) + GetExtraCoinsForShowAds() + seasonExtra;
}

int GeneratorCoins::GiveAwayGeneratedCoins() {
    if (!Info()._coinsGenerated) return 0;
    // Counted before the record is replaced, since the ad's extra coins are part of the sum and
    // are stored there.
    const int coins = GetCountCoins();
    Profile().IncCoinsCount(coins, false);
    Info() = GenerateInfo();
    return coins;
}

void GeneratorCoins::AddCoinsForShowAds(int count) {
    Info()._extraCoinsForShowAds += count;
    RequestSave();
}

void GeneratorCoins::ShowAds() {
    Info()._wasShownAds = true;
    RequestSave();
}

std::string GeneratorCoins::TimeText() const {
    return IsCoinsGenerated() ? GameText(kReadyText) : Utility::GetTimeStr(static_cast<int>(GetActiveTime()));
}

void GeneratorCoins::ChangeRemainingActiveTime(double delta) {
    Info()._remainingActiveTime = std::max(GetActiveTime() + delta, 0.0);
}

void GeneratorCoins::SmoothlyReduceActiveTime(float delta, Callback<> onCompleted) {
    // With 400 seconds left and a delta of -600 the tween runs from 400 to -200, and the clamp
    // holds the time at 0 once it gets there. Both ends are fixed here, so a change made to the
    // time meanwhile is overwritten.
    const auto from = static_cast<float>(GetActiveTime());
    TweenValue(*this, from, from + delta, kTimeCutDuration, [this](float time) {
        Info()._remainingActiveTime = std::max(time, 0.0f);
    }).OnComplete(*this, [onCompleted = std::move(onCompleted)] {
        RequestSave();
        onCompleted();
    });
}

}  // namespace lake
