#include <algorithm>

#include "board/GameBoard.h"
#include "board/deck/Deck.h"
#include "board/markers/CardMarker.h"
#include "core/Game.h"
#include "platform/scene/Node.h"
#include "platform/ui/Button.h"
#include "tutorial/TutorialDialogEditorInfo.h"

namespace lake {

namespace {

/// It is about a kind of card of which none is left. Having no flag, it waits for the next level with one.
bool HasLostItsCards(const TutorialInfo& info, const GameBoard& board) {
    const auto kind = std::ranges::find(kCardTypeNames, info.Name);
    if (kind == kCardTypeNames.end()) return false;
    return board.GetCardsByType(static_cast<CardTypes>(kind - kCardTypeNames.begin())).empty();
}

bool HasUncoveredCard(const CardList& cards, std::string_view name) {
    return std::ranges::any_of(cards, [name](const Ref<Card>& card) { return card->Name == name && card->UpperCard; });
}

constexpr std::string_view kJokerTutorial = "joker_on_board";

}  // namespace

// --- Which tutorial opens, and when ---

const TutorialInfo* GameBoard::FindTutorial(std::string_view name) {
    return Main().TutorialDlgData().GetTutorialByName(name);
}

void GameBoard::TryLoadTutorials() {
    _tutorialInfos = Main().TutorialDlgData().GetTutorialInfos(NameBoard::GameBoard, Profile().CurrentLevelId);
}

void GameBoard::QueueTutorialByName(std::string_view name) {
    const TutorialInfo* info = FindTutorial(name);
    if (info && !Utility::Contains(_tutorialInfos, info)) _tutorialInfos.push_back(info);
}

void GameBoard::CheckNeedNextTutorialDialog() {
    _currentTutorialDlgInfo = nullptr;
    // Since it was queued, its twin or its cards may have been played.
    std::erase_if(_tutorialInfos,
                  [this](const TutorialInfo* info) { return info->IsRetired() || HasLostItsCards(*info, *this); });
    if (_tutorialInfos.empty()) return;
    _currentTutorialDlgInfo = _tutorialInfos.front();
    _tutorialInfos.erase(_tutorialInfos.begin());
    InitPrimaryStepsBeforeLoadBoard();
}

void GameBoard::CheckNeedTutorialByName(std::string_view name) {
    _currentTutorialDlgInfo = FindTutorial(name);
    if (_currentTutorialDlgInfo) InitPrimaryStepsBeforeLoadBoard();
}

void GameBoard::InitPrimaryStepsBeforeLoadBoard() {
    if (IsLevelTesterRunning()) return;
    const TutorialInfo& info = *_currentTutorialDlgInfo;
    EnableLockDeck(info.NeedEnableLockDeckTheFirstStep());
    SetStateOptions(info.NeedEnableOptionsTheFirstStep());
    SetStateComboBar(info.NeedEnableComboBarTheFirstStep());
    SetStateJoker(info.NeedEnableJokerTheFirstStep());
    SetStateUndo(info.NeedEnableUndoTheFirstStep());
}

bool GameBoard::TryCreateTutorial() {
    if (!_currentTutorialDlgInfo || Dialogs().CountDialogs() > 0) return false;
    if (!IsInPlay() || GetCountValidCard() == 0 || _magnet) return false;
    const TutorialInfo& info = *std::exchange(_currentTutorialDlgInfo, nullptr);
    // Its joker is marked as it opens, not when it is chosen: a mark set under another tutorial would free the joker
    // from that one's locks, and one chosen and then replaced would be left behind. That tutorial may also have
    // played the joker, and this one would then wait for a card that isn't there.
    if (info.Name == kJokerTutorial && (info.IsRetired() || !GetCardObjectByName(kJokerName, true))) return false;
    Dialogs().StartTutorialDialog(info);
    return true;
}

bool GameBoard::StartTutorialByName(std::string_view name) {
    const TutorialInfo* info = FindTutorial(name);
    if (info) Dialogs().StartTutorialDialog(*info);
    return info != nullptr;
}

void GameBoard::CheckNeedSetFlagAfterFlyCard(std::string_view cardName) {
    if (cardName == kJokerName && !Profile().IsHaveFlag("tutorial_joker_on_board"))
        Profile().SetFlag("tutorial_joker_on_board");
}

void GameBoard::CheckNeedShowTutorialIfNotAvailableMoves(bool isAllPatActive) {
    // The magnet sees to it that its last card leaves a move.
    if (_allCards.empty() || ActionMagnet || CheckAvailableMoves({.onlyCheck = true, .skipJoker = true})) return;
    if (CheckAvailableMoves({.onlyCheck = true})) {
        // Only a joker on the board can be played. It is marked only for a tutorial still to come, which unmarks it:
        // a mark left behind would take the taps meant for a card that undo lays on it again.
        if (!_currentTutorialDlgInfo && FindTutorial(kJokerTutorial) && HasUncoveredCard(_allCards, kJokerName))
            CheckNeedTutorialByName(kJokerTutorial);
        return;
    }
    if (WillActionAddingCard()) return;

    CheckNeedNextTutorialDialog();
    if (!_currentTutorialDlgInfo && Profile().CurrentLevelId >= kFirstLevelWithJoker) CheckNeedTutorialByName("joker");
    const bool isOutOfCards = !isAllPatActive && _deck->GetEndTurnButton().IsActive() && !IsLevelTesterRunning();
    if (!_currentTutorialDlgInfo && isOutOfCards) CheckNeedTutorialByName("buying_five_cards");
}

bool GameBoard::WillActionAddingCard() const {
    return std::ranges::any_of(_allCards, [](const Ref<Card>& card) {
        const CardMarker* marker = card->GetCardMarker();
        return marker && marker->WillBeAction();
    });
}

void GameBoard::CheckNeedCreateTutorialForRocket() {
    if (Profile().IsHaveFlag("tutorial_rocket_on_board") || !GetCardLockerByType(LockerType::Rocket)) return;
    CheckNeedTutorialByName("rocket_on_board");
}

// --- What a step locks ---

void GameBoard::EnableOpenCard(bool value) {
    _deck->EnableLockOpenCard(value);
}

void GameBoard::EnableLockDeck(bool value) {
    _deck->EnableLockDeck(value);
}

void GameBoard::EnableLockAllCardsOnBoard(bool value, LockOptions options) {
    for (const Ref<Card>& card : _allCards) card->SetLocked(value);
    if (!value || !options.changeColor) return SetCardsColor();
    for (const Ref<Card>& card : _allCards) card->SetUnavailableColor();
}

void GameBoard::SetStateOptions(bool value) {
    _buttonOptions->GetNode().SetActive(value);
}

void GameBoard::SetStateJoker(bool value) {
    _deck->SetStateJoker(value, {.smoothly = true});
}

void GameBoard::SetStateUndo(bool value) {
    if (std::exchange(_undoEnabled, value) == value) return;
    if (!value || _undoController.UndoCardsCount() > 0) SetUndoButtonActive(value, {.needTween = true});
}

// --- What a step points at ---

Node* GameBoard::OpenCardOfDeck() const {
    const Card* open = _deck->OpenedDeckCard();
    return open ? &open->GetNode() : nullptr;
}

Node* GameBoard::GetUndoButton() const {
    return &_buttonUndo->GetNode();
}

Node* GameBoard::GetJokerButton() const {
    return &_deck->GetJokerButton();
}

Node* GameBoard::GetEndTurnButton() const {
    return &_deck->GetEndTurnButton();
}

Node* GameBoard::GetDeckObject() {
    _deck->ChangeDeckOnlyByClickingOnTopCard = true;
    return _deck->GetUpperCard();
}

Node* GameBoard::GetCardObjectByName(std::string_view name, bool setAvailableColorIfNeed) {
    for (const Ref<Card>& card : _allCards) {
        if (card->Name != name || !card->UpperCard) continue;
        if (setAvailableColorIfNeed) card->SetAvailableColor();
        card->SetLockCard(false, {.changeColor = true});
        card->ForTutorial = true;
        return &card->GetNode();
    }
    return nullptr;
}

Node* GameBoard::GetCardLockerByType(LockerType type) {
    for (const Ref<CardLocker>& locker : _allLockers) {
        if (locker->Type() != type || !IsLockerAvailable(*locker)) continue;
        locker->ForTutorial = true;
        return &locker->GetNode();
    }
    return nullptr;
}

std::vector<Ref<Node>> GameBoard::GetCardMarkerObjectByType(CardTypes type) {
    const CardList cards = GetCardsByType(type);
    if (cards.empty()) return {};
    Card& card = *cards.front();
    card.ForTutorialFocus = true;
    std::vector<Ref<Node>> pieces = TryGetOnlyOneCard(card);

    const CardMarker* marker = card.GetCardMarker();
    if (Card* partner = marker ? marker->PairCard() : nullptr) {
        partner->ForTutorialFocus = true;
        Utility::AddUniqueElements(pieces, TryGetOnlyOneCard(*partner));
        if (Node* rope = marker->RopeObj()) pieces.emplace_back(rope);
    }
    return pieces;
}

GameBoard::Column GameBoard::TryGetOnlyOneCard(const Card& card) const {
    return card.UpperCard ? Column{card.GetNode()} : GetCardColumn(card);
}

}  // namespace lake
