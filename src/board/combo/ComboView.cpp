/*
 * Draws the row of dots, the badge for a one-coloured run and the sorting of the whole bar. Init
 * ties the view to a level's controller; from then on the controller pushes each change of the run
 * through OnUpdateView, while OnFrame polls for a prize to spawn. An update sets the dots and the
 * badge first and resizes the row last, when the controller has asked for it. The prizes and the
 * shield share the same node and sorting state.
 */
#include "board/combo/ComboView.h"

#include <algorithm>

#include "board/combo/ComboController.h"
#include "board/combo/ComboStepDot.h"
#include "core/ui/buttons/ColorChanger.h"
#include "platform/animation/Animator.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/Text.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

/// The board hands over an order this far above its highest card.
constexpr int kBoardOrderMargin = 100;
constexpr int kIconsOrder = 20;
constexpr float kResizeTime = 0.2f;
constexpr float kBadgeOvershoot = 1.1f;
constexpr float kBadgeFadeTime = 0.2f;
constexpr float kBadgeSettleTime = 0.1f;

}  // namespace

void ComboView::Bind(Bindings& bindings) {
    bindings.Own(_animator);
    bindings.Own(_colorChanger);
    bindings.Link("backTrans", _backTrans);
    bindings.Link("comboStepDots", _comboStepDots);
    bindings.Value("startPosX", _startPosX);
    bindings.Value("spacingX", _spacingX);
    bindings.Value("dotSizeX", _dotSizeX);
    bindings.Link("x2ComboObj", _x2ComboObj);

    bindings.Link("iconCardBack", _iconCardBack);
    bindings.Link("prizeAnimator", _prizeAnimator);
    bindings.Link("activeDummy", _activeDummy);
    bindings.Link("nextDummy", _nextDummy);
    bindings.TemplatePath("cardIconTemplate", _cardIconTemplate);
    bindings.TemplatePath("jokerIconTemplate", _jokerIconTemplate);

    bindings.Link("shieldObj", _shieldObj);
    bindings.Link("shieldAnimator", _shieldAnimator);
    bindings.Link("countLiveShield", _countLiveShield);
    bindings.Link("particleUnderShield", _particleUnderShield);
    bindings.Link("particleDamage", _particleDamage);
    bindings.TemplatePath("particleTemplate", _particleTemplate);
    bindings.Link("cornersForParticle", _cornersForParticle);
}

void ComboView::Init(ComboController& controller, int maxSorting) {
    // The controller must be set first, because UpdateBackView and ResetPrizes below read the step
    // count and prize id from it.
    _comboController = controller;
    controller.OnUpdateView = {*this, [this](const std::vector<CardColor>& colors) { UpdateView(colors); }};
    CancelTweens(*this);

    for (const auto& dot : _comboStepDots) dot->SetActive(false, CardColor::Red);
    UpdateBackView(false);
    HideX2Badge();
    ResetPrizes();
    ResetShield();

    // Set directly rather than through SetSortingLayerName, so that the sorting is applied once,
    // with both the new layer and the new order.
    _layerName = SortingLayer::CardLayer;
    SetSortingOrder(maxSorting);
    CheckNeedEnableVisualParticleUnderShield();
}

void ComboView::OnFrame() {
    // Taking the flag and clearing it in one step gives one spawn for each request, however many
    // frames follow. The check for null covers frames before Init.
    if (_comboController && std::exchange(_comboController->NeedAddPrize, false)) SpawnPrize();
}

void ComboView::EnableComboBar(bool value) {
    GetNode().SetActive(value);
}

bool ComboView::IsBarEnabled() const {
    return GetNode().IsActive();
}

void ComboView::UpdateView(const std::vector<CardColor>& cardsColors) {
    UpdateDots(cardsColors);
    UpdateX2Badge();
    // After a prize the lit dots start to go out before the row shrinks to the next length, for
    // example from 6 dots to 5.
    if (std::exchange(_comboController->NeedUpdateBackView, false)) UpdateBackView(true);
}

