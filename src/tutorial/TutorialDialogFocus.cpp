#include <algorithm>
#include <utility>

#include "board/GameBoard.h"
#include "board/combo/ComboView.h"
#include "board/deck/Deck.h"
#include "core/Game.h"
#include "levelflow/GameReminder.h"
#include "meta/hub/MenuBoard.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/layout/Canvas.h"
#include "tutorial/TutorialController.h"
#include "tutorial/TutorialDialog.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/TutorialPanel.h"

namespace lake {

namespace {

/// While a step waits for its object the player can do nothing, so after this long it is passed over.
constexpr float kPatience = 3;
constexpr int kButtonOrderLift = 10;
/// The panel stays drawn over what it points at.
constexpr int kPanelOverFocus = 2;
/// What was in focus stays bright while the text changes or the dimming goes.
constexpr float kPutBackDelay = 0.5f;

constexpr float kFirstPulseDelay = 0.5f;
constexpr float kPulseRest = 3;
constexpr float kBeats = 2;
constexpr float kDoubleBeatTime = 0.8f;
constexpr float kCardSwell = 0.1f;
constexpr float kButtonSwell = 0.05f;

void SetCardFocusLook(Card& card, bool focused) {
    if (!focused) {
        // It stays held or free as the board's locks have it by then: freed, it would also be played by the tap that
        // goes on from a step that holds every card; held, it would refuse the tap that a step waits for on it.
        if (!std::exchange(card.ForTutorialFocus, false)) return;
        return card.Anim().SetTrigger(card.Opened ? "card_stay_opened" : "card_stay");
    }
    if (!card.ForTutorialFocus) return;

    // A card that the step holds keeps the tint that it has on the board: grey says it can't be played yet.
    card.SetAvailableColor(true);
    card.Anim().SetTrigger(card.Opened ? "tutorial_opened" : "tutorial");
}

/// The combo bar plays the tutorial of its row, or shows itself as it is.
void SetComboBarFocusLook(ComboView& bar, Animator& animator, bool focused, bool isAboutTheRow) {
    if (focused) return animator.SetTrigger(isAboutTheRow ? "combo_tutorial" : "tutorial");
    animator.SetTrigger(isAboutTheRow ? "hide" : "show_stay");
    // By then the tutorial's flag is set, on which the sparks depend.
    bar.CheckNeedEnableVisualParticleUnderShield();
}

void SetFocusLook(Node& object, bool focused, bool isAboutTheRow) {
    if (auto* card = object.Get<Card>()) return SetCardFocusLook(*card, focused);
    auto* bar = object.Get<ComboView>();
    auto* animator = object.Get<Animator>();
    if (bar && animator) SetComboBarFocusLook(*bar, *animator, focused, isAboutTheRow);
}

}  // namespace

void TutorialDialog::UpdateLiftedObjects() {
    for (const LiftedObject& object : _objectsForFocus) object.KeepLifted();
    if (Step().NeedSkipByClick) {
        if (_objectsForFocus.empty() && IsScreenAtRest()) InitObjectsForFocus();
        return;
    }

    // Another may take the place of one that was destroyed.
    if (_objectForInteraction && !_objectForInteraction->GetNode()) ReleaseObjectForInteraction();
    if (!_objectForInteraction) {
        if (!IsScreenAtRest()) return;
        InitObjectForInteraction();
    }
    if (_objectForInteraction) _objectForInteraction->KeepLifted();

    _timeWithoutObject = CanTapObjectForInteraction() ? 0 : _timeWithoutObject + Time::Delta();
    if (_timeWithoutObject < kPatience) return;
    _leftItsScript = true;
    GoToNextStep();
}

bool TutorialDialog::IsScreenAtRest() const {
    if (!Dialogs().GetDialogsDidntFinishShow().empty() || !Menu()->StayHud()) return false;
    if (_tutorialInfo.NameBoard == NameBoard::MenuBoard) return true;
    const GameBoard& board = *LevelBoard();
    const auto isMoving = [](const Ref<Card>& card) { return card && (card->OnFlyAction || card->OnOpenAction); };
    const Deck& deck = board.GetDeck();
    return deck.WasShownDeck() && deck.ChangeDeckCardCompleted() && !isMoving(deck.OpenedDeckCard()) &&
           std::ranges::none_of(board.AllCards(), isMoving);
}

void TutorialDialog::OnObjectsLifted() {
    if (Step().EnableFade) Dialogs().SetFadeActive(true);

    std::vector<Rect> shown;
    for (const LiftedObject& object : _objectsForFocus) shown.push_back(object.Bounds());
    if (_objectForInteraction) shown.push_back(_objectForInteraction->Bounds());
    if (_tutorialHand) shown.push_back(_tutorialHand->GetNode().WorldBounds());
    _rootBackground->Uncover(shown);
}

// --- The object to tap ---

void TutorialDialog::InitObjectForInteraction() {
    Node* object = Tutorials()->GetObjectForInteraction();
    if (!object || !object->IsActiveInTree()) return;
    _objectForInteraction.emplace(*object, GetCanvas().Order + kButtonOrderLift);
    Tutorials()->ObjectForInteraction = object;

    _tapIsReported = object != LevelBoard()->OpenCardOfDeck();
    if (auto* button = object->Get<Button>()) {
        button->OnClick(*this, [this] { WasClickOnObjectForInteraction(); });
        // All other buttons lie under this dialog, which stops their taps.
        SceneBoard()->SetLayersBlocked(false, {.fromTutorController = true});
    }

    _scaleObjectForInteraction = object->Scale();
    PulseObjectForInteraction(kFirstPulseDelay);
    if (Step().EnableHand) CreateTutorialHand(*object, Step().AngleForHand, Step().ShiftForHand);
    OnObjectsLifted();
}

void TutorialDialog::CreateTutorialHand(Node& target, float angle, Vec2 shift) {
    // It fades out after the dialog has gone.
    _tutorialHand = Instantiate<TutorialHand>(_handTemplate, *GetNode().Parent());
    if (_tutorialHand) _tutorialHand->SetTarget(&target, angle, shift);
}

bool TutorialDialog::CanTapObjectForInteraction() const {
    const Node* object = _objectForInteraction ? _objectForInteraction->GetNode() : nullptr;
    if (!object || !object->IsActiveInTree()) return false;
    const auto* button = object->Get<Button>();
    return !button || button->AnswersTaps();
}

void TutorialDialog::PulseObjectForInteraction(float delay) {
    _scaleTween = DelayedCall(*this, delay, [this] {
        Node* object = _objectForInteraction ? _objectForInteraction->GetNode() : nullptr;
        if (!object || _softStopFocusOnObjectInteraction) return;
        const float swell = object->Get<Card>() ? kCardSwell : kButtonSwell;
        _scaleTween = TweenBeats(*object, _scaleObjectForInteraction, _scaleObjectForInteraction * swell, kBeats,
                                 kDoubleBeatTime);
        _scaleTween.OnComplete(*this, [this] { PulseObjectForInteraction(kPulseRest); });
    });
}

void TutorialDialog::SoftStopFocusOnObjectInteraction() {
    _softStopFocusOnObjectInteraction = true;
}

void TutorialDialog::WasClickOnObjectForInteraction() {
    if (_objectForInteraction) GoToNextStep();
}

void TutorialDialog::ReportTapOn(const Node& piece) {
    TutorialDialog* dialog = Playing();
    if (dialog && Tutorials()->ObjectForInteraction == &piece) dialog->WasClickOnObjectForInteraction();
}

void TutorialDialog::ReleaseObjectForInteraction() {
    const std::optional<LiftedObject> lifted = std::exchange(_objectForInteraction, std::nullopt);
    if (!lifted) return;
    Tutorials()->ObjectForInteraction = nullptr;
    _tapIsReported = false;
    _mouseOverFocusObject = false;
    _softStopFocusOnObjectInteraction = false;
    _scaleTween.Cancel();
    if (const Ref<TutorialHand> hand = std::exchange(_tutorialHand, nullptr)) hand->HideAndDestroy();
    SceneBoard()->SetLayersBlocked(true, {.fromTutorController = true});
    LevelBoard()->GetDeck().ChangeDeckOnlyByClickingOnTopCard = false;

    Node* object = lifted->GetNode();
    if (!object) return;
    if (object == LevelBoard()->GetJokerButton() || object == LevelBoard()->GetUndoButton()) {
        // The board's own buttons stay above the dimming as long as what was in focus does.
        DelayedCall(*LevelBoard(), kPutBackDelay, [button = *lifted] { button.PutBack(); });
    } else {
        lifted->PutBack();
    }
    object->SetScale(_scaleObjectForInteraction);
    if (auto* button = object->Get<Button>()) button->Clicked.Remove(*this);
    if (auto* card = object->Get<Card>()) card->ForTutorial = false;
}

// --- The objects to look at ---

void TutorialDialog::InitObjectsForFocus() {
    Canvas& panel = *_rootBackground->GetNode().Get<Canvas>();
    for (const Ref<Node>& object : Tutorials()->GetObjectForFocus()) {
        if (!object) continue;
        _objectsForFocus.emplace_back(*object, GetCanvas().Order + kButtonOrderLift);
        SetFocusLook(*object, true, IsAboutTheComboRow());
        if (const auto* canvas = object->Get<Canvas>())
            panel.Order = std::max(panel.Order, canvas->Order + kPanelOverFocus);
    }
    if (!_objectsForFocus.empty()) OnObjectsLifted();
}

void TutorialDialog::AttachFocusObjectToParent() {
    if (_objectsForFocus.empty()) return;
    // The board outlives the dialog, which may be gone by then.
    DelayedCall(*LevelBoard(), kPutBackDelay,
                [objects = std::exchange(_objectsForFocus, {}), isAboutTheRow = IsAboutTheComboRow()] {
                    for (const LiftedObject& object : objects) {
                        object.PutBack();
                        if (Node* node = object.GetNode()) SetFocusLook(*node, false, isAboutTheRow);
                    }
                    LevelBoard()->SetCardsColor();
                });
}

bool TutorialDialog::IsAboutTheComboRow() const {
    return _tutorialInfo.Name == "combo_bar" || _tutorialInfo.Name == "magnet_on_board";
}

}  // namespace lake
