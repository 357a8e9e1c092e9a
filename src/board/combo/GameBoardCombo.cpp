/*
 * Connects the board's moves to the combo rules and to the bar. Draws, undos and resets are
 * checked here against the shield and the paid prizes before they reach the controller. In the
 * other direction, the view calls AddCardFromComboAction to turn a paid prize into cards, which
 * are then handed to the deck.
 */
#include "board/GameBoard.h"
#include "board/combo/ComboController.h"
#include "board/combo/ComboView.h"
#include "board/deck/Deck.h"
#include "platform/scene/Templates.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

/// A prize card starts as its icon on the bar.
const Vec2 kPrizeCardScale{0.58f, 0.48f};
constexpr float kPrizeCardAlpha = 0.7f;
constexpr int kPrizeCardOrder = 50;

}  // namespace

void GameBoard::CreateComboController() {
    _comboController = std::make_unique<ComboController>();
    _comboController->Init(*_comboView);
    _comboView->EnableComboBar(true);
}

void GameBoard::SetStateComboBar(bool value) {
    // Counting and display change together, so a hidden bar doesn't collect cards.
    _comboController->IsActive = value;
    _comboView->EnableComboBar(value);
}

Node* GameBoard::GetComboBard() const {
    return &_comboView->GetNode();
}

Node* GameBoard::GetShield() const {
    return &_comboView->Shield();
}

void GameBoard::ResetCombo() {
    // While the shield has lives, the run survives what would otherwise clear it.
    const bool isShielded = _comboController->IsEnableShield() && _comboController->ShieldCountLive > 0;
    if (!isShielded) _comboController->ResetCombo(true);
}

void GameBoard::DeckLiveShield() {
    if (_comboController->IsEnableShield()) _comboController->DeckLiveShield();
}

void GameBoard::UndoComboBar(const UndoCardInfo& record) {
    ComboController& combo = *_comboController;
    if (record._cardPlace == CardPlace::Deck) {
        combo.UndoShieldLive(record._currentCountLiveShield);
    } else {
        // Taking back a played card also takes back the life that the next draw would have cost.
        combo.NeedCalculateShieldLive = false;
    }
    // A prize that was paid since is never taken back.
    if (combo.CurrentPrizeId() == record._currentComboObjectSteps) combo.UndoAction(record._comboVisualColors);
}

void GameBoard::AddCardFromComboAction(int prizeId, bool needDoubleCard) {
    for (int cardId = 0; cardId < (needDoubleCard ? 2 : 1); ++cardId) {
        // The card is a child of the deck but is placed at the icon's world position, so it seems
        // to leave the bar.
        auto* card = Instantiate<Card>(_cardTemplate, _deck->GetNode());
        if (!card) return;
        card->GetNode().SetScale(kPrizeCardScale);
        card->GetNode().SetPosition(_comboView->IconPos());
        card->GetGroup().Alpha = kPrizeCardAlpha;
        // The card takes no clicks through its collider when it is handed to the deck.
        card->DisableBoxColider();
        card->SetLayerName(SortingLayer::CardLayer);
        // At 50 above the bar's order, the card is drawn over the prize icon, which sits at 20
        // above it.
        card->SetRenderOrder(_comboView->SortingOrderForCard() + kPrizeCardOrder);
        card->FromCombo = true;
        _deck->AddCardFromCombo(*card, prizeId, cardId);
    }
}

}  // namespace lake
