#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"

namespace lake {

namespace {

constexpr int kMagnetCards = 3;
constexpr float kPullStagger = 0.3f;

void Rename(Card& card, std::string name) {
    card.Name = std::move(name);
    if (card.Opened) card.ChangeOpenedCardImage();
}

}  // namespace

void GameBoard::CheckNeedMagnetAction() {
    if (!TakeStartBooster("magnet_booster", NeedMagnetOnStart, MagnetCost)) return;
    SelectCardsForMagnet();
    ActionMagnet = true;
    SceneBoard()->SetLayersBlocked(true);
}

CardList GameBoard::GetAvailableCardsForMagnet() const {
    CardList cards = GetCardsByType(CardTypes::Simple);
    std::erase_if(cards, [this](const auto& card) { return !IsCardAvailable(*card, {.needSkipOnFly = true}); });
    return cards;
}

void GameBoard::SelectCardsForMagnet() {
    CardList cards = GetAvailableCardsForMagnet();
    Utility::myassert(std::ssize(cards) >= kMagnetCards, this);
    _neededCardsForMagnet.clear();
    while (!cards.empty() && std::ssize(_neededCardsForMagnet) < kMagnetCards) {
        _neededCardsForMagnet.push_back(Utility::TakeRandomElement(cards));
        _neededCardsForMagnet.back()->ForMagnet = true;
    }
    if (!_neededCardsForMagnet.empty()) MakeAvailableMovesAfterMagnet(_neededCardsForMagnet, cards);
}

void GameBoard::MakeAvailableMovesAfterMagnet(const CardList& cardForMagnet, const CardList& otherAvailableCards) {
    // On a tall board the rocket is placed first, and may lie on the one plain card that would be left in sight.
    if (otherAvailableCards.empty() || !Utility::myassert(!cardForMagnet.empty(), this)) return;
    const std::string value = cardForMagnet.back()->GetCardValue();
    const auto plays = [&value](const Ref<Card>& card) { return MatchCardsName(value, card->GetCardValue()); };
    if (std::ranges::any_of(otherAvailableCards, plays)) return;

    Card& swapCard = *Utility::GetRandomElement(otherAvailableCards);
    const auto donor = std::ranges::find_if(
        _allCards, [&](const Ref<Card>& card) { return card != cardForMagnet.back() && plays(card); });
    if (donor == _allCards.end()) return Rename(swapCard, _deck->ExchangeToTrueCard(swapCard, value));

    std::string donated = (*donor)->Name;
    Rename(**donor, swapCard.Name);
    Rename(swapCard, std::move(donated));
}

void GameBoard::CreateMagnetWhenReady() {
    const auto create = [this] { CreateMagnetIfNeed(); };
    if (Dialog* tutorial = Dialogs().GetDialogByType(DialogType::Tutorial)) {
        tutorial->OnCloseCompleteAction.Add(Level(), create);
    } else if (_deck->WasShownDeck()) {
        create();
    } else {
        _deck->OnShowDeckComleted.Add(Level(), create);
    }
}

void GameBoard::CreateMagnetIfNeed() {
    if (!ActionMagnet || _magnet) return;
    // Not under the card layer, which a tall board scrolls with every card that the magnet takes.
    _magnet = Instantiate("Prefabs/CardLockers/magnet", *_openedDeckCardDummy);
    auto& animator = *Ref(_magnet->Get<Animator>());
    animator.SetTrigger("action");
    DelayedCall(Level(), Utility::GetAnimLength(&animator, "action"), [this] { EndMagnetAction(); });
}

void GameBoard::StartMagnetAction() {
    PlaySound("boosters/magnet_start");
    float delay = 0;
    for (const auto& card : std::exchange(_neededCardsForMagnet, {})) {
        DelayedCall(Level(), delay, [this, card] {
            if (IsInPlay()) FlyCardAction(*card, {.needSaveUndo = false});
        });
        delay += kPullStagger;
    }
}

void GameBoard::EndMagnetAction() {
    // While the magnet still acts, so that the others wait in the queue for it.
    CheckNeedBoosterOnStart(true);
    _magnet->Destroy();
    ActionMagnet = false;
    SceneBoard()->SetLayersBlocked(false);
    CheckNeedShowOtherBoosters();
    // Its cards may have won the level, and a lesson over the win would only flash up and go.
    if (!IsInPlay()) return;
    if (!StartTutorialByName("magnet_on_board")) TryCreateTutorial();
}

}  // namespace lake
