/*
 * Places the rocket booster on a card and later flies it up the screen, knocking off the cards it
 * meets. The flight has two parts: a drop to just above the bottom panel, then a climb that tests
 * for hits at every tween step. Targets are chosen once at launch and only dwindle afterwards.
 * _onFlyRocket is set from the start of the drop until 1.5 s into the climb, and undo is refused
 * for that time.
 */
#include "board/GameBoard.h"
#include "board/markers/ties/RopeMarker.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kDropTime = 1.5f;
constexpr float kClimbTime = 6;
/// The climb eases out, so the rocket has left the screen long before it ends.
constexpr float kBusyClimbTime = 1.5f;
constexpr float kClimbMargin = 200;

constexpr float kFallTime = 0.7f;
constexpr float kFallBowWidth = 300;
constexpr float kFallBowHeight = 360;
constexpr float kFallDrift = 200;
constexpr float kFallDepth = 400;

// Puts the particles one step behind the rocket. The order is taken from the rocket as it is now,
// so this has to be repeated whenever the rocket is sorted anew.
void SortExhaust(CardLocker& rocket) {
    Utility::ChangeLayerAndSortingOrderFoParticle(rocket.GetNode(), SortingLayer::CardLayer,
                                                  rocket.GetRenderOrder() - 1);
}

// A rope card falls only when its rope is available, since its partner falls with it, and an
// open-close card only while open.
bool CanBeKnockedOff(const Card& card) {
    if (!card.CanDestroyByRocket()) return false;
    switch (card.Type) {
        case CardTypes::Rope:
            return GameBoard::IsRopeAvailable(card);
        case CardTypes::OpenClose:
            return card.GetCardMarker()->Opened();
        case CardTypes::Victim:
        case CardTypes::Combination:
        case CardTypes::Bomb:
            return false;
        default:
            return true;
    }
}

/// Up, toward the middle of the screen, and down.
BezierPath FallPath(Vec2 start) {
    // A card at (500, 100) gets its control point at (200, 460) and ends at (300, -300). The bow
    // is limited by the distance to the middle, so from x = -100 the control point lies at 0. At x
    // = 0 the sign is 0 and the card goes straight up and down.
    const float inward = -glm::sign(start.x);
    const Vec2 control = start + Vec2(inward * std::min(kFallBowWidth, std::abs(start.x)), kFallBowHeight);
    return {start, control, control, start + Vec2(inward * kFallDrift, -kFallDepth)};
}

void FlyCardAfterRocketCollision(Card& card) {
    card.StopMotion();
    card.StartTumble(kFallTime, 0);
    TweenAlongPath(card.GetNode(), FallPath(card.GetNode().Position()), kFallTime).WithEase(Ease::InSine);

    // The fade fills the second half of the fall, from 0.35 to 0.7 s, and the node is destroyed
    // only when it ends. The captured reference is what the callback uses to reach the card.
    TweenAlpha(card.GetGroup(), 0, kFallTime / 2).After(kFallTime / 2).OnComplete(card, [fallen = Ref(card)] {
        if (auto* tied = fallen->GetSpecialMarkerComponent<RopeMarker>()) tied->DestroyRope();
        fallen->GetNode().DestroyImmediately();
    });
}

}  // namespace

// Tries its rules from the best to the loosest, each only if the earlier ones found nothing, and
// picks at random among the finds. Null when no card fits.
Card* GameBoard::GetCardForRocketBooster() const {
    CardList candidates;
    const auto tryCards = [&](bool onlyUpper, auto fitsPlace) {
        if (!candidates.empty()) return;
        for (const auto& card : _allCards) {
            if (!card->CanBeRocket(onlyUpper)) continue;
            const Column column = GetCardColumn(*card);
            const auto place = std::find(column.begin(), column.end(), &card->GetNode());
            // The top card counts as 1 from the top. In a column of five, the card at index 3 has
            // three below it and is second from the top.
            if (fitsPlace(place - column.begin(), column.end() - place)) candidates.push_back(card);
        }
    };
    // The first rocket lies open to view, for its tutorial; later ones have to be dug out.
    if (!Profile().IsHaveFlag(kRocketTutorialFlag)) tryCards(true, [](auto, auto) { return true; });
    tryCards(false, [](auto, auto placeFromTop) { return placeFromTop == 2 || placeFromTop == 3; });
    tryCards(false, [](auto cardsBelow, auto) { return cardsBelow >= 3; });

    if (!Utility::myassert(!candidates.empty(), this, "Can't find card for rocket booster!")) return nullptr;
    return Utility::GetRandomElement(candidates).Get();
}

// An empty view means that the type has no template, and callers must test for it.
std::string_view GameBoard::GetLockerTemplateByType(LockerType type) {
    return type == LockerType::Rocket ? "Prefabs/CardLockers/start_level_rocket" : "";
}

