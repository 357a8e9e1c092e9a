/*
 * Shows the current prize and the next one as icons, and swaps them when a prize is paid.
 * SpawnPrize first has the board create the real cards, then moves the next icon into the active
 * place and creates a new one behind it. A battle pass key may sit on the active icon; it flies
 * off with the prize and is replaced a little later. ResetPrizes builds the same state without the
 * slide and must run after the controller is set.
 */
#include "board/GameBoard.h"
#include "board/combo/ComboController.h"
#include "board/combo/ComboView.h"
#include "core/Game.h"
#include "core/ui/buttons/ColorChanger.h"
#include "core/util/Utility.h"
#include "live/battlepass/BattlePass.h"
#include "live/battlepass/BattlePassBox.h"
#include "live/common/LiveEvents.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kNextIconScale = 0.7f;
constexpr float kNextIconAlpha = 0.5f;
constexpr float kIconFadeTime = 0.2f;
constexpr float kIconSlideTime = 0.4f;
constexpr float kActiveIconDelay = 0.4f;
constexpr float kNextIconDelay = 0.5f;
constexpr float kKeyPopTime = 0.3f;
constexpr float kNextKeyDelay = 0.5f;

// Moves an icon to the origin of its parent, so the caller must set the parent and the starting
// pose beforehand.
void SlideIntoPlace(Node& icon, float scale, float alpha, float delay) {
    CancelTweens(icon);
    for (const Tween& tween : {TweenMoveLocal(icon, {}, kIconSlideTime), TweenScale(icon, scale, kIconSlideTime),
                               TweenAlpha(icon.GetOrAdd<Group>(), alpha, kIconSlideTime)}) {
        tween.After(delay).WithEase(Ease::OutExpo);
    }
}

}  // namespace

Vec2 ComboView::IconPos() const {
    return _activeDummy->Position();
}

void ComboView::ResetPrizes() {
    _activeDummy->DestroyChildren();
    _nextDummy->DestroyChildren();
    // The key was a child of the active dummy and has gone with it. The reference must be cleared,
    // or no new key would be created below.
    _activeBattlePassKey = nullptr;

    const int prizeId = _comboController->CurrentPrizeId();
    _activeIcon = CreatePrizeIcon(prizeId, *_activeDummy);
    _nextIcon = CreatePrizeIcon(prizeId + 1, *_nextDummy);
    _nextIcon->SetScale(kNextIconScale);
    _nextIcon->GetOrAdd<Group>().Alpha = kNextIconAlpha;
    CheckNeedCreateBattlePassKey();
}

void ComboView::SpawnPrize() {
    // Uses the id saved at payment, because CurrentPrizeId has already moved on to the following
    // prize.
    LevelBoard()->AddCardFromComboAction(_comboController->CurrentPrizeIdForSpawn, _comboController->NeedDoublePrize);
    PlaySound("start_combo");
    _prizeAnimator->SetTrigger("pay");
    SetPrizeIcon();
    CheckNeedStartFlyBattlePassKey();
}

void ComboView::SetPrizeIcon() {
    TweenAlpha(_activeIcon->GetOrAdd<Group>(), 0, kIconFadeTime);
    _activeIcon->DestroyAfter(kIconFadeTime);

    // The controller's counter is already raised here. After the first prize it is 1, so the icon
    // for id 1 becomes active and the new one is made for id 2, the first joker.
    _activeIcon = _nextIcon;
    _activeIcon->SetParent(*_activeDummy);
    SlideIntoPlace(*_activeIcon, 1, 1, kActiveIconDelay);

    _nextIcon = CreatePrizeIcon(_comboController->CurrentPrizeId() + 1, *_nextDummy);
    _nextIcon->SetScale(kNextIconScale);
    // Starts half its width to the side and invisible, then slides in 0.1 seconds after the active
    // icon sets off.
    _nextIcon->SetLocalX(_nextIcon->Size().x / 2);
    _nextIcon->GetOrAdd<Group>().Alpha = 0;
    SlideIntoPlace(*_nextIcon, kNextIconScale, kNextIconAlpha, kNextIconDelay);
}

Node& ComboView::CreatePrizeIcon(int prizeId, Node& dummy) {
    const Ref<Node> icon = Instantiate(GetIconTemplateByCurrentPrizeId(prizeId), dummy);
    _colorChanger->AddChild(icon->GetOrAdd<ColorChanger>());
    return *icon;
}

const std::string& ComboView::GetIconTemplateByCurrentPrizeId(int prizeId) const {
    return IsJokerPrize(prizeId) ? _jokerIconTemplate : _cardIconTemplate;
}

void ComboView::CheckNeedCreateBattlePassKey() {
    if (_activeBattlePassKey || LevelBoard()->IsLevelTesterRunning()) return;
    if (!BattlePass::IsAvailable() || !BattlePass::IsRunning() || CurrentBattlePass().IsCompleted(true)) return;

    _activeBattlePassKey = Instantiate(BattlePass::GetBattlePassKeyTemplate(), *_activeDummy);
    if (!_activeBattlePassKey) return;
    Utility::PopIn(*_activeBattlePassKey, kKeyPopTime);
    _colorChanger->AddChild(_activeBattlePassKey->GetOrAdd<ColorChanger>());
}

void ComboView::CheckNeedStartFlyBattlePassKey() {
    // Giving up the reference first means this key can't be sent twice, and lets
    // CheckNeedCreateBattlePassKey make the next one.
    const Ref<Node> key = std::exchange(_activeBattlePassKey, nullptr);
    if (!key) return;
    const Ref<BattlePassBox> box = CurrentBattlePass().BattlePassBox;
    // With no box to fly to, or under the tester, the key is simply removed and no successor is
    // scheduled.
    if (!box || LevelBoard()->IsLevelTesterRunning()) return key->Destroy();

    LevelBoard()->StartFlyBattlePassKey(*key, _comboController->NeedDoublePrize);
    DelayedCall(*this, kNextKeyDelay, [this] { CheckNeedCreateBattlePassKey(); });
}

}  // namespace lake
