/*
 * Creates the models of two timed events, puts their icons into the HUD and sends collected items
 * flying to them. An event is generated once, and its icon follows from the saved event info,
 * either directly or after an introductory dialog. Each model holds the reference to its icon, and
 * that reference decides whether an icon is created, whether taps must wait and whether a flight
 * has somewhere to go.
 */
#include "core/Game.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassIcon.h"
#include "live/tipsrush/TipsRush.h"
#include "live/tipsrush/TipsRushIcon.h"
#include "meta/hub/MenuBoard.h"
#include "platform/scene/Node.h"

namespace lake {

namespace {

constexpr float kIconFlightAngle = 90;
constexpr float kIconPulse = 0.06f;

/// The event runs, or the player has yet to see its end.
template <class EventInfo>
bool NeedsIcon(const EventInfo& info) {
    // An event that was not generated gets no icon whatever its remaining time. A generated one
    // with no time left keeps it only while _lastCast is set.
    return info._wasGenerrate && (info._remainingActiveTime > 0 || info._lastCast);
}

/// The callback is the icon's own, so it is dropped when the event ends while something is flying there.
template <class Icon>
Flight FlightTo(Icon& icon, std::function<void()> onArrive) {
    return {.to = icon.GetTargetPosition(),
            .curveAngle = kIconFlightAngle,
            .target = icon.GetNode(),
            .pulseDelta = kIconPulse,
            .onArrive = {icon, std::move(onArrive)}};
}

}  // namespace

// This must run before the rest of the board's event code, and before SetCoinsCountLabel, which
// use both models without a null check.
void MenuBoard::CreateEventModels() {
    _tipsRush = std::make_shared<TipsRush>();
    _tipsRush->Init();
    _battlePass = std::make_shared<BattlePass>();
    _battlePass->Init();
}

void MenuBoard::InitTipsRushIcon() {
    // The saved flag keeps an event that already exists from being generated again.
    if (TipsRush::IsAvailable() && !Profile().GetTipsRushInfo()._wasGenerrate) _tipsRush->CreateTipsRush();
}

void MenuBoard::InitBattlePassIcon() {
    if (BattlePass::IsAvailable() && !Profile().GetBattlePassInfo()._wasGenerrate) _battlePass->CreateBattlePass();
}

void MenuBoard::UpdateVisibleTipsRushIcon() {
    const TipsRushInfo& event = Profile().GetTipsRushInfo();
    if (!NeedsIcon(event)) return;
    if (event._wasShownAboutDialog) {
        CreateTipsRushIcon(false);
    } else {
        // Whether the dialog was shown decides if the icon appears with its animation.
        _tipsRush->CreateTipsRushAboutDialogAfterCreate({*this, [this](bool shown) { CreateTipsRushIcon(shown); }});
    }
}

void MenuBoard::UpdateVisibleBattlePassIcon() {
    const BattlePassInfo& season = Profile().GetBattlePassInfo();
    // Unlike the other event, this one must also be available now, so a generated season alone is
    // not enough.
    if (!BattlePass::IsAvailable() || !NeedsIcon(season)) return;
    if (season._wasShownAboutDialog) {
        CreateBattlePassIcon();
    } else {
        _battlePass->CreateBattlePassAboutDialogAfterCreate({*this, [this](bool) { CreateBattlePassIcon(); }});
    }
}

void MenuBoard::CreateTipsRushIcon(bool needShowAnimation) {
    // CheckAllItemsFlyingCompleted leads here repeatedly, so finding the icon in place is the
    // normal case.
    if (_tipsRush->Icon) return;
    const Node* icon = AddIconInTopHud("Prefabs/TipsRush/TipsRushIcon");
    if (icon) icon->Get<TipsRushIcon>()->Init(needShowAnimation);
}

void MenuBoard::CreateBattlePassIcon() {
    if (_battlePass->BattlePassIcon) return;
    const Node* icon = AddIconInLeftHud("Prefabs/BattlePass/BattlePassIcon");
    if (icon) icon->Get<BattlePassIcon>()->Init();
}

bool MenuBoard::IsTipsRushIconIdle() const {
    // Having no icon counts as idle; otherwise a player without the event could not use the
    // buttons that wait for it.
    return !_tipsRush->Icon || _tipsRush->Icon->CheckIfTheUpdateIsFinished();
}

void MenuBoard::TryStartFlyingEventItem() {
    // The exchange comes before the icon test, so a flight without an icon is dropped, not kept
    // for later. One item starts per call; if both are due, the second is picked up by the next
    // TryStartFlyingItem, which StartFlyingItem schedules.
    if (std::exchange(_tipsRush->NeedMoneyFlyAction, false) && _tipsRush->Icon) {
        StartFlyProgressToTipsRushIcon();
    } else if (std::exchange(_battlePass->NeedPreogressFlyAction, false) && _battlePass->BattlePassIcon) {
        StartFlyProgressToBattlePassIcon();
    }
}

void MenuBoard::StartFlyProgressToTipsRushIcon() {
    TipsRushIcon* tips = _tipsRush->Icon.Get();
    StartFlyingItem("Prefabs/Interface/fly_tips", FlightTo(*tips, [tips] { tips->FlightItemIsCompleted(); }));
}

void MenuBoard::StartFlyProgressToBattlePassIcon() {
    BattlePassIcon* pass = _battlePass->BattlePassIcon.Get();
    StartFlyingItem("Prefabs/Interface/fly_battle_pass", FlightTo(*pass, [pass] { pass->OnUpdate(true); }));
}

}  // namespace lake