void GameBoard::CheckNeedAddRocketBooster(bool afterMagnet) {
    if (!TakeStartBooster("rocket_booster", NeedRocketOnStart, RocketCost)) return;
    const Card* card = GetCardForRocketBooster();
    if (!card) return;
    const std::string_view lockerTemplate = GetLockerTemplateByType(LockerType::Rocket);
    if (!Utility::myassert(!lockerTemplate.empty(), this)) return;
    auto* rocket = Instantiate<CardLocker>(lockerTemplate, *_cardLayer);
    if (!Utility::myassert(rocket != nullptr, this)) return;

    rocket->GetNode().SetPosition(card->GetNode().Position());
    rocket->GetNode().SetAngle(card->GetNode().Angle());
    rocket->GetNode().SetScale(card->StartScale);
    // Directly above its card among the siblings, from which the drawing order is then worked out.
    rocket->GetNode().SetSiblingIndex(card->GetNode().SiblingIndex() + 1);
    _allLockers.emplace_back(rocket);
    // A queued rocket already lies on the board, but ShowLockersOnStart passes it over until the
    // queue makes it available.
    if (CheckNeedQueueForBoosters() && (ActionMagnet || _showShieldBoosterInQueue)) {
        _showRocketBoosterInQueue = true;
        rocket->AvailableForShow = false;
    }
    SetCardsAndLockersOrderInLayerFromSibling();
    _needToRecalculateColumnsCards = true;

    if (afterMagnet) {
        rocket->Hide(false);
        rocket->Show(true);
        SetCardsColor();
    }
    CheckNeedCreateTutorialForRocket();
}

// The drawing order follows the sibling order, so it has to be worked out again after the change.
// The piece must be a child of the card layer.
void GameBoard::BringToFront(Node& piece) {
    piece.SetSiblingIndex(_cardLayer->ChildCount());
    SetCardsAndLockersOrderInLayerFromSibling();
}

void GameBoard::FlyBoosterRocketAction(CardLocker& rocket) {
    _onFlyRocket = true;
    Node& node = rocket.GetNode();
    BringToFront(node);
    // After BringToFront, which gives the rocket a new order.
    SortExhaust(rocket);
    OpenUpperCards({.needDelay = true});

    node.Get<Animator>()->Play("start_fly");
    // Rests the rocket's lower edge on the panel's upper edge, for centred pieces: a panel at 50,
    // 100 high, and a rocket 200 high give 50 + 150 = 200.
    const float padY = _gameBottomHud->Position().y + (_gameBottomHud->Size().y + node.WorldSize().y) / 2;
    TweenAngle(node, 0, kDropTime).WithEase(Ease::OutExpo);
    TweenMoveY(node, padY, kDropTime).WithEase(Ease::OutExpo).OnComplete(rocket, [this, fired = Ref(rocket)] {
        LaunchRocket(*fired);
    });
}

void GameBoard::LaunchRocket(CardLocker& rocket) {
    // Taken at launch, so cards that the rocket itself uncovers on its way are not hit.
    _neededCardsForRocket = FindUpperCards();
    rocket.GetNode().Get<Animator>()->Play("fly");
    PlaySound("boosters/rocket_start");

    const auto climb = [this, fired = Ref(rocket)](float y) {
        fired->GetNode().SetGlobalY(y);
        UpdateFlyRocket(*fired);
    };
    TweenValue(rocket, rocket.GetNode().Position().y, Screen::Size().y + kClimbMargin, kClimbTime, climb)
        .WithEase(Ease::OutExpo)
        .OnComplete(rocket, [this, spent = Ref(rocket)] {
            // Or a tall board's next scroll would bring it back into view.
            spent->Hide(false);
            RemoveCardLocker(*spent, true);
        });
    DelayedCall(Level(), kBusyClimbTime, [this] {
        // Cleared before the waiting callbacks run, so that they find the rocket no longer busy,
        // though its tween still goes on.
        _onFlyRocket = false;
        OnFlyRocketCompleted.Drain();
    });
}

void GameBoard::UpdateFlyRocket(const CardLocker& rocket) {
    // The player may have played some of them since the climb began.
    std::erase_if(_neededCardsForRocket,
                  [this](const auto& card) { return !card || !Utility::Contains(_allCards, card); });

    // Hits are gathered first and knocked off afterwards, so the list is not changed while it is
    // being walked.
    CardList hitCards;
    for (const auto& card : _neededCardsForRocket) {
        if (!CanBeKnockedOff(*card) || !rocket.IsIntersectedByCard(*card)) continue;
        // Both cards of a pair can be hit in the same step, and each must fall only once.
        Utility::AddUniqueElements(hitCards, {card});
        if (Card* pair = card->GetCardMarker() ? card->GetCardMarker()->PairCard() : nullptr) {
            Utility::AddUniqueElements(hitCards, {Ref(pair)});
        }
    }
    for (const auto& card : hitCards) {
        // Asked again for each card, since the one before may have ended the level.
        if (IsInPlay()) KnockOff(*card);
    }
}

// The card leaves the board's play at once, while its node lives on for the fall. The other cards'
// markers hear of it while it still exists, and the board reacts last, with the card already
// removed.
void GameBoard::KnockOff(Card& card) {
    card.OnFlyAction = true;
    BringToFront(card.GetNode());
    RemoveCard(card);
    FlyCardAfterRocketCollision(card);
    TellEveryCard([&card](Card& other) {
        if (CardMarker* marker = other.GetCardMarker()) marker->CardKnockedOff(card);
    });
    OnCardLeftWithoutMove();
}

}  // namespace lake
