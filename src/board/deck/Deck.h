#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "board/cards/Card.h"
#include "board/deck/FacePool.h"

namespace lake {

class Button;
class GameBoard;
class ItemCountView;

struct DeckMotion {
    bool smoothly = false;
};

struct DrawOptions {
    /// The face must play on the board.
    bool needCheckTrueCard = false;
    bool needSaveForUndo = false;
    /// Points out the moves that were missed.
    bool needCheckAvailableMove = false;
    bool skipResetComboBar = false;
};

inline constexpr int kFirstLevelWithJoker = 3;
inline constexpr DrawOptions kPlayersDraw{.needSaveForUndo = true, .needCheckAvailableMove = true};

/// The closed pile, which the player draws from, and the open pile, whose top card every move goes onto. Its node's
/// rectangle spans the fanned closed pile and takes the press that draws.
class Deck final : public Component {
public:
    Deck();

    // --- A level's piles (Deck.cpp) ---

    /// It takes presses, and the joker and undo may be used.
    bool Active = false;
    /// Each listener runs once, when the closed pile has flown in.
    Signal<> OnShowDeckComleted;

    void InitDeck(const std::string& cardTemplate);
    /// Leaves nothing of the level: no card, no name and no step under way.
    void ClearDeck();
    void PlayHideDeckAnimation();
    /// Gives the time that it takes, or -1 for an empty pile.
    float PlayShowDeckAnimation(bool needChangeDeckCard);
    [[nodiscard]] bool WasShownDeck() const { return _wasShownDeck; }

    /// Bottom first.
    [[nodiscard]] const CardList& ClosedCards() const { return _deckCards; }
    [[nodiscard]] int CardsCount() const { return static_cast<int>(_deckCards.size()); }
    /// The closed pile's top card; null when there is none.
    [[nodiscard]] Node* GetUpperCard() const;
    [[nodiscard]] bool CheckFlyCard() const;
    void RecalcDeckCardPos(bool needTween);
    void RecalcRenderOrder();
    [[nodiscard]] Vec2 GetPositionCardInDeckByIndex(int index) const;
    void EnableLockDeck(bool enable);
    void ChangeCardsLayer(SortingLayer layer);

    /// Bottom first.
    [[nodiscard]] const CardList& OpenedCards() const { return _openedDeckCards; }
    [[nodiscard]] int CountOpenDeckCard() const { return static_cast<int>(_openedDeckCards.size()); }
    /// Null while the open pile is empty.
    [[nodiscard]] Card* OpenedDeckCard() const;
    void AddCardToOpenedCards(Card& card);
    void RemoveLastCardFromOpened();
    /// Hides the card that lies under this one.
    void SetLastCardUnactive(const Card& card);
    /// Puts a card that has flown onto the open pile in its place, and hides what it covers.
    void SettleOnOpenPile(Card& card);
    void EnableLockOpenCard(bool enable);

    // --- Faces and draws (DeckDraws.cpp) ---

    /// Seconds for which the closed pile ignores presses.
    float IgnoreLeftTime = 0;
    /// For a tutorial: the next draw needs a press on the top card.
    bool ChangeDeckOnlyByClickingOnTopCard = false;

    void AddForceDeckCardName(std::string name) { _forceDeckCardNames.push_back(std::move(name)); }
    /// Until they are used up, a draw takes the level file's faces, even for a card that undo put back.
    [[nodiscard]] bool HasForcedFacesLeft() const { return !_forceDeckCardNames.empty(); }
    void RemoveCardFoPullName(std::string_view name) { _faces.Remove(name); }
    std::string GetRandomCardImgName() { return _faces.Take(); }
    std::string GetRandomDoubleCardImgName() { return _faces.TakeDouble(); }
    /// A face of another value, for which the card's present one goes into the pool. The caller renames the card.
    std::string ChangeToAnotherCard(const Card& card) { return _faces.ExchangeForOtherValue(card.Name); }
    /// Likewise, a face that plays on `value`.
    std::string ExchangeToTrueCard(const Card& card, std::string_view value);

    /// Draws when this frame's press is on the closed pile and nothing forbids it.
    void CheckClickOnDeck();
    void ChangeDeckCard(const DrawOptions& options);
    /// False while a drawn card is turning.
    [[nodiscard]] bool ChangeDeckCardCompleted() const { return _changeDeckCardCompleted; }

    // --- The joker and end-turn buttons (DeckButtons.cpp) ---

    void BlockClick(bool needBlock);
    [[nodiscard]] bool JokerEnabled() const { return _jokerEnabled; }
    void SetStateJoker(bool value, DeckMotion motion = {});
    void ResetJokerPos();
    void OnBoosterJokerClick();
    void SetEndTurnButtonActive(bool isActive, DeckMotion motion = {});
    void HideEndTurnButton(DeckMotion motion = {}, float delay = 0);
    [[nodiscard]] Node& GetJokerButton() const;
    [[nodiscard]] Node& GetEndTurnButton() const;

