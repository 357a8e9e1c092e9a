/*
 * Pairs a tapped lock or key with a random free card of the other kind, flies the key to the lock
 * and takes both off the board. Whichever was tapped, the key's marker runs the flight, and on
 * arrival it discards its own card and calls UnlockMarker on the lock's marker.
 */
#include "board/markers/ties/LockAndKeyMarker.h"

#include "board/GameBoard.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Bindings.h"

namespace lake {

namespace {

constexpr int kFlyingKeyOrder = 5000;
constexpr float kKeyCardFadeTime = 0.2f;
constexpr float kKeyFlightTime = 1;
/// The flight eases out so strongly that the key is all but there by then.
constexpr float kKeyArrivalTime = 0.6f;
constexpr float kTesterWait = 5;

}  // namespace

void LockAndKeyMarker::Bind(Bindings& bindings) {
    bindings.Own(_animator);
}

void LockAndKeyMarker::Init() {
    ParentCard->AfterOpeningSaveToUndoCardsOverlapped = true;
    _animator->SetTrigger("stay_hided");
}

void LockAndKeyMarker::ParentCardOpeningCompleted() {
    _animator->SetTrigger("appearing_smooth");
}

void LockAndKeyMarker::ParentCardClosed() {
    _animator->SetTrigger("stay_hided");
}

bool LockAndKeyMarker::MakeClickOnMarker() {
    // A card already promised to a partner refuses further taps while the key is on its way.
    if (ParentCard->WillBeUnlocked) return false;
    const bool isKey = ParentCard->Type == CardTypes::Key;
    const CardList partners = LevelBoard()->GetCardsByType(isKey ? CardTypes::Lock : CardTypes::Key,
                                                           {.skipOverlap = true, .skipToBeUnlocked = true});
    // GetRandomElement below needs at least one partner; with none the tap does nothing and
    // answers false.
    if (partners.empty()) return false;

    Card& partner = *Utility::GetRandomElement(partners);
    Card& key = isKey ? *ParentCard : partner;
    Card& lock = isKey ? partner : *ParentCard;
    // Both are marked before the flight starts, so another tap in the meantime can't choose either
    // of them again.
    key.WillBeUnlocked = true;
    lock.WillBeUnlocked = true;
    key.GetSpecialMarkerComponent<LockAndKeyMarker>()->FlyToLock(lock);
    LevelBoard()->DelayLevelTester(kTesterWait);
    return true;
}

void LockAndKeyMarker::FlyToLock(Card& lock) {
    Card& key = *ParentCard;
    key.SetRenderOrder(kFlyingKeyOrder);
    key.SmoothlyChangeAlpha(true, 0, kKeyCardFadeTime);
    key.DisableBoxColider();
    LevelBoard()->OpenUpperCards({.needDelay = true});

    _animator->SetTrigger("action");
    TweenMoveLocal(key.GetNode(), lock.GetNode().LocalPosition(), kKeyFlightTime).WithEase(Ease::OutQuart);
    // The key is discarded with 0.4 seconds of its flight left: at 0.6 the ease has covered 1 -
    // 0.4^4, about 97% of the way. The lock's marker is held as a Ref and tested, as it may be
    // gone by then.
    DelayedCall(*this, kKeyArrivalTime, [this, lockMarker = Ref(lock.GetCardMarker())] {
        LevelBoard()->DiscardCard(*ParentCard);
        if (lockMarker) lockMarker->UnlockMarker();
    });
}

void LockAndKeyMarker::UnlockMarker() {
    // The card's removal is given the length of the "action" animation, so the two run side by
    // side.
    const float time = Utility::GetAnimLength(_animator.Get(), "action");
    _animator->SetTrigger("action");
    ParentCard->SmoothlyRemoveTheCard(time);
}

}  // namespace lake
