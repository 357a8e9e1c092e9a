#include <algorithm>
#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "board/GameBoard.h"
#include "board/deck/CoinsPopup.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"

namespace lake {

namespace {

/// A finger that lands just beside a card still takes it.
constexpr float kFingerRadius = 15;
constexpr int kRightCardSounds = 4;
/// A spent locker stays this long, for its particles to die down.
constexpr float kLockerAfterlife = 5;

constexpr float kHintSwell = 1.05f;
constexpr float kHintSwellTime = 0.2f;
constexpr int kHintPulses = 2;

/// A played card is tossed up and toward the middle of the screen, and falls onto the pile from there.
BezierPath PathToOpenPile(Vec2 from, Vec2 to) {
    const Vec2 kToss{200, 240};
    const Vec2 peak{from.x - std::clamp(from.x, -kToss.x, kToss.x), from.y + kToss.y};
    return {from, peak, peak, to};
}

/// Pulses out from the size it has and back, in straight strokes.
void FocusAvailableMove(Card& card) {
    if (card.ForTutorial || card.EnabledLockCard()) return;
    const float size = card.GetNode().Scale().x;
    constexpr auto kStrokes = static_cast<float>(2 * kHintPulses);
    card.FocusTween =
        TweenValue(card.GetNode(), 0, kStrokes, kStrokes * kHintSwellTime, [hinted = Ref(card), size](float strokes) {
            const float swell = 1 - std::abs(std::fmod(strokes, 2.f) - 1);
            hinted->GetNode().SetScale(size * std::lerp(1.f, kHintSwell, swell));
        });
    card.FocusTween.OnComplete(card, [hinted = Ref(card)] { hinted->FocusTween = {}; });
}

}  // namespace

// --- Taps ---

bool GameBoard::CheckClickOnCard() {
    // The press that closes the open options is not meant for the board; the cards are locked then, a rocket is not.
    if (ActionMagnet || _undoBlocksTaps || _optionsShown) return false;
    if (const auto* tutorial = TutorialDialog::Playing(); tutorial && !tutorial->IsStepCompleted()) return false;
    const Node* hit = GetClickedNearestObj();
    if (!hit) return false;
    if (auto* card = hit->Get<Card>()) return ClickOnCard(*card);
    auto* locker = hit->Get<CardLocker>();
    return Utility::myassert(locker != nullptr, this) && ClickOnLocker(*locker);
}

Node* GameBoard::GetClickedNearestObj() {
    if (CheckClickOnSettingsBackground()) return nullptr;
    Node* topmost = nullptr;
    for (const BoxCollider* hit : CircleCast(Input::PointerPosition(), kFingerRadius, {0, 1}, "CardLayer")) {
        Node& piece = hit->GetNode();
        const auto* card = piece.Get<Card>();
        const auto* locker = piece.Get<CardLocker>();
        if ((card && card->OnFlyAction) || (locker && locker->Disabled)) continue;
        if ((card && card->ForTutorial) || (locker && locker->ForTutorial)) return &piece;
        if (!topmost || piece.SiblingIndex() > topmost->SiblingIndex()) topmost = &piece;
    }
    return topmost;
}

bool GameBoard::ClickOnCard(Card& card) {
    if (!Utility::Contains(_allCards, &card)) return false;
    if (card.ForMagnet || card.IgnoreLeftTime > 0 || card.EnabledLockCard()) return false;
    // The tutorial moves on before the card does, so that what the card sets off meets the next step.
    if (card.ForTutorial) TutorialDialog::ReportTapOn(card.GetNode());

    if (card.Type == CardTypes::Adding) {
        const CardMarker* marker = card.GetCardMarker();
        if (marker && marker->Enabled) card.ClickOnNotUpperCard();
        return false;
    }
    if (!card.OnOpenAction && !(card.UpperCard && card.Opened)) {
        card.ClickOnNotUpperCard();
    } else if (IsCardAvailable(card, {.needSkipOnOpen = true})) {
        card.MakeClickOnCard();
    }
    return true;
}

bool GameBoard::ClickOnLocker(CardLocker& locker) {
    locker.ForTutorial = false;
    if (!IsLockerAvailable(locker)) {
        locker.MakeClickOnUnavailable();
        return false;
    }
    // Unlike the cards it has no lock, so it waits while a tutorial is about something else.
    if (TutorialDialog::Playing() && Tutorials()->ObjectForInteraction != &locker.GetNode()) return true;
    locker.MakeClickAction();
    TutorialDialog::ReportTapOn(locker.GetNode());
    return true;
}

void GameBoard::PlaySoundClickRightCard() {
    PlaySound(fmt::format("click_on_right_card/click_on_right_card_{}", Random::Cosmetic().Range(0, kRightCardSounds)));
}

void GameBoard::PlaySoundClickWrongCard() {
    PlaySound("click_on_wrong_card");
}

void GameBoard::PlaySoundMissTurn() {
    PlaySound("miss_turn");
}

void GameBoard::PlaySoundCoins() {
    PlaySound("coins");
}

void GameBoard::PlaySoundStartBoard() {
    PlaySound("start_board");
}

// --- A move ---

void GameBoard::FlyCardAction(Card& card, const MoveOptions& options) {
    RemoveCard(card);
    // First, since the record holds how things stood before the move.
    if (options.needSaveUndo) AddCardToUndo(card, CardPlace::GameBoard, GetTouchingCards(card));
    // Only now, since the flight of a rope card that waits steps every card on the board, and the card that is being
    // played doesn't step by its own move.
    if (!IsCardInActiveCardWithRope(card) || IsLevelTesterRunning()) TrySpeedUpCardFlyingWithRope();
    ++_currentCombo;
    AddCoinsRewardFromCard();

    CheckNeedBlockInputBeforeWin();
    SetCardsAndLockersOrderInLayerFromSibling();
    OpenUpperCards({.needDelay = true});
    if (_comboController->IsEnableShield()) _comboController->NeedCalculateShieldLive = true;
    if (_sliderScreenEnabled) MoveCardsLayerToBottomCard();
    _deck->AddCardToOpenedCards(card);
    const bool filledComboBar = _comboController->IncreaseCombo(card.GetCardColor());

    CheckNeedSetFlagAfterFlyCard(card.Name);
    CheckNeedShowTutorialIfNotAvailableMoves(filledComboBar);
    TryCreateTutorial();
    if (options.startAnimation) StartAnimationFlyingCardInDeck(card);
}

void GameBoard::AddCoinsRewardFromCard() {
    _levelReward.LevelCollectedCoins += Settings().CollectCardReward * Profile().StartLevelCoeff() * _currentCombo;
}

void GameBoard::StartAnimationFlyingCardInDeck(Card& card) {
    Node& node = card.GetNode();
    // A rope's second card may start after a draw has ended the run.
    ViewCoinsRewardFromCard(card, Settings().CollectCardReward * std::max(_currentCombo, 1));

    card.StopMotion();
    card.OnFlyAction = true;
    card.CardFlewIntoTheDeck();
    node.SetParent(*_openedDeckCardDummy);

    const float time = Settings().FlyCardToDeckTime;
    card.StartTumble(time, node.Angle());
    card.FlyTween = TweenAlongPath(node, PathToOpenPile(node.Position(), OpenedCardPos()), time).WithEase(Ease::InSine);
    card.FlyTween.OnComplete(*this, [this, landed = Ref(card)] { OnCardLandedInDeck(*landed); });

    StopFocusAllCards();
    OnFlyCardAction(card);
}

void GameBoard::ViewCoinsRewardFromCard(const Card& flyCard, int rewardCount) {
    ShowCoinsPopup(_coinsRewardForCardTemplate, *_cardLayer, flyCard.GetNode().LocalPosition(), rewardCount,
                   {.rise = 100, .riseTime = 0.8f, .fadeTime = 0.2f, .fadeOutAt = 0.5f});
}

void GameBoard::OnFlyCardAction(Card& card) {
    // A rope's second card starts after its record, and may start after a draw's.
    const CardList stepped = TellEveryCardWhichStepped([&](Card& other) { return other.CardFlewOnTheGameBord(card); });
    _undoController.AddSteppedCards(card, CardPlace::GameBoard, stepped);
}

void GameBoard::OnCardLandedInDeck(Card& card) {
    card.GetNode().SetLocalPosition({});
    _deck->SetLastCardUnactive(card);
    card.CardFlewCompletedIntoTheDeck();
    card.CheckNeedSwitchOffAfterFly();
    card.OnFlyAction = false;
    CheckWinState();
}

Vec2 GameBoard::OpenedCardPos() const {
    return _openedDeckCardDummy->Position();
}

// --- Pieces that leave the board ---

void GameBoard::RemoveCard(Card& clickedCard) {
    Utility::myassert(std::erase(_allCards, &clickedCard) > 0, this);
    RemoveCardOfTheColumn(clickedCard.GetNode());
}

void GameBoard::DiscardCard(Card& card) {
    RemoveCard(card);
    card.GetNode().Destroy();
    OnCardLeftWithoutMove();
}

void GameBoard::OnCardLeftWithoutMove() {
    // Before the deal has ended the cards aren't where they belong; its end opens them.
    if (!IsInPlay()) return;
    OpenUpperCards({.needDelay = true});
    const auto isInSight = [this](const Ref<Card>& card) { return CheckCardWithinSightOf(*card); };
    if (_sliderScreenEnabled && std::ranges::none_of(_allCards, isInSight)) MoveCardsLayerToBottomCard();
    CheckWinState();
}

void GameBoard::RemoveCardLocker(CardLocker& locker, bool needDestroy) {
    std::erase(_allLockers, &locker);
    RemoveCardOfTheColumn(locker.GetNode());
    if (!needDestroy) return;
    DelayedCall(locker, locker.TimeToRemove(), [this, spent = Ref(locker)] {
        spent->Collider().SetEnabled(false);
        spent->GetNode().DestroyAfter(kLockerAfterlife);
        if (IsInPlay()) OpenUpperCards({.needDelay = true});
    });
}

// --- Between the deck and the cards ---

void GameBoard::TellEveryCard(const std::function<void(Card&)>& tell) const {
    for (const Ref<Card>& card : CardList(_allCards)) {
        if (card && Utility::Contains(_allCards, card)) tell(*card);
    }
}

CardList GameBoard::TellEveryCardWhichStepped(const std::function<bool(Card&)>& tell) const {
    CardList stepped;
    TellEveryCard([&](Card& card) {
        if (tell(card)) stepped.emplace_back(card);
    });
    return stepped;
}

void GameBoard::SetIgnoreLeftTimeForAllCards(float time) {
    for (const Ref<Card>& card : _allCards) card->IgnoreLeftTime = time;
}

CardList GameBoard::OnChangeDeckCard() {
    return TellEveryCardWhichStepped([](Card& card) { return card.ChangedCardInDeck(); });
}

CardList GameBoard::OnFlyOpenCardToGameBoard() {
    return TellEveryCardWhichStepped([](Card& card) { return card.FlyOpenCardToGameBoard(); });
}

void GameBoard::BuyCards() {
    _deck->OnBuy5Cards();
}

void GameBoard::AddCardFromAddingCard(Vec2 createPosition, int renderOrder) {
    if (_levelLost) return;
    auto* card = Instantiate<Card>(_cardTemplate, _deck->GetNode());
    if (!Utility::myassert(card != nullptr, this)) return;
    card->GetNode().SetPosition(createPosition);
    card->SetRenderOrder(renderOrder);
    _deck->AddCardFromAddingCard(*card);
}

// --- The idle hint ---

void GameBoard::UpdateFocusAvailableMove() {
    const bool isIdle = Dialogs().CountDialogs() == 0;
    if (isIdle && _timeToFocusAvailableMove > 0) {
        _timeToFocusAvailableMove -= Time::Delta();
        return;
    }
    _timeToFocusAvailableMove = kIdleHintTime;
    if (!isIdle) return;
    for (const Ref<Card>& card : GetAvailableMoves(false)) FocusAvailableMove(*card);
}

void GameBoard::StopFocusAllCards() {
    _timeToFocusAvailableMove = kIdleHintTime;
    for (const Ref<Card>& card : _allCards) {
        if (!card->FocusTween) continue;
        std::exchange(card->FocusTween, {}).Cancel();
        // Its own size, which is larger for some kinds of card.
        if (card->GetNode().Scale().x != card->StartScale)
            TweenScale(card->GetNode(), card->StartScale, kHintSwellTime);
    }
}

}  // namespace lake
