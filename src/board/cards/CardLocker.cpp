/*
 * Shows, sorts and hit-tests a piece that lies among the cards, and starts the board's rocket
 * action when it is tapped. Showing and hiding change only the alpha of its group, so a hidden
 * piece keeps its node and collider as they were.
 */
#include "board/cards/CardLocker.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Bindings.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kFadeTime = 0.3f;

}  // namespace

void CardLocker::Bind(Bindings& bindings) {
    bindings.Enum("type", _type, {"Rocket"});
    bindings.Value("needHideOnStart", _needHideOnStart);
    bindings.Value("timeToRemove", _timeToRemove);
    bindings.Own(_canvas);
    bindings.Own(_canvasGroup);
    bindings.Own(_collider);
}

void CardLocker::Show(bool needTween) {
    // `Hide` leaves this set: it records that the piece was shown once, not that it is visible
    // now.
    WasShown = true;
    SetAlpha(1, needTween);
}

void CardLocker::Hide(bool needTween) {
    SetAlpha(0, needTween);
}

void CardLocker::SetAlpha(float alpha, bool needTween) {
    if (needTween) {
        TweenAlpha(*_canvasGroup, alpha, kFadeTime);
    } else {
        _canvasGroup->Alpha = alpha;
    }
}

int CardLocker::GetRenderOrder() const {
    return _canvas->Order;
}

void CardLocker::SetLayerName(SortingLayer layer) {
    _canvas->Layer = layer;
}

void CardLocker::SetRenderOrderBySibling() {
    // Doubled as for cards, so that both kinds sort by one scale: sibling index 2 gives order 4.
    _canvas->SortAt(SortingLayer::CardLayer, 2 * GetNode().SiblingIndex());
}

bool CardLocker::IsIntersectedByCard(const Card& otherCard) const {
    return _collider->Touches(otherCard.Collider());
}

void CardLocker::MakeClickOnUnavailable() {
    // A piece without an animator simply doesn't react.
    if (auto* animator = GetNode().Get<Animator>()) animator->SetTrigger("not_available");
}

void CardLocker::MakeClickAction() {
    // Set before the call, so the board already finds the piece used during the action.
    Disabled = true;
    LevelBoard()->FlyBoosterRocketAction(*this);
}

}  // namespace lake
