#pragma once

#include <vector>

#include "board/cards/Card.h"
#include "board/cards/CardLocker.h"

namespace lake {

/// Where the card of an action came from: the board, the deck (a draw or a joker), or a sacrifice onto it.
enum class CardPlace { GameBoard, Deck, Clear };

/// The price that stands for a joker out of the stock; 0 is the free one, and any other price is coins.
inline constexpr int kJokerPaidWithItem = 1;

/// An open card that was thrown at a victim or a bomb.
struct Sacrifice {
    Ref<Card> openDeckCard{};
    /// It was the open pile's only card, so the deck was asked for another.
    bool wasChangeDeck = false;
};

/// One action, and how things stood before it.
struct UndoCardInfo {
    /// For a sacrifice, the victim or the bomb, which a rocket may have taken since.
    Ref<Card> _undoCard;
    CardPlace _cardPlace = CardPlace::GameBoard;
    bool _fromJoker = false;
    int _jokerPrice = 0;
    Sacrifice _sacrifice{};

    Vec2 _localPosition{};
    float _rotation = 0;
    float _yPositionCardsLayer = 0;
    /// The cards that a played card touched, and those of them that lay face down. Some may be gone by now.
    CardList _overlapCards{};
    CardList _overlapCardsClosed{};
    /// The lockers that a played card lay on.
    std::vector<Ref<CardLocker>> _overlapLockers{};

    /// The cards whose markers stepped on at the action; undo steps those back, and no other.
    CardList _steppedCards{};

    int _currentComboCount = 0;
    int _currentCollectedCoins = 0;
    /// Of the combo bar: the prizes paid, the shield's lives and the lit dots.
    int _currentComboObjectSteps = 0;
    int _currentCountLiveShield = 0;
    std::vector<CardColor> _comboVisualColors{};
};

/// What one card on the board is told of an undo.
struct UndoNotice {
    /// The action stepped this card's marker on.
    bool stepped = false;
    const UndoCardInfo& undoInfo;
};

}  // namespace lake
