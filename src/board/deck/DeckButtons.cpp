/*
 * Runs the joker and end-turn buttons, from the press to the card or the dialog that follows. A
 * joker is paid for, recorded for undo and put on the open pile's list at once, and only then
 * flies there; meanwhile `Active` is off, so TakesActions refuses draws and further jokers. The
 * end-turn button slides in from below the screen when a draw empties the closed pile, and slides
 * out again when cards arrive.
 */
#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "levelflow/end/LoseDialog.h"
#include "levelflow/start/ItemCountView.h"
#include "platform/scene/Screen.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "platform/ui/layout/Group.h"

namespace lake {

namespace {

constexpr float kShowJokerDelay = 0.5f;
constexpr float kJokerFlyTime = 0.5f;
constexpr float kJokerStartScale = 0.5f;
constexpr float kJokerStartAngle = -18;
constexpr float kEndTurnSlideTime = 0.3f;

// A world height 200 units under the screen's lower edge: an edge at -960 gives -1160. The
// button's shown place is local 0 instead, so the two slides use different coordinates.
float HiddenEndTurnY() {
    return Screen::Bounds().min.y - 200;
}

}  // namespace

void Deck::InitButtons() {
    _buttonEndTurn->OnClick(*this, [this] { OnEndTurnClick(); });
    _buttonBoosterJoker->OnClick(*this, [this] { OnBoosterJokerClick(); });
}

bool Deck::TakesActions() const {
    // The magnet's moves leave no records, so a joker between them could not be undone.
    if (_board->ActionMagnet) return false;
    return Active && _board->IsInPlayWithCardsLeft() && !_board->OnUndoAction();
}

void Deck::BlockClick(bool needBlock) {
    _buttonBoosterJoker->SetInteractive(!needBlock);
    _buttonEndTurn->SetInteractive(!needBlock);
    // This flag also guards the closed pile, so blocking the buttons stops draws as well.
    Active = !needBlock;
}

Node& Deck::GetJokerButton() const {
    return _buttonBoosterJoker->GetNode();
}

Node& Deck::GetEndTurnButton() const {
    return _buttonEndTurn->GetNode();
}

// --- The joker ---

void Deck::SetStateJoker(bool value, DeckMotion motion) {
    const bool smoothly = motion.smoothly;
    // On the early levels only showing is refused; a request to hide still goes through.
    if (value && Profile().CurrentLevelId < kFirstLevelWithJoker) return;
    // Only a smooth request may be skipped as a repeat. An instant one is applied again, whatever
    // the flag says.
    if (smoothly && value == _jokerEnabled) return;
    _jokerEnabled = value;
    // Otherwise a joker hidden within the half second of a pending smooth show would come back
    // when the delay ends.
    _showJokerTween.Cancel();
    if (value && smoothly) {
        _showJokerTween = DelayedCall(*_level, kShowJokerDelay, [this] { GetJokerButton().SetActive(true); });
    } else {
        GetJokerButton().SetActive(value);
    }
}

void Deck::ResetJokerPos() {
    // A tween still running would move the button away again after the reset.
    CancelTweens(GetJokerButton());
    GetJokerButton().SetLocalY(0);
}

void Deck::OnBoosterJokerClick() {
    if (_board->PressClosedOptions() || !TakesActions() || !OpenedDeckCard()) return;
    if (OpenedDeckCard()->IsJoker() && GameBoard::StartTutorialByName("repeated_joker_info")) return;
    // Paying comes after the checks that can turn the press down, since nothing here gives the
    // price back.
    const std::optional<int> price = PayForJoker();
    if (!price) return;
    if (!Profile().IsHaveFlag("tutorial_joker")) Profile().SetFlag("tutorial_joker");
    _jokerCountView->SetItemCount();

    Card* joker = AddJoker();
    if (!joker) return;
    Active = false;
    Main().AddSpendInLevelResourcesForStat("joker", 1);
    _board->AddCardToUndo(*joker, CardPlace::Deck, {}, *price);
    // The joker counts as the open card from now on, although it has yet to fly there.
    AddCardToOpenedCards(*joker);
    FlyJokerToOpenPile(*joker);
}

// Tries the free first joker, then an owned one, then coins. The result also tells undo how it was
// paid for.
std::optional<int> Deck::PayForJoker() {
    User& user = Profile();
    if (!user.IsHaveFlag("was_used_joker")) {
        user.SetFlag("was_used_joker");
        // A price of 0 still counts as paid; only an empty optional makes the caller give up.
        return 0;
    }
    if (user.GetItemCountByType(ItemViewType::Joker) > 0) {
        user.SetItemCountByType(ItemViewType::Joker, -1);
        RequestSave();
        return kJokerPaidWithItem;
    }
    const int price =
        GameResources::Instance().GetBoosterPrice(ItemViewType::Joker, user.StartLevelCoeff(), user.CurrentLevelId);
    if (!user.IsHaveCoins(price, {.needStoreDlg = true, .storeDlgDelay = kOpenDelay})) return std::nullopt;
    user.DecCoinsCount(price, "joker", true);
    return price;
}

Card* Deck::AddJoker() {
    // It starts beside the deck's node and moves under `_openedCardPos` when it lands.
    auto* joker = Instantiate<Card>(_cardTemplate, *GetNode().Parent());
    if (!Utility::myassert(joker != nullptr, this)) return nullptr;
    MakePileCard(*joker, std::string(kJokerName), true);
    // A tutorial may have lifted the button above its dimming.
    joker->SetLayerName(GetJokerButton().GetInParents<Canvas>()->Layer);
    Node& node = joker->GetNode();
    node.SetPosition(GetJokerButton().Position());
    node.SetScale(kJokerStartScale);
    node.SetLocalAngle(kJokerStartAngle);
    return joker;
}

void Deck::FlyJokerToOpenPile(Card& joker) {
    Node& node = joker.GetNode();
    joker.OnFlyAction = true;
    joker.GetGroup().Alpha = 0;
    TweenAlpha(joker.GetGroup(), 1, 0.15f);
    TweenScale(node, 1, 0.4f);
    Utility::RotationZ(node, 0, -360, kJokerFlyTime).WithEase(Ease::InCubic);

    const BezierPath path = Utility::BuildFlyCurve(node.Position(), _openedCardPos->Position(), -90, 0.5f);
    // Kept in the card so that StartFlyOpenCardToGameBoard can finish the flight early; the
    // landing steps below then run at once.
    joker.FlyTween = TweenAlongPath(node, path, kJokerFlyTime).WithEase(Ease::InCubic);
    joker.FlyTween.OnComplete(*this, [this, landed = Ref(joker)] {
        landed->SetLayerName(SortingLayer::CardLayer);
        landed->GetNode().SetParent(*_openedCardPos);
        landed->EnableShadow();
        SettleOnOpenPile(*landed);
        // Turned on last, when the joker lies in its place and a new draw or joker can follow.
        Active = true;
    });
}

// --- The end of the turn ---

void Deck::SetEndTurnButtonActive(bool isActive, DeckMotion motion) {
    if (isActive) {
        ShowEndTurnButton();
    } else {
        HideEndTurnButton(motion);
    }
}

void Deck::ShowEndTurnButton() {
    Node& button = GetEndTurnButton();
    // A slide out still under way would switch the button off at its end, in spite of this call.
    CancelTweens(button);
    button.SetGlobalY(HiddenEndTurnY());
    button.SetActive(true);
    // The press that drew the last card may be followed by another on the same spot.
    _buttonEndTurn->SetInteractive(false);
    // Tied to `_level`, so that a level cleared during the slide gets no tutorial from it.
    TweenMoveLocalY(button, 0, kEndTurnSlideTime).WithEase(Ease::InCubic).OnComplete(*_level, [this] {
        OnEndTurnButtonShown();
    });
}

void Deck::OnEndTurnButtonShown() {
    _buttonEndTurn->SetInteractive(true);
    // The tutorial waits for a real dead end: no dialog open, cards left on the board and no move
    // available.
    if (Dialogs().CountDialogs() > 0 || !_board->IsInPlay() || _board->AllCards().empty()) return;
    if (_board->CheckAvailableMoves({.onlyCheck = true})) return;
    GameBoard::StartTutorialByName("buying_five_cards");
}

void Deck::HideEndTurnButton(DeckMotion motion, float delay) {
    Node& button = GetEndTurnButton();
    // Takes effect at once, so the button can't be pressed while it waits out the delay or slides
    // away.
    _buttonEndTurn->SetInteractive(false);
    // Also drops a slide in, whose completion would make the button pressable again.
    CancelTweens(button);
    if (!motion.smoothly || !button.IsActive()) return button.SetActive(false);
    TweenMoveY(button, HiddenEndTurnY(), kEndTurnSlideTime)
        .WithEase(Ease::InCubic)
        .After(delay)
        .OnComplete(*this, [this] { GetEndTurnButton().SetActive(false); });
}

void Deck::OnEndTurnClick() {
    if (_board->PressClosedOptions() || _board->OnFlyRocket() || !_board->IsInPlayWithCardsLeft()) return;
    Profile().CalculateGameResult(false);
    if (auto* dialog = Dialogs().CreateDialog<LoseDialog>(DialogType::Lose)) {
        dialog->InitForEndTurnClick();
        dialog->Show(kOpenDelay);
    }
}

}  // namespace lake