void ComboView::UpdateDots(const std::vector<CardColor>& cardsColors) {
    for (std::size_t i = 0; i < _comboStepDots.size(); ++i) {
        ComboStepDot& dot = *_comboStepDots[i];
        // A dot goes dark when the run is too short to reach it or when its node is hidden because
        // the row is shorter now.
        if (i >= cardsColors.size() || !dot.GetNode().IsActive()) {
            if (dot.IsActive()) dot.SetActive(false, dot.DotColor(), {.needTween = true});
        } else if (dot.IsActive()) {
            // A dot that is already lit changes colour without a new flash. This matters after an
            // undo, which can replace the whole run.
            dot.ChangeDotColor(cardsColors[i]);
        } else {
            dot.SetActive(true, cardsColors[i], {.needTween = true});
        }
    }
}

void ComboView::UpdateBackView(bool needTween) {
    // The row can't show more dots than the scene has linked, even if the prize asks for a longer
    // run.
    const int steps = std::min(_comboController->CurrentComboSteps(), static_cast<int>(_comboStepDots.size()));
    for (int i = 0; const auto& dot : _comboStepDots) dot->GetNode().SetActive(i++ < steps);
    SetBackSize(steps, needTween);
}

void ComboView::SetBackSize(int steps, bool needTween) {
    // Two end margins plus one dot and one gap for each step after the first. With the default
    // sizes, 6 steps give 2 * 58 + 5 * (55 + 28) = 531 and 4 steps give 365.
    const float width = 2 * _startPosX + static_cast<float>(steps - 1) * (_dotSizeX + _spacingX);
    CancelTweens(*_backTrans);
    if (!needTween) return _backTrans->SetSizeX(width);
    TweenSize(*_backTrans, {width, _backTrans->Size().y}, kResizeTime);
}

void ComboView::UpdateX2Badge() {
    // A single card is trivially of one colour, so the badge waits for the second.
    const bool isDoubled = _comboController->CurrentActiveComboCount() > 1 && _comboController->IsAllCardIsOneColor();
    // Without this, each further card of the same colour would replay the badge's entrance.
    if (isDoubled == _x2ComboShown) return;
    isDoubled ? ShowX2Badge() : HideX2Badge();
}

void ComboView::ShowX2Badge() {
    _x2ComboShown = true;
    Node& badge = _x2ComboObj->GetNode();
    CancelTweens(badge);
    badge.SetActive(true);
    badge.SetScale(0);
    _x2ComboObj->Alpha = 0;
    TweenAlpha(*_x2ComboObj, 1, kBadgeFadeTime);
    // The badge grows to 1.1 in 0.2 seconds, then settles to 1 in another 0.1.
    TweenScale(badge, kBadgeOvershoot, kBadgeFadeTime);
    TweenScale(badge, 1, kBadgeSettleTime).After(kBadgeFadeTime);
}

void ComboView::HideX2Badge() {
    _x2ComboShown = false;
    Node& badge = _x2ComboObj->GetNode();
    CancelTweens(badge);
    TweenScale(badge, kBadgeOvershoot, kBadgeSettleTime);
    TweenAlpha(*_x2ComboObj, 0, kBadgeFadeTime).After(kBadgeSettleTime);
    // The node is switched off when the last tween ends, 0.3 seconds after the start: 0.1 for the
    // swell and 0.2 for the shrink.
    TweenScale(badge, 0, kBadgeFadeTime).After(kBadgeSettleTime).OnComplete(*this, [this] {
        _x2ComboObj->GetNode().SetActive(false);
    });
}

void ComboView::SetSortingLayerName(SortingLayer layer) {
    _layerName = layer;
    ApplySorting();
}

void ComboView::SetSortingOrder(int sortingOrder) {
    // Everything on the bar is placed relative to this value. An incoming order of 130 puts the
    // back at 30 and the shield and prize icon at 50.
    _sortingOrder = sortingOrder - kBoardOrderMargin;
    ApplySorting();
}

void ComboView::ApplySorting() {
    _backTrans->Get<Canvas>()->SortAt(_layerName, _sortingOrder);
    _shieldObj->Get<Canvas>()->SortAt(_layerName, _sortingOrder + kIconsOrder);
    _iconCardBack->Get<Canvas>()->SortAt(_layerName, _sortingOrder + kIconsOrder);
    SortParticles();
}

}  // namespace lake