    // --- Cards that come and go without a draw (DeckExtraCards.cpp) ---

    /// Bought cards are arriving.
    bool OnAddCardsAction = false;

    void OnBuy5Cards();
    /// The card comes as a child of the deck's node. `cardId` is its place among the cards of one prize.
    void AddCardFromCombo(Card& comboCard, int prizeId, int cardId);
    [[nodiscard]] int CountAddedCardsFromComboBar() const { return _countAddedCardsFromComboBar; }
    void AddCardFromAddingCard(Card& adding);
    /// The open card flies to a point of the world, to be sacrificed; `needChange` draws another.
    void StartFlyOpenCardToGameBoard(Vec2 endPosition, bool needChange, Callback<Card&> onCompleted);
    [[nodiscard]] int GetCountConvertedCoinsForRemainingCard() const;
    /// Gives the time until the last card has turned into coins.
    float LaunchConvertToCoinsAnimation(float delay);
    void StopConvertToCoinsAnimation() { _conversionAnimationWasDisabled = false; }

    // --- Its share of an undo; the card has left the open pile already (DeckUndo.cpp) ---

    /// Turns a drawn card back onto the closed pile.
    void AddCardFromUndo(Card& undoCard, Callback<> onComplete);
    /// Brings a sacrificed card back onto the open pile.
    void AddCardInOpenCardFromUndo(Card& undocard, Callback<> onComplet);
    void StartJokerUndo(Card& jokerCard, Callback<> onComplete);

private:
    void Bind(Bindings& bindings) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { ClearDeck(); }

    [[nodiscard]] FacePool::Names NamesInPlay() const;
    /// The faces of the closed pile, bottom first, with no two alike next to each other.
    std::vector<std::string> GeneratePlayerDeck();
    void BuildDeckCards(std::vector<std::string> deckCardNames);
    Card* AddCardToDeck(std::string cardName);
    static void MakePileCard(Card& card, std::string cardName, bool faceUp);
    void OnDeckShown(bool needChangeDeckCard);

    [[nodiscard]] bool TakesPresses() const;
    void ChooseFace(Card& card, bool needCheckTrueCard);
    [[nodiscard]] bool IsTrueCard(const Card& card) const;
    std::string GetTrueCardImgName();
    void StartFlip(Card& card);
    void OnChangeDeckCardCompleted(Card& card);

    void InitButtons();
    [[nodiscard]] bool TakesActions() const;
    void ShowEndTurnButton();
    void OnEndTurnButtonShown();
    void OnEndTurnClick();
    /// The price to record for undo; none when the player is short of coins.
    static std::optional<int> PayForJoker();
    Card* AddJoker();
    void FlyJokerToOpenPile(Card& joker);

    /// The card that a prize is slipped under; none in an empty pile.
    [[nodiscard]] Card* GetCardForComboPrize() const;
    /// Its place counted from the bottom; the bottom for none.
    [[nodiscard]] int IndexInPile(const Card* card) const;
    /// The top card of the closed pile; with `skipFly` the highest one that has landed.
    [[nodiscard]] Card* GetLastDeckCard(bool skipFly) const;
    void InsertArrivingCard(Card& card, int index);
    Tween FlyToPile(Card& card, const BezierPath& localPath, float delay);
    void OnCardArrived(Card& card);
    void ConvertToCoins(Card& card, int placeFromTop);

    void OnUndoCompleted(Card& card);

    Ref<GameBoard> _board;
    Ref<Button> _buttonBoosterJoker;
    Ref<Button> _buttonEndTurn;
    Ref<ItemCountView> _jokerCountView;
    Ref<Node> _openedCardPos;
    std::string _coinsRewardForCardTemplate;
    std::string _cardTemplate;
    float _cardWidth = 0;

    /// Owns the steps that must end with the level.
    std::unique_ptr<Object> _level = std::make_unique<Object>();
    FacePool _faces;
    std::deque<std::string> _forceDeckCardNames;
    CardList _deckCards;
    CardList _openedDeckCards;
    /// Draws that don't play, before one that does is forced.
    int _countToForceTrueCard = 0;
    int _countAddedCardsFromComboBar = 0;
    Tween _showJokerTween;
    bool _wasShownDeck = false;
    bool _changeDeckCardCompleted = true;
    bool _enableLockDeck = false;
    bool _jokerEnabled = true;
    /// True while the leftover cards may turn into coins.
    bool _conversionAnimationWasDisabled = false;
};

}  // namespace lake
